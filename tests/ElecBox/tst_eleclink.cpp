// The link thread against the board simulator on a pseudo-terminal: start-up, re-sends and
// the power cycle after a send failure, cutting frames from the line.
#include "BoardSim.h"
#include "ElecTestUtil.h"
#include "Global/TestVarSingleton.h"
#include "LinkRunner.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace electest;

namespace {

void setGpio(const QByteArray &value)
{
    QFile f(Platform::path("/sys/class/gpio/gpio271/value"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(value);
}

QByteArray gpioValue()
{
    QFile f(Platform::path("/sys/class/gpio/gpio271/value"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// Index of the first entry at or after `from` whose note contains `text`.
int findNote(const QList<QJsonObject> &log, const QString &text, int from = 0)
{
    for (int i = from; i < log.size(); ++i) {
        if (log.at(i).value("note").toString().contains(text))
            return i;
    }
    return -1;
}

int findRx(const QList<QJsonObject> &log, const QString &cmd, int from = 0)
{
    for (int i = from; i < log.size(); ++i) {
        if (log.at(i).value("dir").toString() == "rx" && log.at(i).value("cmd").toString() == cmd)
            return i;
    }
    return -1;
}

} // namespace

class TestElecLink : public QObject
{
    Q_OBJECT

    BoardSim sim;
    std::unique_ptr<LinkRunner> link;

    // Starts a link and waits for the end of its start-up.
    bool startLink()
    {
        link.reset(); // the port is free before the next link opens it
        link.reset(new LinkRunner("/dev/ttyS5"));
        return QTest::qWaitFor([this] { return link->uart.isInitOver(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
    }
    void cleanupTestCase()
    {
        link.reset();
        sim.stop();
        spdlog_deinit();
    }
    void init()
    {
        link.reset();
        QVERIFY(sim.ok("reset"));
        QVERIFY(sim.ok("bootdelay 50"));
    }
    void cleanup() { link.reset(); }

    void startUp()
    {
        QVERIFY(sim.ok("text fw V7.7.7-sim"));
        setGpio("1"); // powered before the link starts: it must switch the board off first
        QTRY_VERIFY(sim.say("status").contains("power=1"));
        const int from = sim.logSize();
        LogTail log("elec");
        QVERIFY(startLink());

        const QList<QJsonObject> entries = sim.frameLog(from);
        const int off = findNote(entries, "power off");
        const int zeros = findNote(entries, "board off: received bytes discarded");
        const int on = findNote(entries, "power on", qMax(off, 0));
        QVERIFY2(off >= 0 && zeros > off && on > zeros, "power off, zero bytes while off, power on");
        QVERIFY(entries.at(zeros).value("hex").toString().startsWith("00 00 00 00"));
        const int login = findRx(entries, "CD01", on);
        const int version = findRx(entries, "CD02", login);
        const int params = findRx(entries, "CD20", version);
        const int thresholds = findRx(entries, "CD50", params);
        QVERIFY2(on < login && login < version && version < params && params < thresholds,
                 qPrintable(sim.receivedCommands(from).join(' ')));
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));

        const QStringList lines = log.lines();
        QVERIFY2(lines.contains("m_mcuVersion:V7.7.7-sim"), qPrintable(lines.join('\n')));
        QCOMPARE(link->frame().mcuVersion(), QString("V7.7.7-sim"));
        QVERIFY(lines.contains("zeroData size:40000"));
        QVERIFY(!lines.contains("elecLogin failed"));
        QCOMPARE(lines.filter("paramLen:140").size(), 1);
        QCOMPARE(lines.filter("th paramLen:72").size(), 1);
        // The threshold block the simulator keeps.
        QCOMPARE(link->frame().elecThParam().c_null_card_ps, qint16(300));
        QCOMPARE(link->frame().elecThParam().c_come_pd_slope, qint16(-20));
        QFile value(Platform::path("/sys/class/gpio/gpio271/value"));
        QVERIFY(value.open(QIODevice::ReadOnly));
        QCOMPARE(value.readAll(), QByteArray("1"));
    }

    void unansweredCommandIsResentThenPowerCycled()
    {
        QVERIFY(startLink());
        QVERIFY(sim.ok("fail noack on cmd=CD0C"));
        LogTail log("elec");
        LogTail mainLog("main");
        const int from = sim.logSize();
        const int loginsBefore = sim.count("CD01");

        link->frame().elecCheckCardCmd();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("slotSendErr:"), 12000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.count("CD01") == loginsBefore + 1, 8000);

        const QString frame = "7b 02 00 07 cd 0c ff d1 74 64 c8 ";
        const QStringList lines = log.lines();
        QCOMPARE(lines.filter(QRegularExpression("^S+:7b 02 00 07 cd 0c")),
                 (QStringList{"S:" + frame, "SS:" + frame, "SSS:" + frame, "SSSS:" + frame}));
        QCOMPARE(lines.filter("slotSendErr:").size(), 1);
        QVERIFY(lines.contains("slotSendErr:7b020007cd0cffd17464c8"));
        QCOMPARE(mainLog.lines().filter("switchMcuPower:"), (QStringList{"switchMcuPower:0", "switchMcuPower:1"}));

        // Four writes about 2 s apart. The last one is followed at once by the power cycle,
        // so the board may take it as bytes received while switched off.
        QList<double> times;
        for (const QJsonObject &e : sim.frameLog(from)) {
            if (e.value("dir").toString() == "rx" && e.value("hex").toString().startsWith("7B 02 00 07 CD 0C FF"))
                times << e.value("time").toDouble();
        }
        QCOMPARE(times.size(), 4);
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(qAbs(times[i] - times[i - 1] - 2.0) < 0.35, qPrintable(QString::number(times[i] - times[i - 1])));
        const int cycle = findNote(sim.frameLog(from), "power off");
        QVERIFY(cycle >= 0 && findRx(sim.frameLog(from), "CD01", cycle) > cycle);

        // A second failure in the same run is only logged.
        log.reset();
        mainLog.reset();
        link->frame().elecCheckCardCmd();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("slotSendErr:"), 12000);
        QTest::qWait(500);
        QCOMPARE(log.lines().filter(QRegularExpression("^S+:7b 02 00 07 cd 0c")).size(), 4);
        QCOMPARE(mainLog.lines().filter("switchMcuPower:").size(), 0);
        QCOMPARE(sim.count("CD01"), loginsBefore + 1);
    }

    // The power cycle after a send failure holds the line: nothing reaches the board from
    // switching it off until its login; the frames queued before and during the cycle go out
    // after the login, once each, in order; a frame cut off by the power loss does not swallow
    // the login answer; the board's restart is counted for the runs that watch it.
    void powerCycleHoldsTheSendQueue()
    {
        QVERIFY(startLink());
        ElecUart::setPauseScale(0.5); // the cycle: off 1.5 s, on, 1.5 s, login
        QVERIFY(sim.ok("fail noack on cmd=CD0C count=4"));
        QVERIFY(sim.ok("fail cutoff on count=1"));
        LogTail log("elec");
        const int from = sim.logSize();
        const quint32 restarts = link->frame().boardRestarts();

        link->frame().elecCheckCardCmd();
        link->frame().getElecThParamCmd(); // queued behind the failing frame
        QTRY_COMPARE_WITH_TIMEOUT(gpioValue(), QByteArray("0"), 12000);
        link->frame().elecHeatStartCmd(1, 3750); // queued while the board is off
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("send queue released"), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.count("CD0D"), 1, 3000);
        QTest::qWait(300);
        ElecUart::setPauseScale(0.05);

        const QList<QJsonObject> entries = sim.frameLog(from);
        const int off = findNote(entries, "power off: board state lost");
        const int on = findNote(entries, "power on", qMax(off, 0));
        QVERIFY2(off >= 0 && on > off, "one power off, then on");
        // Nothing received while the board was off, and the pause the one asked for.
        QCOMPARE(findNote(entries, "board off: received bytes discarded"), -1);
        for (int i = off; i < on; ++i)
            QVERIFY2(entries.at(i).value("dir").toString() != "rx", qPrintable(entries.at(i).value("hex").toString()));
        const double offFor = entries.at(on).value("time").toDouble() - entries.at(off).value("time").toDouble();
        QVERIFY2(qAbs(offFor - 1.5) <= 0.15, qPrintable(QString::number(offFor)));
        // After the power came back: the login first, answered at the first attempt, the
        // card-state question, then the held frames in their order, each once and answered.
        QStringList after;
        for (int i = on; i < entries.size(); ++i) {
            const QJsonObject &e = entries.at(i);
            if (e.value("dir").toString() == "rx" && !e.value("error").toBool())
                after << e.value("cmd").toString();
        }
        QCOMPARE(after.mid(0, 4), (QStringList{"CD01", "CD0B", "CD50", "CD0D"}));
        QCOMPARE(after.count("CD01"), 1);
        QCOMPARE(after.count("CD0B"), 1);
        QCOMPARE(after.count("CD50"), 1);
        QCOMPARE(after.count("CD0D"), 1);
        QCOMPARE(after.count("CD0C"), 0); // the failed frame is not sent again
        const QStringList lines = log.lines();
        // The cut frame is dropped (at power-on, or earlier when the line stayed quiet).
        QVERIFY2(!lines.filter("partial frame dropped").isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(!lines.filter(QRegularExpression("^R:7b 02 00 08 cd 01 00 00")).isEmpty());
        QVERIFY(!lines.contains("mcuLogin failed"));
        QVERIFY(!lines.filter(QRegularExpression("^R:7b 02 00 07 cd 0d 00")).isEmpty());
        QVERIFY(link->frame().boardRestarts() > restarts);

        // A second failure only logs.
        log.reset();
        QVERIFY(sim.ok("fail noack on cmd=CD0C count=4"));
        link->frame().elecCheckCardCmd();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("slotSendErr:"), 12000);
        QTest::qWait(300);
        QVERIFY(!log.contains("send queue held"));
        QCOMPARE(findNote(sim.frameLog(from), "power off: board state lost"), off);
    }

    // A frame cut off with the line falling quiet is dropped; the frames after it are read.
    void quietLineDropsAPartialFrame()
    {
        QVERIFY(startLink());
        LogTail mcu("mcu");
        LogTail log("elec");
        const QByteArray text("after");
        const QString cut = QString::fromLatin1(boardFrame(0xCD40, 0xFF, char(20) + QByteArray(20, 'x')).toHex());
        QVERIFY(sim.ok("raw ttyS5 " + cut.left(cut.size() / 2)));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("partial frame dropped (line quiet)"), 3000);
        QVERIFY(sim.ok("raw ttyS5 " + QString::fromLatin1(boardFrame(0xCD40, 0xFF, char(text.size()) + text).toHex())));
        QTRY_COMPARE_WITH_TIMEOUT(mcu.lines(), QStringList{"after"}, 3000);
    }

    void answerAfterReSendEndsTheWait()
    {
        QVERIFY(startLink());
        QVERIFY(sim.ok("fail retryonly on cmd=CD0D count=1"));
        LogTail log("elec");
        link->frame().elecHeatStartCmd(1, 3750);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("R:7b 02 00 07 cd 0d 00"), 6000);
        QTest::qWait(2500);
        const QStringList sent = log.lines().filter(QRegularExpression("^S+:7b 02 00 0a cd 0d"));
        QCOMPARE(sent.size(), 2);
        QVERIFY(!log.contains("slotSendErr:"));
    }

    void boardRequestedLogin()
    {
        QVERIFY(startLink());
        LogTail log("elec");
        const int logins = sim.count("CD01");
        const int heats = sim.count("CD0D");
        link->frame().elecHeatStartCmd(1, 3750);
        QTRY_COMPARE(sim.count("CD0D"), heats + 1);
        QTest::qWait(200);
        QVERIFY(sim.ok("login"));
        // One login, acknowledged; the last frame goes out once more with one CRC.
        QTRY_COMPARE_WITH_TIMEOUT(sim.count("CD0D"), heats + 2, 4000);
        QCOMPARE(sim.count("CD01"), logins + 1);
        QTest::qWait(2500);
        QCOMPARE(log.lines().filter(QRegularExpression("^S+:7b 02 00 0d cd 01")).size(), 1);
        QCOMPARE(sim.count("CD0B"), 1); // the board started over: where is the card?
        QVERIFY(!log.contains("slotSendErr:"));
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    // A card that goes while the board is off is never reported, then or later. Once the
    // board has logged in again the link asks it for the card state: a card gone is signalled
    // as by a pull report, a card left in stays in without a signal. The board starts over by
    // the link's power cycle after a send failure, or by a power loss of its own, after which
    // it asks for a login.
    void cardStateAfterTheBoardStartedOver_data()
    {
        QTest::addColumn<bool>("ownPowerLoss");
        QTest::addColumn<bool>("pull");
        QTest::newRow("power cycle, card pulled") << false << true;
        QTest::newRow("power cycle, card left in") << false << false;
        QTest::newRow("own power loss, card pulled") << true << true;
    }
    void cardStateAfterTheBoardStartedOver()
    {
        QFETCH(bool, ownPowerLoss);
        QFETCH(bool, pull);
        QVERIFY(startLink());
        TestVarSingleton *var = TestVarSingleton::getInstance();
        QSignalSpy pulled(&link->frame(), &ElecFrame::sigPullCard);
        QSignalSpy inserted(&link->frame(), &ElecFrame::sigInsertCard);
        QVERIFY(sim.ok("card insert CODE-1"));
        QTRY_COMPARE(inserted.count(), 1);
        var->cardState = 3; // the card check passed
        LogTail log("elec");
        const int from = sim.logSize();

        if (ownPowerLoss) {
            QVERIFY(sim.ok("bootlogin on"));
            QVERIFY(sim.ok("power off"));
        } else {
            ElecUart::setPauseScale(0.5); // off 1.5 s
            QVERIFY(sim.ok("fail noack on cmd=CD0C count=4"));
            link->frame().elecCheckCardCmd();
            QTRY_COMPARE_WITH_TIMEOUT(gpioValue(), QByteArray("0"), 12000);
            QTRY_VERIFY(sim.say("status").contains("power=0"));
        }
        if (pull)
            QVERIFY(sim.ok("card pull"));
        if (ownPowerLoss) {
            QTest::qWait(500);
            QVERIFY(sim.ok("power auto"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("card state after the board's restart"), 10000);
        ElecUart::setPauseScale(0.05);
        QTest::qWait(300); // a pull is signalled 100 ms after the answer

        QCOMPARE(var->cardState.load(), pull ? 0 : 1);
        QCOMPARE(pulled.count(), pull ? 1 : 0);
        QCOMPARE(inserted.count(), 1); // the insertion's report only
        QVERIFY2(log.lines().contains(QString("card state after the board's restart:%1, was:3").arg(pull ? 0 : 1)),
                 qPrintable(log.lines().join('\n')));
        // The board never reported the pull; the question followed its login.
        const QList<QJsonObject> entries = sim.frameLog(from);
        QCOMPARE(findNote(entries, "board off: card report 0 not sent") >= 0, pull);
        for (const QJsonObject &e : entries)
            QVERIFY(!(e.value("dir").toString() == "tx" && e.value("cmd").toString() == "CD0A"));
        const int on = findNote(entries, "power on");
        const int login = findRx(entries, "CD01", qMax(on, 0));
        QVERIFY2(on >= 0 && login > on && findRx(entries, "CD0B", login) > login,
                 qPrintable(sim.receivedCommands(from).join(' ')));
        QCOMPARE(sim.count("CD0B"), 1);
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    // The card-state question after the board started over (here by a power loss of its own)
    // that the board does not answer or refuses is logged and dropped: the card state stays,
    // the link starts no power cycle for it, and the question is over. The boot screen's
    // question then finds the card gone: its answer signals no pull.
    void unansweredRestartQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no answer") << "fail noack on cmd=CD0B count=4" << 4
                                   << "card state after the board's restart not answered, dropped, card state kept:1";
        QTest::newRow("refused")
            << "fail refuse on cmd=CD0B count=1" << 1
            << "card state after the board's restart refused (status 2), dropped, card state kept:1";
    }
    void unansweredRestartQuestion()
    {
        QFETCH(QString, mode);
        QFETCH(int, writes);
        QFETCH(QString, logged);
        QVERIFY(startLink());
        TestVarSingleton *var = TestVarSingleton::getInstance();
        QVERIFY(sim.ok("card insert CODE-1"));
        QTRY_COMPARE(var->cardState.load(), 1);
        QSignalSpy pulled(&link->frame(), &ElecFrame::sigPullCard);
        QSignalSpy inserted(&link->frame(), &ElecFrame::sigInsertCard);
        LogTail log("elec");
        LogTail mainLog("main");
        QVERIFY(sim.ok(mode));
        QVERIFY(sim.ok("bootlogin on"));
        QVERIFY(sim.ok("power off"));
        QVERIFY(sim.ok("card pull"));
        QVERIFY(sim.ok("power auto"));
        const int from = sim.logSize();

        QTRY_VERIFY_WITH_TIMEOUT(log.contains(logged), 12000);
        QTest::qWait(1000);
        QCOMPARE(var->cardState.load(), 1);
        QCOMPARE(log.lines().filter(QRegularExpression("^S+:7b 02 00 07 cd 0b")).size(), writes);
        QVERIFY2(!log.contains("slotSendErr:"), qPrintable(log.lines().join('\n')));
        QCOMPARE(mainLog.lines().filter("switchMcuPower:").size(), 0);
        QCOMPARE(findNote(sim.frameLog(from), "power off"), -1);

        // The boot screen asks: the card is gone, and no pull comes from the restart's road.
        QVERIFY(link->frame().checkCardStateCmd());
        QCOMPARE(var->cardState.load(), 0);
        QTest::qWait(300);
        QCOMPARE(pulled.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QVERIFY(!log.contains("card state after the board's restart:0"));
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    void parameterWrittenWithSaveAndReadBack()
    {
        QVERIFY(startLink());
        LogTail log("elec");
        const int writes = sim.count("CD21");
        link->frame().setElecParamCmd(true, {{mcuParamId(McuPumpOscPeriod1, 1), 3300}, {McuNtcCaliValue, -10}});
        QTRY_COMPARE_WITH_TIMEOUT(sim.count("CD21"), writes + 1, 3000);
        QTest::qWait(300);
        link->frame().getElecParamCmd();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("pumpOscPeriod1:3300"), 3000);
        QVERIFY(log.lines().contains("ntcCaliValue:-10"));
        QCOMPARE(link->frame().elecParam().pumpOscPeriod[1], quint16(3300));

        // Saved: the board still has it after the power cycle of the next start.
        log.reset();
        QVERIFY(startLink());
        QTRY_VERIFY2_WITH_TIMEOUT(log.lines().contains("pumpOscPeriod1:3300"),
                                  qPrintable(log.lines().filter("pumpOscPeriod").join(' ')), 5000);
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    void cardReports()
    {
        QVERIFY(startLink());
        QSignalSpy insert(&link->frame(), &ElecFrame::sigInsertCard);
        QSignalSpy pull(&link->frame(), &ElecFrame::sigPullCard);
        QVERIFY(sim.ok("card insert APTT|LOT1|20261231"));
        QVERIFY(insert.wait(2000));
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 1);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->cardState.load(), 0, 2000);
        QElapsedTimer sincePull;
        sincePull.start();
        QCOMPARE(pull.count(), 0);
        QVERIFY(pull.wait(1000));
        QVERIFY(sincePull.elapsed() < 150);
        QCOMPARE(insert.count(), 1);
        QTRY_COMPARE(sim.count("CD0A/reply"), 2);
        QVERIFY(link->frame().checkCardStateCmd());
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
    }

    void heatingToTarget()
    {
        QVERIFY(startLink());
        QVERIFY(sim.ok("heater rate 10"));
        QList<WidgetParam> seen;
        QMutex lock;
        link->frame().AddWidgetOPCallback(ElecFrame::SampleHeatWidget, [&](WidgetParam p) {
            QMutexLocker l(&lock);
            seen << p;
        });
        LogTail log("elec");
        link->frame().elecHeatStartCmd(1, 3750);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Stop upload temp"), 8000);
        QTRY_COMPARE(link->frame().heatState(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(sim.count("CD0D"), 2, 2000); // mode 1, then mode 2
        QMutexLocker l(&lock);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last().heatStatus, QString("2"));
        QCOMPARE(seen.last().temperature, QString("37.50"));
        QVERIFY(log.contains("2 callback not registered"));
    }

    void cuttingFromTheLine_data()
    {
        QTest::addColumn<QStringList>("writes"); // hex of each raw write
        QTest::addColumn<QStringList>("texts");  // board texts the parser must see, in order
        auto text = [](const char *t) {
            const QByteArray bytes(t);
            return QString::fromLatin1(boardFrame(0xCD40, 0xFF, char(bytes.size()) + bytes).toHex());
        };
        const QString f1 = text("one"), f2 = text("two"), f3 = text("three");
        QString lost = f1;
        lost.remove(16, 2); // one byte lost mid-frame
        QTest::newRow("garbage before a frame") << QStringList{"00112233" + f1} << QStringList{"one"};
        QTest::newRow("two frames in one write") << QStringList{f1 + f2} << QStringList{"one", "two"};
        QTest::newRow("split 1 | 2 | rest") << QStringList{f1.left(2), f1.mid(2, 4), f1.mid(6)} << QStringList{"one"};
        QTest::newRow("lost byte, then good frames") << QStringList{lost, f2, f3} << QStringList{"two", "three"};
        QTest::newRow("lost byte, good frames, one write")
            << QStringList{lost + f2 + f3} << QStringList{"two", "three"};
    }
    void cuttingFromTheLine()
    {
        QFETCH(QStringList, writes);
        QFETCH(QStringList, texts);
        QVERIFY(startLink());
        LogTail mcu("mcu");
        for (const QString &w : writes)
            QVERIFY(sim.ok("raw ttyS5 " + w));
        QTRY_COMPARE_WITH_TIMEOUT(mcu.lines(), texts, 3000);
        QTest::qWait(300);
        QCOMPARE(mcu.lines(), texts);
    }
};

MV410_TEST_GUILESS_MAIN(TestElecLink)
#include "tst_eleclink.moc"
