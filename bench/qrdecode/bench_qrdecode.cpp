#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

const char *const kCardCode = "1071BG0612025012112501110000100000025012112501110000100000"
                              "11250102501211250120230706";
const int kRuns = 20;

QString workFile(const QString &name)
{
    return TestSandbox::current()->root() + "/tmp/" + name;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

class BenchQrDecode : public QObject
{
    Q_OBJECT

    QImage m_frame;
    QString m_framePath;

private slots:
    void initTestCase()
    {
        const QString symbol = workFile("symbol.png");
        QProcess p;
        p.start("dmtxwrite", {"-o", symbol});
        QVERIFY(p.waitForStarted());
        p.write(kCardCode);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
        const QImage picture = QImage(symbol).convertToFormat(QImage::Format_RGB888);
        m_frame = QImage(640, 480, QImage::Format_RGB888);
        m_frame.fill(Qt::white);
        const int left = (640 - picture.width()) / 2;
        const int top = (480 - picture.height()) / 2;
        for (int row = 0; row < picture.height(); ++row)
            std::memcpy(m_frame.scanLine(top + row) + left * 3, picture.constScanLine(row),
                        size_t(picture.width()) * 3);
        m_framePath = workFile("frame.png");
        QVERIFY(m_frame.save(m_framePath, "PNG"));
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(m_frame), QString(kCardCode));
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
        qInfo("good 640x480 frame, median of %d runs: dataMatrixDecode %lld us, dmtxread (whole run) %lld us", kRuns,
              median(own), median(tool));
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
