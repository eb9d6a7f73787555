/*
 * Measures how long QRCodeSingleton's dataMatrixDecode takes on 640 x 480 pictures, in two tests
 * side by side with dmtxread run as a process on the same picture. Qt Test runs initTestCase
 * first: it has dmtxwrite draw the symbol, makes a clean and a camera-like frame from it, and
 * keeps each as a QImage for the decoder and as a PNG for the tool. The tests read these shared
 * members without changing them. Timings and ratios are only printed; a test fails on a wrong text
 * or a failed tool, not on a slow run.
 */
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char *const kCardCode = "1071BG0612025012112501110000100000025012112501110000100000"
                              "11250102501211250120230706";
const int kRuns = 20;

QString workFile(const QString &name)
{
    return TestSandbox::current()->root() + "/tmp/" + name;
}

// Takes the list by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values: 20 runs give index 10, and {1, 2, 3, 4} gives 3. An empty list
// gives 0.
qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// A 3 x 3 box blur of a grey picture.
QImage boxBlur(const QImage &in)
{
    // Starts as a copy, so the outermost pixels, which lack a full set of neighbours, keep their
    // input value. The sums read from `in`, never from `out`, or blurred values would feed into
    // the next pixel. One pixel of 45 among eight of 190 becomes 1565 / 9 = 173.
    QImage out = in;
    for (int y = 1; y < in.height() - 1; ++y) {
        uchar *o = out.scanLine(y);
        for (int x = 1; x < in.width() - 1; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const uchar *row = in.constScanLine(y + dy);
                sum += row[x - 1] + row[x] + row[x + 1];
            }
            o[x] = uchar(sum / 9);
        }
    }
    return out;
}

// What the camera sees: a light grey card on a darker grey background, the symbol printed in
// dark grey about 260 px wide and turned by 8 degrees, slightly out of focus, with sensor noise
// of up to 15 grey levels either way.
QImage cameraFrame(const QImage &symbol)
{
    const QImage grey = symbol.convertToFormat(QImage::Format_Grayscale8);
    QImage printed(grey.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *in = grey.constScanLine(y);
        uchar *out = printed.scanLine(y);
        // The light value equals the card's 190, so the picture's margins merge into the card.
        for (int x = 0; x < grey.width(); ++x)
            out[x] = in[x] < 128 ? 45 : 190;
    }
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(95, 95, 95));
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(320, 240);
        painter.rotate(8);
        painter.fillRect(QRect(-200, -190, 400, 380), QColor(190, 190, 190));
        // Scales the whole picture so that the symbol without its margins comes to 260 px: a 120
        // px picture gets side 260 * 120 / 100 = 312, a factor of 2.6, and its inner 100 px become
        // 260.
        const int side = 260 * grey.width() / qMax(1, grey.width() - 20); // 10 px margins
        painter.drawImage(QRect(-side / 2, -side / 2, side, side), printed);
    }
    frame = boxBlur(boxBlur(frame.convertToFormat(QImage::Format_Grayscale8)));
    QRandomGenerator random(2718);
    for (int y = 0; y < frame.height(); ++y) {
        uchar *line = frame.scanLine(y);
        // bounded(31) gives 0 to 30, so the shift is -15 to 15. Without the clamp a sum outside 0
        // to 255 would wrap round in the uchar. The fixed seed repeats the same noise in each run.
        for (int x = 0; x < frame.width(); ++x)
            line[x] = uchar(qBound(0, int(line[x]) + random.bounded(31) - 15, 255));
    }
    return frame.convertToFormat(QImage::Format_RGB888);
}

} // namespace

class BenchQrDecode : public QObject
{
    Q_OBJECT

    QImage m_frame;
    QString m_framePath;
    QImage m_camera;
    QString m_cameraPath;

private slots:
    void initTestCase()
    {
        const QString symbol = workFile("symbol.png");
        QProcess p;
        p.start("dmtxwrite", {"-o", symbol});
        QVERIFY(p.waitForStarted());
        p.write(kCardCode);
        // dmtxwrite reads the text from its standard input and needs the end of input to know that
        // it is complete.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
        const QImage picture = QImage(symbol).convertToFormat(QImage::Format_RGB888);
        m_frame = QImage(640, 480, QImage::Format_RGB888);
        m_frame.fill(Qt::white);
        const int left = (640 - picture.width()) / 2;
        const int top = (480 - picture.height()) / 2;
        // Copied row by row because each QImage pads its lines on its own. A 120 px wide picture
        // gets left = 260, so its 360 bytes per row start at byte 780. It has to fit into 640 x
        // 480, or left or top would be negative.
        for (int row = 0; row < picture.height(); ++row)
            std::memcpy(m_frame.scanLine(top + row) + left * 3, picture.constScanLine(row),
                        size_t(picture.width()) * 3);
        m_framePath = workFile("frame.png");
        QVERIFY(m_frame.save(m_framePath, "PNG"));
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(m_frame), QString(kCardCode));
        m_camera = cameraFrame(picture);
        m_cameraPath = workFile("camera.png");
        QVERIFY(m_camera.save(m_cameraPath, "PNG"));
    }

    // The figure that counts: a camera-like frame, our decoder against dmtxread on the same file.
    void cameraFrameAgainstDmtxread()
    {
        QList<qint64> own;
        QList<qint64> tool;
        QString ownText;
        QString toolText;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer clock;
            clock.start();
            ownText = QRCodeSingleton::getInstance()->dataMatrixDecode(m_camera);
            own.append(clock.nsecsElapsed() / 1000);

            QProcess p;
            // The clock restarts before the process does, so the tool's figure includes its start
            // and the loading of the PNG. -N1 lets it stop after the first symbol.
            clock.restart();
            p.start("dmtxread", {"-N1", m_cameraPath});
            QVERIFY(p.waitForFinished(20000));
            tool.append(clock.nsecsElapsed() / 1000);
            toolText = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        }
        const double ratio = double(median(own)) / double(qMax<qint64>(1, median(tool)));
        std::printf("camera-like 640x480 frame (grey card, 260 px symbol turned 8 deg, blurred, +-15 noise), "
                    "median of %d runs: dataMatrixDecode %lld us (%s), dmtxread (whole run) %lld us (%s), "
                    "ratio %.2f\n",
                    kRuns, median(own), ownText == QLatin1String(kCardCode) ? "read" : "NOT read", median(tool),
                    toolText == QLatin1String(kCardCode) ? "read" : "NOT read", ratio);
        std::fflush(stdout);
        // Compared after the printing, so the figures appear even when one side could not read the
        // frame.
        QCOMPARE(ownText, QString(kCardCode));
        QCOMPARE(toolText, QString(kCardCode));
    }

    void decoder()
    {
        QString text;
        QBENCHMARK
        {
            text = QRCodeSingleton::getInstance()->dataMatrixDecode(m_frame);
        }
        QCOMPARE(text, QString(kCardCode));
    }

    void decoderAgainstDmtxread()
    {
        QList<qint64> own;
        QList<qint64> tool;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QString text = QRCodeSingleton::getInstance()->dataMatrixDecode(m_frame);
            own.append(clock.nsecsElapsed() / 1000);
            QCOMPARE(text, QString(kCardCode));

            QProcess p;
            clock.restart();
            p.start("dmtxread", {"-N1", m_framePath});
            QVERIFY(p.waitForFinished(20000));
            tool.append(clock.nsecsElapsed() / 1000);
            QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QString(kCardCode));
        }
        std::printf("clean 640x480 frame, median of %d runs: dataMatrixDecode %lld us, dmtxread (whole run) %lld us, "
                    "ratio %.2f\n",
                    kRuns, median(own), median(tool), double(median(own)) / double(qMax<qint64>(1, median(tool))));
        std::fflush(stdout);
    }

    void noiseFrameEndsAtTheBound()
    {
        QImage noise(640, 480, QImage::Format_RGB888);
        QRandomGenerator random(4711);
        for (int row = 0; row < noise.height(); ++row) {
            uchar *line = noise.scanLine(row);
            for (int x = 0; x < noise.width() * 3; ++x)
                line[x] = random.bounded(2) ? 0 : 255;
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(noise), QString());
        qInfo("noise 640x480 frame: %lld ms", clock.elapsed());
    }
};

MV410_TEST_GUILESS_MAIN(BenchQrDecode)
#include "bench_qrdecode.moc"
