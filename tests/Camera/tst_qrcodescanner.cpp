/*
 * Runs QRCodeSingleton from startScan() to its signals, using PNG files at the sandboxed camera
 * path as card images. The symbols come from the external tools dmtxwrite and zint, and inFrame()
 * centres them in a camera-sized picture. Besides the signals, the tests check lastCode(), the
 * images saved in the IMG folder and the log, which shows the number and order of the steps. The
 * scanner is one object shared by the tests, so init() resets the folder, the camera file and the
 * bypass flag before each.
 */
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"
#include "Util/QRCode/QRCodeTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cstring>

namespace {

// An 84-character four-item card code.
const char *const kCardCode = "1071BG0612025012112501110000100000025012112501110000100000"
                              "11250102501211250120230706";

// Counts the scanner's signals on the test's own thread (queued from the capture thread).
class Receiver : public QObject
{
public:
    Receiver()
    {
        // Passing this as the context ties the connection to the receiver: it ends with it, so a
        // signal from a later test cannot reach a dead object.
        connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode, this,
                [this](const QString &code) { codes.append(code); });
        connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigScanCodeFail, this, [this] { ++fails; });
    }
    QStringList codes;
    int fails = 0;
};

QString imgFolder()
{
    return Platform::path("/root/MV410/IMG");
}
QString videoFile()
{
    return Platform::path("/dev/video0");
}

QStringList savedImages()
{
    return QDir(imgFolder()).entryList({"*.png"}, QDir::Files, QDir::Name);
}

// Runs a card-image tool directly; it writes only the given file inside the sandbox.
QImage symbol(const QString &tool, const QString &code)
{
    const QString out = TestSandbox::current()->root() + "/tmp/symbol.png";
    // Without this, a tool that fails to write could leave the previous symbol to be read as its
    // result.
    QFile::remove(out);
    QProcess p;
    if (tool == "dmtxwrite") {
        p.start("dmtxwrite", {"-o", out});
        p.waitForStarted();
        p.write(code.toUtf8());
        // dmtxwrite takes the text from standard input and needs the end of input to know that the
        // code is complete. zint gets it as an argument instead.
        p.closeWriteChannel();
    } else {
        p.start("zint", {"-b", "71", "--quietzones", "--scale", "4", "-o", out, "-d", code});
    }
    // A missing tool, a timeout and an error exit all end in a null image, which callers can test
    // for.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QImage();
    return QImage(out);
}

QImage inFrame(const QImage &picture, QSize frameSize = QSize(640, 480))
{
    QImage frame(frameSize, QImage::Format_RGB888);
    frame.fill(Qt::white);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // The picture must fit into the frame, because a larger one would make the offsets negative. A
    // width of 100 in 640 gives left = 270, which is byte 810 of the row.
    const int left = (frame.width() - rgb.width()) / 2;
    const int top = (frame.height() - rgb.height()) / 2;
    // Copies row by row because QImage pads rows to multiples of four bytes: 641 RGB pixels take
    // 1923 bytes but fill 1924.
    for (int row = 0; row < rgb.height(); ++row)
        std::memcpy(frame.scanLine(top + row) + left * 3, rgb.constScanLine(row), size_t(rgb.width()) * 3);
    return frame;
}

void emptyFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

} // namespace

class TestQRCodeScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(imgFolder()).exists());
        // Tries the tool once at the start, so that a machine without it fails here and not in the
        // middle of a scan.
        QVERIFY(!symbol("dmtxwrite", kCardCode).isNull());
    }

    void init()
    {
        emptyFolder(imgFolder());
        QFile::remove(videoFile());
        // The flag sits in a singleton and would stay set after the bypass test, so that later
        // scans would skip the camera.
        TestVarSingleton::getInstance()->closeCamera = false;
    }

    void bypassReportsItsCodeAtOnce()
    {
        TestVarSingleton::getInstance()->closeCamera = true;
        LogLines log;
        Receiver receiver;
        QStringList direct;
        // Connected without a context object, so the lambda runs inside the emit. The code is
        // therefore in direct when startScan() returns only if it was sent during that call.
        const QMetaObject::Connection c = connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode,
                                                  [&](const QString &code) { direct.append(code); });
        QRCodeSingleton::getInstance()->startScan();
        // The lambda refers to a local list, so the connection must not outlast this test.
        disconnect(c);
        QCOMPARE(direct, QStringList{QRCodeSingleton::bypassCode()});
        QVERIFY(log.contains("CameraCannel"));
        QVERIFY(!log.contains("startCamera"));
        // The bypass code is signalled but not kept as the last code.
        QVERIFY(QRCodeSingleton::getInstance()->lastCode().isEmpty());
        // Gives a late second signal or a saved image time to appear before both are ruled out.
        QTest::qWait(200);
        QCOMPARE(receiver.codes.size(), 1);
        QCOMPARE(receiver.fails, 0);
        QVERIFY(savedImages().isEmpty());

        TestCardQRcodeInfo info;
        // The bypass code has to pass the parser like a real card: its first ten characters are
        // the lot and its last eight the start date.
        QVERIFY(QRCodeTool().parseQRcode(QRCodeSingleton::bypassCode(), info));
        QCOMPARE(QRCodeSingleton::bypassCode().size(), 84);
        QCOMPARE(info.cardLot, QStringLiteral("1071BG0612"));
        QCOMPARE(info.itemName, QStringLiteral("APTT-PT-Fib-TT1-TT2"));
        QVERIFY(info.itemName.count('-') > 2);
        QCOMPARE(info.parameterVec.size(), 11);
        QCOMPARE(info.startDate, QStringLiteral("20230706"));
        QCOMPARE(QRCodeSingleton::bypassCode().right(8), QStringLiteral("20230706"));
    }

    void readableCard_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("framed");
        QTest::newRow("dmtxwrite, 640 x 480 frame") << "dmtxwrite" << true;
        QTest::newRow("zint with quiet zones, 640 x 480 frame") << "zint" << true;
        // This picture is saved without a frame around it, which shows that the scanner copes with
        // a symbol smaller than a camera image.
        QTest::newRow("simulator's bare picture") << "dmtxwrite" << false;
    }
    void readableCard()
    {
        QFETCH(QString, tool);
        QFETCH(bool, framed);
        const QImage picture = symbol(tool, kCardCode);
        QVERIFY(!picture.isNull());
        QVERIFY((framed ? inFrame(picture) : picture).save(videoFile(), "PNG"));

        LogLines log;
        Receiver receiver;
        // The file name has whole seconds only: a frame taken at 12.7 s is named 12, which lies
        // before a start at 12.6 s. The extra second on either side absorbs this.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QRCodeSingleton::getInstance()->startScan();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.codes.size(), 1, 10000);
        QCOMPARE(receiver.codes.first(), QString(kCardCode));
        QCOMPARE(QRCodeSingleton::getInstance()->lastCode(), QString(kCardCode));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QTest::qWait(1200); // a second capture would start 500 ms after the first
        QCOMPARE(receiver.codes.size(), 1);
        QCOMPARE(receiver.fails, 0);
        // The anchors make the pattern match the whole message, so longer lines that contain the
        // word are not counted.
        QCOMPARE(log.messages().filter(QRegularExpression("^startCapture$")).size(), 1);
        const QStringList images = savedImages();
        QCOMPARE(images.size(), 1);
        const QDateTime named = QDateTime::fromString(images.first(), QStringLiteral("yyyy_MM_dd_hh_mm_ss'.png'"));
        QVERIFY2(named.isValid() && named >= before && named <= after, qPrintable(images.first()));
        // The bare picture is saved at this size too, so it was placed in a full frame before
        // saving.
        QVERIFY(QImage(imgFolder() + '/' + images.first()).size() == QSize(640, 480));
        // Saving comes before decoding, so the image is kept even when no code is found in it.
        QVERIFY(log.find("saveImage") < log.find("dataMatrixDecode"));
        QVERIFY(log.contains("sync end"));
        QVERIFY(log.contains("decodeStr:" + QString(kCardCode)));
    }

    void blankCardTriesTwiceThenFails()
    {
        QImage blank(640, 480, QImage::Format_RGB888);
        blank.fill(Qt::white);
        QVERIFY(blank.save(videoFile(), "PNG"));
        // Start mid-second so that the two saved frames land in two different seconds.
        while (QTime::currentTime().msec() < 400 || QTime::currentTime().msec() > 500)
            QTest::qWait(5);

        LogLines log;
        Receiver receiver;
        QRCodeSingleton::getInstance()->startScan();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.fails, 1, 10000);
        // Long enough for a third attempt or a second failure signal to show up.
        QTest::qWait(1200);
        QCOMPARE(receiver.fails, 1);
        QVERIFY(receiver.codes.isEmpty());
        QVERIFY(QRCodeSingleton::getInstance()->lastCode().isEmpty());
        QCOMPARE(log.messages().filter(QRegularExpression("^startCapture$")).size(), 2);

        const QStringList images = savedImages();
        // Names have whole seconds, so two frames saved within the same second would share one
        // name and leave a single file.
        QCOMPARE(images.size(), 2);
        // The creation time has the milliseconds that the name lacks. Not every file system
        // supplies it, hence the validity check below.
        const QDateTime first = QFileInfo(imgFolder() + '/' + images.at(0)).birthTime();
        const QDateTime second = QFileInfo(imgFolder() + '/' + images.at(1)).birthTime();
        QVERIFY(first.isValid() && second.isValid());
        // The second capture has to keep a pause of at least 500 ms after the first.
        QVERIFY2(first.msecsTo(second) >= 500, qPrintable(QString::number(first.msecsTo(second))));
    }

    void missingCameraTriesTwiceThenFails()
    {
        LogLines log;
        Receiver receiver;
        QRCodeSingleton::getInstance()->startScan();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.fails, 1, 10000);
        QTest::qWait(1000);
        QCOMPARE(receiver.fails, 1);
        QVERIFY(receiver.codes.isEmpty());
        // A null image is not saved but is still handed to dataMatrixDecode, which logs
        // "img.isNull"; the two counts below match the two attempts.
        QVERIFY(savedImages().isEmpty());
        QCOMPARE(log.messages().filter(QRegularExpression("^image\\.isNull$")).size(), 2);
        QCOMPARE(log.messages().filter(QRegularExpression("^img\\.isNull$")).size(), 2);
    }

    void hundredthImagePrunesTheTenOldest()
    {
        QImage tiny(4, 4, QImage::Format_RGB888);
        tiny.fill(Qt::gray);
        QStringList fixtures;
        for (int i = 0; i < 99; ++i) {
            // Turns the index into minutes and seconds, so the names sort in the order of
            // creation: 0 gives 00_00 and 98 gives 01_38.
            const QString name = QStringLiteral("2020_01_01_00_%1_%2.png")
                                     .arg(i / 60, 2, 10, QLatin1Char('0'))
                                     .arg(i % 60, 2, 10, QLatin1Char('0'));
            QVERIFY(tiny.save(imgFolder() + '/' + name, "PNG"));
            fixtures.append(name);
            // Keeps the creation times apart, so the oldest ten are the same files whether they
            // are judged by name or by time.
            QTest::qWait(2);
        }
        QVERIFY(inFrame(symbol("dmtxwrite", kCardCode)).save(videoFile(), "PNG"));
        Receiver receiver;
        QRCodeSingleton::getInstance()->startScan();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.codes.size(), 1, 10000);
        const QStringList images = savedImages();
        // The 99 fixtures and the new image make 100; ten are removed and 90 stay. The list is
        // read right after the code arrives, so the pruning must be finished by then.
        QCOMPARE(images.size(), 90);
        for (const QString &gone : fixtures.mid(0, 10))
            QVERIFY2(!images.contains(gone), qPrintable(gone));
        for (const QString &kept : fixtures.mid(10))
            QVERIFY2(images.contains(kept), qPrintable(kept));
        // The list is sorted by name, and a current date sorts after 2020, so the last entry is
        // the image just taken.
        QVERIFY(!images.last().startsWith("2020_"));
    }

    void decodeImageLayouts_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QString>("logged");
        QTest::newRow("RGB888") << int(QImage::Format_RGB888) << QSize(640, 480) << "";
        // Widths of 641 and 643 make a row's length differ from width times bytes per pixel, so a
        // decoder that ignores the padding would read a skewed picture.
        QTest::newRow("RGB888, padded rows") << int(QImage::Format_RGB888) << QSize(641, 480) << "";
        QTest::newRow("Grayscale8, padded rows") << int(QImage::Format_Grayscale8) << QSize(643, 480) << "";
        QTest::newRow("Indexed8") << int(QImage::Format_Indexed8) << QSize(640, 480) << "";
        QTest::newRow("Mono") << int(QImage::Format_Mono) << QSize(640, 480)
                              << QString::fromUtf8("convertToFormat： 5");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << QSize(640, 480) << "";
        QTest::newRow("RGB32") << int(QImage::Format_RGB32) << QSize(640, 480) << "";
        QTest::newRow("RGB16") << int(QImage::Format_RGB16) << QSize(640, 480) << "";
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888) << QSize(640, 480) << "";
        QTest::newRow("BGR888") << int(QImage::Format_BGR888) << QSize(640, 480) << "";
    }
    void decodeImageLayouts()
    {
        QFETCH(int, format);
        QFETCH(QSize, frameSize);
        QFETCH(QString, logged);
        // Threshold dithering keeps the modules solid black or white when colours are reduced; a
        // diffusing dither could scatter dots over them.
        const QImage frame = inFrame(symbol("dmtxwrite", kCardCode), frameSize)
                                 .convertToFormat(QImage::Format(format), Qt::ThresholdDither);
        QCOMPARE(int(frame.format()), format);
        LogLines log;
        // Calls the decoder directly, with no capture or signal involved, so a failure points to
        // the image layout.
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(frame), QString(kCardCode));
        if (!logged.isEmpty())
            QVERIFY(log.contains(logged));
    }

    void decodeIsBounded()
    {
        LogLines log;
        // A null image has to give an empty string, the same result as a picture without a code.
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(QImage()), QString());
        QVERIFY(log.contains("img.isNull"));

        QImage noise(640, 480, QImage::Format_RGB888);
        // The fixed seed produces the same noise in each run, which keeps the time measurement
        // comparable.
        QRandomGenerator random(4711);
        for (int row = 0; row < noise.height(); ++row) {
            uchar *line = noise.scanLine(row);
            // Counts bytes, not pixels, so each colour channel gets its own random 0 or 255. The
            // result is full of edges, which gives the decoder many false starts.
            for (int x = 0; x < noise.width() * 3; ++x)
                line[x] = random.bounded(2) ? 0 : 255;
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QRCodeSingleton::getInstance()->dataMatrixDecode(noise), QString());
        // Searching such an image must be cut off: finding nothing is right, but it may not take
        // 1.5 s.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    void lastCodeIsClearedByTheNextScan()
    {
        QVERIFY(inFrame(symbol("dmtxwrite", kCardCode)).save(videoFile(), "PNG"));
        Receiver receiver;
        QRCodeSingleton::getInstance()->startScan();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.codes.size(), 1, 10000);
        QCOMPARE(QRCodeSingleton::getInstance()->lastCode(), QString(kCardCode));
        // With the camera file gone the next scan must fail, so any code seen afterwards could
        // only be the old one.
        QFile::remove(videoFile());
        QRCodeSingleton::getInstance()->startScan();
        // Checked straight after the call, so the clearing has to happen within startScan() and
        // not when the capture ends. The check after the failure shows that the old code does not
        // come back.
        QVERIFY(QRCodeSingleton::getInstance()->lastCode().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(receiver.fails, 1, 10000);
        QVERIFY(QRCodeSingleton::getInstance()->lastCode().isEmpty());
    }
};

MV410_TEST_MAIN(TestQRCodeScanner)
#include "tst_qrcodescanner.moc"
