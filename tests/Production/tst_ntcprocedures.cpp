/*
 * Exercises the NTC sensor calibration and check against two simulators, one for the heater board
 * and one for the temperature fixture on a pseudo-terminal. The first tests pass bytes and lists
 * of readings straight to NtcCali's static functions, later ones open the fixture link, and the
 * last group runs whole procedures through ParamGenerationImpl and ParamCheckImpl. Those runs are
 * judged from outside: error text and returned value, frames logged by the simulators, report
 * files on disk and descriptors left open. The simulators, the NtcCali singleton, the time scale
 * and the report folder are shared, so init() and cleanup() bring them back to a known state
 * around each test.
 */
#include "BoardSim.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "ElecTestUtil.h"
#include "FixtureSim.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "ProductionTestUtil.h"
#include "TestSandbox.h"
#include "Util/Production/NtcCali.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/ProductionTiming.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a mistyped literal yields
// shorter or shifted bytes instead of an error.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// File descriptors of this process open on `path` (the fixture's pseudo-terminal).
int openOn(const QString &path)
{
    int n = 0;
    // The entries under /proc/self/fd point at the real device, so a symbolic link in `path` has
    // to be resolved before the comparison can match.
    const QString target = QFileInfo(path).canonicalFilePath();
    // QDir::System is needed because a terminal is a device file, which QDir leaves out of a plain
    // file listing.
    for (const QFileInfo &fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            ++n;
    return n;
}

// Returns a QList so that a row can append an outlier: repeated(9, 37.5f) << 38.0f gives ten
// readings with a spread of 0.5.
QList<float> repeated(int n, float v)
{
    return QList<float>() << QVector<float>(n, v).toList();
}

// The CD21 frame that writes offset 0. Length 00 0E is 14, the bytes before the four CRC bytes;
// the offset is the four bytes just ahead of the CRC, so the frame for offset 5 differs in 00 00
// 00 05 and in the CRC.
const QString kReset = "7B 02 00 0E CD 21 FF 01 01 19 00 00 00 00 82 C6 AD 5E";

} // namespace

using productiontest::boardFrames;
using productiontest::clearReports;
using productiontest::reports;

// Qt Test runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot of the same name, and init() and cleanup() run around each row, not just
// around each function.
class TestNtcProcedures : public QObject
{
    Q_OBJECT

    BoardSim board;
    FixtureSim fixture;

private slots:
    // A failed QVERIFY2 here keeps the test functions from running, so none of them has to check
    // that the simulators are up.
    void initTestCase()
    {
        spdlog_init();
        QVERIFY2(fixture.start(), qPrintable(fixture.error()));
        QVERIFY2(productiontest::startBoardLink(board), qPrintable(board.error()));
    }
    void cleanupTestCase()
    {
        // The link thread stops before the board it talks to goes away.
        ElecThreadCtrl::getInstance()->stopThread();
        board.stop();
        fixture.stop();
        spdlog_deinit();
    }
    void init()
    {
        // Set again for each test because some tests choose 0.03, 0.05 or 0 and do not restore it.
        ProductionTiming::setTimeScale(0.01);
        QVERIFY(productiontest::prepareHotBoard(board));
        // The board keeps its offset between tests, and one left over would shift the next
        // measurement. The space after the 0 marks the end of the value, so only a complete 0
        // matches.
        if (!board.say("heater").contains("ntc=0 ")) {
            NtcCali::writeOffset(0);
            // The written offset may show up in the board's state a little later, hence the
            // polling.
            QTRY_VERIFY(board.say("heater").contains("ntc=0 "));
        }
        QVERIFY(fixture.ok("reset"));
        clearReports();
    }
    // Runs after a failed test too, so a port opened with seriaPortInit() does not leak into the
    // next one. The openOn() checks in the run tests come before this, so they prove that the
    // driver itself closed the port.
    void cleanup() { NtcCali::getInstance()->seriaPortUnInit(); }

    // -- frames, without a peer

    void requests()
    {
        // Length 00 07 counts the seven bytes up to and including FF; the four CRC bytes that
        // follow are not part of it.
        QCOMPARE(NtcCali::requestFrame(NtcCali::kCmdStatus), hex("7B 02 00 07 CD 84 FF D9 B0 FF 02"));
        QCOMPARE(NtcCali::requestFrame(NtcCali::kCmdTemp), hex("7B 02 00 07 CD 85 FF 0B A9 3E DE"));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<float>("temp"); // -1: not a temperature
        // Copied into int because Qt Test insists that a value streamed into a row has exactly the
        // type declared for its column.
        const int st = NtcCali::kCmdStatus, tp = NtcCali::kCmdTemp;
        QTest::newRow("ready") << hex("7B 02 00 08 CD 84 FF 01 57 F5 B3 4A") << st << true << -1.0f;
        QTest::newRow("37.5") << hex("7B 02 00 09 CD 85 FF 01 77 B9 69 48 95") << tp << true << 37.5f;
        // The noise holds a 7B that is not followed by 02, so a search for the first head byte
        // alone would start at the wrong place.
        QTest::newRow("noise before") << hex("00 7B 11 02 7B 02 00 09 CD 85 FF 01 77 B9 69 48 95") << tp << true
                                      << 37.5f;
        QTest::newRow("bytes after") << hex("7B 02 00 09 CD 85 FF 01 77 B9 69 48 95 7B 02") << tp << true << 37.5f;
        QTest::newRow("status crc changed") << hex("7B 02 00 08 CD 84 FF 01 57 F5 B3 4B") << st << false << -1.0f;
        QTest::newRow("temp crc changed") << hex("7B 02 00 09 CD 85 FF 01 77 B9 68 48 95") << tp << false << -1.0f;
        // Without the CRC test this frame would decode to 01 78, or 37.6 degrees.
        QTest::newRow("data changed") << hex("7B 02 00 09 CD 85 FF 01 78 B9 69 48 95") << tp << false << -1.0f;
        // A frame with a correct CRC is still refused when it answers another command.
        QTest::newRow("status for temperature") << hex("7B 02 00 08 CD 84 FF 01 57 F5 B3 4A") << tp << false << -1.0f;
        QTest::newRow("incomplete") << hex("7B 02 00 09 CD 85 FF 01 77 B9 69 48") << tp << false << -1.0f;
        // Length 00 20 announces 32 bytes plus the CRC, 36 in all, while 13 are there; the search
        // must not read past the end.
        QTest::newRow("long length, few bytes")
            << hex("7B 02 00 20 CD 85 FF 01 77 B9 69 48 95") << tp << false << -1.0f;
        QTest::newRow("no head") << hex("7B 03 00 09 CD 85 FF 01 77 B9 69 48 95") << tp << false << -1.0f;
    }
    void answers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, command);
        QFETCH(bool, answer);
        QFETCH(float, temp);
        const QByteArray frame = NtcCali::answerFrame(bytes, quint16(command));
        // An empty result is how answerFrame() reports that the bytes hold no valid answer to the
        // command.
        QCOMPARE(!frame.isEmpty(), answer);
        // Rows marked -1 have nothing to decode. For the others the two data bytes are tenths of a
        // degree: 01 77 is 375, which gives 37.5.
        if (temp >= 0) {
            float t = 0;
            QVERIFY(NtcCali::decodeTemp(frame, t));
            QCOMPARE(t, temp);
        }
    }

    void temperatures_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<float>("temp");
        QTest::newRow("01 73") << hex("01 73") << 37.1f;
        // 65535 tenths. Taken as a signed number the same bytes would give -0.1.
        QTest::newRow("FF FF, unsigned") << hex("FF FF") << 6553.5f;
        QTest::newRow("00 00") << hex("00 00") << 0.0f;
    }
    void temperatures()
    {
        QFETCH(QByteArray, data);
        QFETCH(float, temp);
        // Starts at a value none of the rows expects, so the 00 00 row shows that 0.0 was really
        // stored.
        float t = -1;
        // The frame is passed without CRC bytes: decodeTemp() relies on answerFrame() having
        // checked them earlier.
        QVERIFY(NtcCali::decodeTemp(hex("7B 02 00 09 CD 85 FF") + data, t));
        QCOMPARE(t, temp);
        // A temperature answer must carry both bytes.
        QVERIFY(!NtcCali::decodeTemp(hex("7B 02 00 08 CD 85 FF") + data.left(1), t));
    }

    // checkRecData() edits the buffer in place. It drops the bytes before the head and returns
    // false while the frame is incomplete, so that later bytes can be appended to what is left.
    void cutAtHead()
    {
        QByteArray data = hex("01 02 03 7B 02 00 09");
        // Seven bytes remain after the cut, but length 00 09 calls for nine plus the CRC.
        QVERIFY(!NtcCali::checkRecData(data));
        QCOMPARE(data, hex("7B 02 00 09"));
        data = hex("7B 02");
        QVERIFY(!NtcCali::checkRecData(data));
    }

    // -- evaluation of a window, without a peer

    void offsets_data()
    {
        QTest::addColumn<float>("dif");
        QTest::addColumn<int>("offset");
        QTest::newRow("0.5") << 0.5f << 5;
        QTest::newRow("2.37") << 2.37f << 23;
        QTest::newRow("-0.86") << -0.86f << -8;
        QTest::newRow("0.09") << 0.09f << 0;
        QTest::newRow("-0.09") << -0.09f << 0;
    }
    void offsets()
    {
        QFETCH(float, dif);
        QFETCH(int, offset);
        QCOMPARE(NtcCali::offsetOf(dif), offset);
    }
    void offsetOfWindow()
    {
        // Device 37.50 and fixture 37.00 over the window: 0.5 degrees, offset 5.
        float dif = 99;
        QVERIFY(NtcCali::acceptCaliWindow(repeated(10, 37.5f), repeated(10, 37.0f), dif));
        QCOMPARE(dif, 0.5f);
        QCOMPARE(NtcCali::offsetOf(dif), 5);
    }

    // Each refused row breaks one rule. The device average passes at 39.5 and fails at 39.6, a
    // difference of 1.6 is too large, and a spread of 0.5 in the device readings is refused while
    // 0.4 in the fixture's is accepted.
    void caliWindow_data()
    {
        QTest::addColumn<QList<float>>("dev");
        QTest::addColumn<QList<float>>("fix");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("steady") << repeated(10, 37.5f) << repeated(10, 37.0f) << true;
        QTest::newRow("device average 39.6") << repeated(10, 39.6f) << repeated(10, 39.0f) << false;
        QTest::newRow("device average 39.5") << repeated(10, 39.5f) << repeated(10, 39.0f) << true;
        QTest::newRow("difference 1.6") << repeated(10, 37.6f) << repeated(10, 36.0f) << false;
        // Failed fixture readings come back as 0, so they appear here as a difference of 37.5
        // degrees.
        QTest::newRow("no fixture") << repeated(10, 37.5f) << repeated(10, 0.0f) << false;
        QTest::newRow("device spread 0.5") << (repeated(9, 37.5f) << 38.0f) << repeated(10, 37.0f) << false;
        QTest::newRow("fixture spread 0.4") << repeated(10, 37.5f) << (repeated(9, 37.0f) << 37.4f) << true;
    }
    void caliWindow()
    {
        QFETCH(QList<float>, dev);
        QFETCH(QList<float>, fix);
        QFETCH(bool, accepted);
        float dif = 99;
        QCOMPARE(NtcCali::acceptCaliWindow(dev, fix, dif), accepted);
        // A refused window must leave the caller's variable untouched.
        if (!accepted)
            QCOMPARE(dif, 99.0f);
    }

    // checkWindow() returns an empty text for a pass. Otherwise it names the reason: 检测偏差过大 means
    // the deviation is too large, 温度不稳定 that the temperature is unstable.
    void checkVerdicts_data()
    {
        QTest::addColumn<QList<float>>("dev");
        QTest::addColumn<QList<float>>("fix");
        QTest::addColumn<QString>("text");
        QTest::newRow("38.5 / 39.0") << repeated(11, 39.0f) << repeated(11, 38.5f) << "";
        QTest::newRow("fixture 38.6") << repeated(11, 39.0f) << repeated(11, 38.6f) << "检测偏差过大";
        // The difference is just 0.3, so it is the fixture's 38.9 that fails; the range applies to
        // the fixture reading, whose upper end lies between 38.5 and 38.6.
        QTest::newRow("fixture range, not device") << repeated(11, 39.2f) << repeated(11, 38.9f) << "检测偏差过大";
        QTest::newRow("fixture 36.4") << repeated(11, 36.5f) << repeated(11, 36.4f) << "检测偏差过大";
        QTest::newRow("difference 0.6") << repeated(11, 37.6f) << repeated(11, 37.0f) << "检测偏差过大";
        QTest::newRow("spread 0.42") << repeated(11, 37.0f) << (repeated(10, 37.0f) << 37.42f) << "温度不稳定";
        // The 50 degree difference would fail as well, but the spread of 1.0 is judged first and
        // decides the text.
        QTest::newRow("spread before range") << (repeated(10, 50.0f) << 51.0f) << repeated(11, 0.0f) << "温度不稳定";
    }
    void checkVerdicts()
    {
        QFETCH(QList<float>, dev);
        QFETCH(QList<float>, fix);
        QFETCH(QString, text);
        float target = -1;
        QCOMPARE(NtcCali::checkWindow(dev, fix, target), text);
        // The target receives the device average on a pass and stays at -1 otherwise.
        QCOMPARE(target, text.isEmpty() ? NtcCali::averageOf(dev) : -1.0f);
    }

    // -- the link with the fixture simulator

    void status()
    {
        NtcCali *ntc = NtcCali::getInstance();
        QVERIFY(ntc->seriaPortInit());
        int from = fixture.logSize();
        QVERIFY(ntc->checkToolStatus());
        QCOMPARE(fixture.received(from), QStringList{"7B 02 00 07 CD 84 FF D9 B0 FF 02"});

        // With the fixture not ready, checkToolStatus() asks a second time before giving up, which
        // accounts for the two frames counted below.
        QVERIFY(fixture.ok("ready off"));
        from = fixture.logSize();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ntc->checkToolStatus());
        // The two attempts take about a second or more even though init() set the time scale to
        // 0.01.
        QVERIFY2(clock.elapsed() >= 950 && clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fixture.received(from).size(), 2);
        QCOMPARE(ntc->initTempTool(), QString("工装状态错误"));

        QVERIFY(fixture.ok("ready on"));
        // count=1 spoils one answer. Noise around a good frame is tolerated, whereas a wrong CRC
        // on both attempts is not.
        QVERIFY(fixture.ok("fail garbage on count=1"));
        QVERIFY(ntc->checkToolStatus());
        QVERIFY(fixture.ok("fail badcrc on"));
        QVERIFY(!ntc->checkToolStatus());
    }

    // A usable first answer costs one request, and anything else leads to a single retry. When
    // that fails too the result is 0.0, which is how getToolTemp() reports failure.
    void toolTemp_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<float>("temp");
        QTest::addColumn<int>("requests");
        QTest::newRow("plain") << "" << 37.5f << 1;
        QTest::newRow("noise before the frame") << "garbage on" << 37.5f << 1;
        QTest::newRow("one bad CRC, then good") << "badcrc on count=1" << 37.5f << 2;
        QTest::newRow("bad CRC") << "badcrc on" << 0.0f << 2;
        QTest::newRow("foreign command") << "wrongcmd on" << 0.0f << 2;
        QTest::newRow("one temperature byte") << "short on" << 0.0f << 2;
        QTest::newRow("silence") << "silence on" << 0.0f << 2;
        QTest::newRow("split answer, resent") << "split on count=1" << 37.5f << 2;
    }
    void toolTemp()
    {
        QFETCH(QString, mode);
        QFETCH(float, temp);
        QFETCH(int, requests);
        QVERIFY(fixture.ok("temp 37.5"));
        if (!mode.isEmpty())
            QVERIFY(fixture.ok("fail " + mode));
        NtcCali *ntc = NtcCali::getInstance();
        QVERIFY(ntc->seriaPortInit());
        const int from = fixture.logSize();
        QCOMPARE(ntc->getToolTemp(), temp);
        const QStringList got = fixture.received(from);
        QCOMPARE(got.size(), requests);
        // The retry repeats the request byte for byte.
        for (const QString &frame : got)
            QCOMPARE(frame, QString("7B 02 00 07 CD 85 FF 0B A9 3E DE"));
    }

    // getToolTemp() applies no plausibility limit; judging the range is left to the window
    // functions.
    void outOfRangeTemperature()
    {
        QVERIFY(fixture.ok("temp 6553.5"));
        QVERIFY(NtcCali::getInstance()->seriaPortInit());
        QCOMPARE(NtcCali::getInstance()->getToolTemp(), 6553.5f);
    }

    void noPort()
    {
        const QString link = Platform::path("/dev/ttyXRUSB1");
        // Moving the link away makes opening the port fail while the fixture keeps running.
        QVERIFY(QFile::rename(link, link + ".away"));
        electest::LogTail log("main");
        ParamCheckImpl driver;
        QString err;
        const int from = board.logSize();
        driver.startNtcChk(err);
        // Put back before the first comparison: a failing QCOMPARE returns from the function at
        // once and would leave the later tests without a port.
        QVERIFY(QFile::rename(link + ".away", link));
        QCOMPARE(err, QString("打开工装串口失败"));
        QVERIFY(log.contains("Can not open /dev/ttyXRUSB1"));
        // No CD0D frame means that the heater was not started, so the port is opened before any
        // heating.
        QVERIFY(boardFrames(board, from, "CD0D").isEmpty());
        QVERIFY(reports("NTC_").isEmpty());
    }

    // -- whole runs through the drivers

    void calibration()
    {
        // The sensor reads 0.5 above what the fixture measures.
        QVERIFY(board.ok("heater bias 0.5"));
        QVERIFY(fixture.ok("temp 37.5"));
        const int from = board.logSize();
        ParamGenerationImpl driver;
        // Filled beforehand to show that a successful run clears the text.
        QString err = "left from before";
        const float value = driver.startNtcCali(err);
        QCOMPARE(err, QString());
        QCOMPARE(value, 0.5f);
        // Heat start: mode 1, 37.50 degrees.
        QVERIFY(boardFrames(board, from, "CD0D").value(0).startsWith("7B 02 00 0A CD 0D FF 01 0E A6 "));
        // The offset is set to 0 before the measurement, so that the 0.5 is taken from the
        // uncorrected sensor, and then the result 5 is written.
        QCOMPARE(boardFrames(board, from, "CD21"),
                 (QStringList{kReset, "7B 02 00 0E CD 21 FF 01 01 19 00 00 00 05 15 FB 4D 2B"}));
        QVERIFY(!boardFrames(board, from, "CD20").isEmpty());
        QVERIFY(board.say("heater").contains("ntc=5"));
        // One report comes from the measurement and one from the check after the write; the total
        // of two below rules out an extra failure report.
        QCOMPARE(reports("NTC_CALI_Pass_").size(), 1);
        QCOMPARE(reports("NTC_CHK_Pass_").size(), 1);
        QCOMPARE(reports("NTC_").size(), 2);
        QCOMPARE(openOn(fixture.ptyPath()), 0);
    }

    void verificationFails()
    {
        // The measurement passes; then the fixture reads a degree higher, so the check after
        // the write fails and the offset goes back to 0.
        ProductionTiming::setTimeScale(0.03);
        QVERIFY(board.ok("heater bias 0.5"));
        QVERIFY(fixture.ok("temp 37.5"));
        const int from = board.logSize();
        const QString written = "7B 02 00 0E CD 21 FF 01 01 19 00 00 00 05 15 FB 4D 2B";
        QTimer watch;
        // Fires while startNtcCali() is still running, which works because the driver keeps the
        // event loop going.
        connect(&watch, &QTimer::timeout, [&] {
            if (boardFrames(board, from, "CD21").contains(written)) {
                watch.stop();
                fixture.ok("temp 38.5");
            }
        });
        watch.start(20);
        ParamGenerationImpl driver;
        QString err;
        const float value = driver.startNtcCali(err);
        QCOMPARE(err, QString("检测偏差过大"));
        // The measured difference is returned although the run failed, so a caller has to look at
        // err and not at the value.
        QCOMPARE(value, 0.5f);
        QCOMPARE(boardFrames(board, from, "CD21"), (QStringList{kReset, written, kReset}));
        QTRY_VERIFY(board.say("heater").contains("ntc=0 "));
        QCOMPARE(reports("NTC_CALI_Pass_").size(), 1);
        QCOMPARE(reports("NTC_CHK_Fail_").size(), 1);
    }

    // Withholding just the CD85 answers lets the status request succeed, so the run reaches the
    // measurement before it fails.
    void calibrationFails_data()
    {
        QTest::addColumn<QString>("fixtureMode");
        QTest::addColumn<double>("fixtureTemp");
        QTest::addColumn<QString>("text");
        // The fixture does not answer temperatures: every window differs by about 37 degrees.
        QTest::newRow("no fixture readings") << "silence on cmd=CD85" << 37.5 << "校准超时";
        QTest::newRow("device far above") << "" << 30.0 << "校准超时";
    }
    void calibrationFails()
    {
        QFETCH(QString, fixtureMode);
        QFETCH(double, fixtureTemp);
        QFETCH(QString, text);
        QVERIFY(fixture.ok(QString("temp %1").arg(fixtureTemp)));
        if (!fixtureMode.isEmpty())
            QVERIFY(fixture.ok("fail " + fixtureMode));
        // The measurement ends at its cycle bound: cut it short by pulling the card mid-way.
        QTimer pull;
        const int fixtureFrom = fixture.logSize();
        connect(&pull, &QTimer::timeout, [this, &pull, fixtureFrom] {
            // The count starts before the run. With a silent fixture each reading costs two
            // requests, so 25 requests stand for fewer readings than in the other row.
            if (fixture.received(fixtureFrom).count("7B 02 00 07 CD 85 FF 0B A9 3E DE") >= 25) {
                pull.stop();
                board.ok("card pull");
            }
        });
        pull.start(100);
        const int from = board.logSize();
        ParamGenerationImpl driver;
        QString err;
        const float value = driver.startNtcCali(err);
        // Pulling the card during the measurement still ends in 校准超时, a calibration timeout; in
        // the heat wait or the soak it gives 中途拔卡 instead, as cardPulled() shows.
        QCOMPARE(err, text);
        QCOMPARE(value, 0.0f);
        // The offset went to 0 before the measurement and stays there.
        QCOMPARE(boardFrames(board, from, "CD21"), QStringList{kReset});
        QCOMPARE(reports("NTC_CALI_Fail_").size(), 1);
        QVERIFY(reports("NTC_CHK_").isEmpty());
        QCOMPARE(openOn(fixture.ptyPath()), 0);
    }

    // The heater holds 37.5, so the device reads 37.5 plus the bias: 1.5 gives 39.0 and 1.7 gives
    // 39.2. The fixture column is text because it may carry a noise setting as well.
    void check_data()
    {
        QTest::addColumn<double>("bias");
        QTest::addColumn<QString>("fixtureTemp");
        QTest::addColumn<QString>("text");
        QTest::newRow("38.5 with device 39.0") << 1.5 << "38.5"
                                               << "";
        QTest::newRow("38.6 with device 39.0") << 1.5 << "38.6"
                                               << "检测偏差过大";
        QTest::newRow("38.9 with device 39.2") << 1.7 << "38.9"
                                               << "检测偏差过大";
        QTest::newRow("fixture unstable") << 0.0 << "37.5 noise 0.25"
                                          << "温度不稳定";
    }
    void check()
    {
        QFETCH(double, bias);
        QFETCH(QString, fixtureTemp);
        QFETCH(QString, text);
        QVERIFY(board.ok(QString("heater bias %1").arg(bias)));
        QVERIFY(fixture.ok("temp " + fixtureTemp));
        const int from = board.logSize();
        const int fixtureFrom = fixture.logSize();
        ParamCheckImpl driver;
        QString err = "left from before";
        const float value = driver.startNtcChk(err);
        QCOMPARE(err, text);
        QCOMPARE(value, text.isEmpty() ? float(37.5 + bias) : 0.0f);
        // The check compares readings but does not write an offset.
        QVERIFY(boardFrames(board, from, "CD21").isEmpty());
        // The eleven board requests pair up with the eleven fixture requests counted below.
        QCOMPARE(boardFrames(board, from, "CD60").size(), 11);
        // One status request, then one temperature request per pair.
        const QStringList asked = fixture.received(fixtureFrom);
        QCOMPARE(asked.size(), 12);
        QCOMPARE(asked.count("7B 02 00 07 CD 85 FF 0B A9 3E DE"), 11);
        QCOMPARE(reports(text.isEmpty() ? "NTC_CHK_Pass_" : "NTC_CHK_Fail_").size(), 1);
        QCOMPARE(openOn(fixture.ptyPath()), 0);
    }

    // Heating that never reaches its target ends in 加热超时 before any sampling, so there are no CD60
    // frames and no report.
    void heatTimeout()
    {
        ProductionTiming::setTimeScale(0.0);
        QVERIFY(board.ok("heater temp 25"));
        QVERIFY(productiontest::quietHeater(board));
        ParamCheckImpl driver;
        QString err;
        const int from = board.logSize();
        driver.startNtcChk(err);
        QCOMPARE(err, QString("加热超时"));
        QVERIFY(boardFrames(board, from, "CD60").isEmpty());
        QVERIFY(reports("NTC_").isEmpty());
        QCOMPARE(openOn(fixture.ptyPath()), 0);
    }

    void cardPulled_data()
    {
        QTest::addColumn<bool>("inSoak");
        QTest::newRow("during the heat wait") << false;
        QTest::newRow("during the soak") << true;
    }
    void cardPulled()
    {
        QFETCH(bool, inSoak);
        ProductionTiming::setTimeScale(0.05);
        if (!inSoak)
            QVERIFY(productiontest::quietHeater(board));
        QTimer pull;
        int portOpenInRun = 0;
        const int from = board.logSize();
        // In the heat wait once the heat start went out; in the soak once the board reported
        // the heater ready (the program then stops the heater reports: mode 2).
        const QString mark = inSoak ? "CD 0D FF 02 0E A6" : "CD 0D FF 01 0E A6";
        connect(&pull, &QTimer::timeout, [&] {
            // Keeps the highest count seen on any tick. The value 1 expected at the end shows that
            // the port was open during the run and not opened twice.
            portOpenInRun = qMax(portOpenInRun, openOn(fixture.ptyPath()));
            // Waits for the frame and also for the program to have noticed the card, since a card
            // it has not yet seen cannot be pulled midway.
            if (!boardFrames(board, from, "CD0D").filter(mark).isEmpty() &&
                TestVarSingleton::getInstance()->cardState != 0) {
                pull.stop();
                board.ok("card pull");
            }
        });
        pull.start(20);
        ParamGenerationImpl driver;
        QString err;
        driver.startNtcCali(err);
        QCOMPARE(err, QString("中途拔卡"));
        // The reset of the offset comes after the soak, so a pull before that leaves the board's
        // stored offset alone.
        QVERIFY(boardFrames(board, from, "CD21").isEmpty());
        QVERIFY(boardFrames(board, from, "CD60").isEmpty());
        QVERIFY(reports("NTC_").isEmpty());
        QCOMPARE(portOpenInRun, 1);
        QCOMPARE(openOn(fixture.ptyPath()), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so moc's output has to be included below the class
// definition.
MV410_TEST_MAIN(TestNtcProcedures)
#include "tst_ntcprocedures.moc"
