// The status-lamp link against the board simulator's lamp board on dev/ttyS3: the version
// query at start, lamp states on the wire, the 2 s answer wait without re-send, the answers
// to the board's update frames, and a line that hands over one byte at a time.
#include "BoardSim.h"
#include "ElecTestUtil.h"
#include "LedBox/LedThreadCtrl.h"
#include "LedBox/LedUart.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace electest;

namespace {

// One lamp link in a thread of its own, as LedThreadCtrl runs it.
struct LedRunner
{
    // The port name is set while uart still belongs to the calling thread. QThread::started is
    // emitted in the new thread, where uart then lives, so startThread runs there and not in the
    // test's thread.
    explicit LedRunner(const QString &port)
    {
        uart.setPortName(port);
        uart.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &uart, &LedUart::startThread);
        thread.start();
    }
    ~LedRunner()
    {
        // The order matters: tell the link to stop, end the event loop, then block until the
        // thread has finished. Destroying a QThread that is still running aborts the program.
        uart.requestStop();
        thread.quit();
        thread.wait();
    }
    // Tests call this object from their own thread while the link works in another, so the effect
    // of a call shows up later and is polled for with the QTRY_ macros.
    LedFrame &frame() { return uart.ledFrame(); }

    LedUart uart;
    QThread thread;
};

struct Entry
{
    // In seconds. Tests use the difference between two entries, not the value itself.
    double time = 0;
    QString hex;
};

// Frames of `cmd` on the lamp line in direction `dir`, from log entry `since` on.
QList<Entry> lampFrames(const BoardSim &sim, const QString &dir, const QString &cmd, int since)
{
    // Directions are the simulator's: "rx" is a frame the board received, so one that the link
    // sent. Take `since` from sim.logSize() before the action, or a quick frame lies in front of
    // it and is not found.
    QList<Entry> out;
    for (const QJsonObject &e : sim.frameLog(since)) {
        if (e.value("port").toString() == "ttyS3" && e.value("dir").toString() == dir &&
            e.value("cmd").toString() == cmd)
            out.append({e.value("time").toDouble(), e.value("hex").toString()});
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(LedFrame::HorseLampStatus)

class TestLedLink : public QObject
{
    Q_OBJECT

    BoardSim sim;
    // Declared after sim and so destroyed before it. Resetting it blocks until the link's thread
    // has ended.
    std::unique_ptr<LedRunner> link;

    int lampErrors() { return sim.say("count ttyS3 errors").section(' ', 1, 1).toInt(); }

    // A fresh link whose start-up (the version query) has ended.
    bool startLink()
    {
        // The old link goes first, so that two links never hold the port together and its last log
        // lines fall before the new LogTail. Log and frame positions are taken before the new link
        // starts, so its first query cannot slip past.
        link.reset();
        LogTail log("led");
        const int from = sim.logSize();
        link.reset(new LedRunner("/dev/ttyS3"));
        // Seeing the query is not enough: the "getVersion" log line comes when the board has
        // answered, as silentBoardGivesNoVersion shows by its absence. Waiting for both keeps the
        // version exchange out of the frames a test looks at next.
        return QTest::qWaitFor([&] { return !lampFrames(sim, "rx", "CD02", from).isEmpty(); }, 5000) &&
               QTest::qWaitFor([&] { return log.contains("getVersion"); }, 3000);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        QVERIFY2(sim.start(), qPrintable(sim.error()));
    }
    void cleanupTestCase()
    {
        // The link ends before the simulator that serves its port, and logging closes last because
        // both may still be in use until then.
        link.reset();
        sim.stop();
        spdlog_deinit();
    }
    void init() { QVERIFY(sim.ok("reset")); }
    // QtTest runs this after a failed check too, so no link thread carries over into the next
    // test's reset.
    void cleanup() { link.reset(); }

    // The singleton as the boot screen starts it.
    void startUpThroughSingleton()
    {
        // The version is asked for once, at start-up, so the text must be set before the thread
        // starts.
        QVERIFY(sim.ok("text lamp.fw L7.7.7-sim"));
        LogTail log("led");
        const int from = sim.logSize();
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        QTRY_VERIFY_WITH_TIMEOUT(!lampFrames(sim, "rx", "CD02", from).isEmpty(), 5000);
        QCOMPARE(lampFrames(sim, "rx", "CD02", from).first().hex, QString("7B 03 00 07 CD 02 FF A5 C2 95 44"));
        QTRY_COMPARE(LedThreadCtrl::getInstance()->ledFrame()->getLEDVersion(), QString("L7.7.7-sim"));
        QTRY_VERIFY(log.contains("getVersion"));
        QVERIFY(log.contains("startThread:/dev/ttyS3"));
        QVERIFY(log.contains("seriaPortInit open /dev/ttyS3 successful ==================== "));

        LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBoot);
        QTRY_COMPARE(sim.say("lamp").section(' ', 1, 1), QString("code=1"));
        // cleanup() ends `link` but not the singleton, so this test has to stop it. The log line
        // is checked without waiting and must be there when stopThread returns.
        LedThreadCtrl::getInstance()->stopThread();
        QVERIFY(log.contains("stopThread"));
        QCOMPARE(lampErrors(), 0);
    }

    void lampStatesOnTheWire_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<int>("code");
        QTest::newRow("boot") << 1 << "7B 03 00 08 CD 03 FF 01 F9 9E 18 D0" << 1;
        // Status and wire code differ here: ready is status 2 but goes out as 03, and busy is
        // status 3 but goes out as 02.
        QTest::newRow("ready") << 2 << "7B 03 00 08 CD 03 FF 03 45 84 30 09" << 3;
        QTest::newRow("busy") << 3 << "7B 03 00 08 CD 03 FF 02 99 E9 AA BE" << 2;
        QTest::newRow("fault") << 4 << "7B 03 00 08 CD 03 FF 04 59 06 CE 62" << 4;
    }
    void lampStatesOnTheWire()
    {
        QFETCH(int, status);
        QFETCH(QString, wire);
        QFETCH(int, code);
        QVERIFY(startLink());
        const int from = sim.logSize();
        link->frame().setHorseLEDColor(LedFrame::HorseLampStatus(status));
        QTRY_COMPARE(lampFrames(sim, "rx", "CD03", from).size(), 1);
        QCOMPARE(lampFrames(sim, "rx", "CD03", from).first().hex, wire);
        QTRY_COMPARE(sim.say("lamp").section(' ', 1, 1), QString("code=%1").arg(code));
        // The flag follows the board's answer, which the link's thread handles after the lamp has
        // changed, hence a second wait.
        QTRY_VERIFY(link->frame().ackFlag());
        QCOMPARE(lampErrors(), 0);
    }

    // An unanswered state holds the next one back for 2 s and is never written again; an
    // answered one lets the next go at once.
    void answerWaitedTwoSecondsWithoutResend()
    {
        QVERIFY(startLink());
        // count=1 drops the answer to the first lamp frame alone; the two after it are answered as
        // usual.
        QVERIFY(sim.ok("fail noack on cmd=CD03 count=1 port=ttyS3"));
        const int from = sim.logSize();
        // All three states are set without a pause, so the link has to queue them and send them in
        // this order.
        link->frame().setHorseLEDColor(LedFrame::LampBusy);
        link->frame().setHorseLEDColor(LedFrame::LampFault);
        link->frame().setHorseLEDColor(LedFrame::LampReady);
        QTRY_COMPARE_WITH_TIMEOUT(lampFrames(sim, "rx", "CD03", from).size(), 3, 5000);
        // The wait above ends as soon as three frames are there. A repeated frame could still
        // follow, so give it time before counting again.
        QTest::qWait(300);
        const QList<Entry> sent = lampFrames(sim, "rx", "CD03", from);
        QCOMPARE(sent.size(), 3); // no re-send
        QCOMPARE(sent.at(0).hex, QString("7B 03 00 08 CD 03 FF 02 99 E9 AA BE"));
        QCOMPARE(sent.at(1).hex, QString("7B 03 00 08 CD 03 FF 04 59 06 CE 62"));
        QCOMPARE(sent.at(2).hex, QString("7B 03 00 08 CD 03 FF 03 45 84 30 09"));
        const double held = sent.at(1).time - sent.at(0).time;
        // The window allows for scheduling delay around the 2 s wait: a gap of 2.1 passes, while
        // 0.1 (no wait) or 4.0 (two waits) fails.
        QVERIFY2(held > 1.9 && held < 2.6, qPrintable(QString::number(held)));
        const double next = sent.at(2).time - sent.at(1).time;
        QVERIFY2(next < 0.5, qPrintable(QString::number(next)));
        QTRY_COMPARE(sim.say("lamp").section(' ', 1, 1), QString("code=3"));
    }

    void silentBoardGivesNoVersion()
    {
        QVERIFY(sim.ok("fail silence on port=ttyS3"));
        LogTail log("led");
        const int from = sim.logSize();
        // startLink() is no use here, since it waits for the "getVersion" line that must not
        // appear.
        link.reset(new LedRunner("/dev/ttyS3"));
        QTRY_COMPARE(lampFrames(sim, "rx", "CD02", from).size(), 1);
        QTest::qWait(2500); // the start-up's 2 s wait has run out
        QCOMPARE(link->frame().getLEDVersion(), QString());
        QVERIFY(!log.contains("getVersion"));
        QCOMPARE(lampFrames(sim, "rx", "CD02", from).size(), 1); // asked once
    }

    void boardUpdateFramesAnswered_data()
    {
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<bool>("corrupt");
        QTest::addColumn<QString>("reply");
        QTest::newRow("CD10 intact") << "CD10" << false << "7B 03 00 07 CD 10 00 A2 4D 89 25";
        QTest::newRow("CD10 bad CRC") << "CD10" << true << "7B 03 00 07 CD 10 01 A3 95 25 A2";
        // An empty reply means that the full bytes are not compared; the verdict byte and the
        // simulator's error count still are.
        QTest::newRow("CD11 intact") << "CD11" << false << "";
        QTest::newRow("CD11 bad CRC") << "CD11" << true << "";
    }
    void boardUpdateFramesAnswered()
    {
        QFETCH(QString, cmd);
        QFETCH(bool, corrupt);
        QFETCH(QString, reply);
        QVERIFY(startLink());
        // Armed after start-up and for one frame, so it hits the update frame sent below.
        if (corrupt)
            QVERIFY(sim.ok(QString("fail badcrc on cmd=%1 count=1 port=ttyS3").arg(cmd)));
        const int from = sim.logSize();
        QVERIFY(sim.ok(QString("lamp send %1 0005").arg(cmd)));
        QTRY_COMPARE(lampFrames(sim, "rx", cmd, from).size(), 1);
        const QString got = lampFrames(sim, "rx", cmd, from).first().hex;
        // Counted from 0, byte 6 is the verdict: "7B 03 00 07 CD 10 01 ..." gives "01", the answer
        // to a bad CRC.
        QCOMPARE(got.section(' ', 6, 6), QString(corrupt ? "01" : "00"));
        if (!reply.isEmpty())
            QCOMPARE(got, reply);
        // The simulator judged the verdict and the CRC.
        QCOMPARE(lampErrors(), 0);
    }

    // One byte per write on the line: heads split across reads are still found.
    void oneBytePerRead()
    {
        link.reset();
        sim.stop();
        // The option is given at process start, so the simulator must be restarted. It keeps
        // running this way until cleanupTestCase, so a test added below would also get single
        // bytes.
        QVERIFY2(sim.start({"--split", "1"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("text lamp.fw L-split"));
        QVERIFY(startLink());
        QTRY_COMPARE(link->frame().getLEDVersion(), QString("L-split"));

        const int from = sim.logSize();
        QVERIFY(sim.ok("lamp send CD10 0003"));
        // Sent right behind the first frame, so the link has to find where one ends and the next
        // begins.
        QVERIFY(sim.ok("lamp send CD11"));
        QTRY_COMPARE(lampFrames(sim, "rx", "CD10", from).size(), 1);
        QTRY_COMPARE(lampFrames(sim, "rx", "CD11", from).size(), 1);
        link->frame().setHorseLEDColor(LedFrame::LampFault);
        QTRY_COMPARE(sim.say("lamp").section(' ', 1, 1), QString("code=4"));
        QTRY_VERIFY(link->frame().ackFlag());
        QCOMPARE(lampErrors(), 0);
    }
};

MV410_TEST_GUILESS_MAIN(TestLedLink)
#include "tst_ledlink.moc"
