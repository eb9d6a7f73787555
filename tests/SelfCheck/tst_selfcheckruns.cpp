// Every self-check that the self-checking page starts is a board run of its own, through the main
// window with the board simulator: a run left by a pull or a confirmed Back and a new one started
// at once (while the board still runs the first) or after the first has ended, with the board's
// run shorter or 10 % longer than the program's wait. The frames and records come from the
// simulator's log, the rows from the database through sqlite3. The first run has an LED fault,
// the second none: a stored "0|1|" and an untouched LED fault show that nothing of the first run
// was taken. A board that runs nothing (busy for good, or no records) fails the run with the
// link's fault, as does one that loses the answer to the command and then refuses, streams
// without end or sends nothing; a board that took the command whose answer was lost has its run
// judged. The board's run and the program's wait are both shortened (0.4 of 25 s).

#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "MainWindowFixture.h"
#include "Screen.h"
#include "SelfCheckFixture.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace selfcheck;

namespace {

constexpr double kScale = 0.4;
const int kRunMs = int(SelfCheckThread::kCardWaitMs * kScale); // the program's wait for one run
const QString kSelfCheckCard = QStringLiteral("1993AA0112"
                                              "20260105");
const QString kSelfCheckCommand = QStringLiteral("7B 02 00 08 CD 03 FF 01 E2 B6 15 A8");
const char *const kItems[] = {"label_insertCard", "label_camera", "label_heat", "label_light", "label_airtightness"};

enum Leave
{
    Pull,
    BackConfirmed,
};

qint64 msOf(const QJsonObject &entry)
{
    return qint64(entry.value("time").toDouble() * 1000.0);
}

bool onController(const QJsonObject &entry, const char *dir, const char *cmd)
{
    return entry.value("port").toString() == "ttyS5" && entry.value("dir").toString() == QLatin1String(dir) &&
           entry.value("cmd").toString() == QLatin1String(cmd);
}

bool isRecord(const QJsonObject &entry)
{
    return onController(entry, "tx", "CD16");
}

// The sample index of a record's log entry (data bytes 1 and 2).
int recordIndex(const QJsonObject &entry)
{
    const QStringList bytes = entry.value("hex").toString().split(' ');
    return bytes.value(8).toInt(nullptr, 16) * 256 + bytes.value(9).toInt(nullptr, 16);
}

} // namespace

class TestSelfCheckRuns : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;

    int current() const { return m_window->getStackCurWidget(); }
    QWidget *page(int n) const { return m_window->page(n); }
    QAbstractButton *button(int n, const char *name) const { return page(n)->findChild<QAbstractButton *>(name); }
    QStringList items() const
    {
        QStringList out;
        for (const char *name : kItems)
            out << itemStatus(page(26)->findChild<QLabel *>(QLatin1String(name)));
        return out;
    }
    // The self-check commands the board received since `since`, with their log entries.
    QList<QJsonObject> commands(int since) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (onController(e, "rx", "CD03"))
                out << e;
        }
        return out;
    }
    // The board's note that the records of its first self-check ended.
    QJsonObject firstRunEnded(int since) const
    {
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("dir").toString() == "note" && e.value("note").toString() == "self-check 1: records ended")
                return e;
        }
        return QJsonObject();
    }
    int reports() const { return sqlite("select count(*) from DeviceSelfCheckReport").value(0).toInt(); }
    // After a run: the card pulled, then Back on the self-check page to daily maintenance; the
    // self-check thread has ended.
    void pullCardAndLeave()
    {
        QSignalSpy pulled(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard);
        TouchScript done;
        done.act("pull the card", [this] { QVERIFY(sim.ok("card pull")); })
            .then(
                "the card out", [&] { return pulled.count() == 1; },
                [this] { Screen::tap(button(26, "pushButton_back")); })
            .then("daily maintenance", [this] { return current() == 18; });
        QVERIFY2(done.run(10000), qPrintable(done.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(!SelfCheckThread::getInstance()->isRunning(), 5000);
    }
    // The one-button message while it shows, else a null text.
    QString message() const
    {
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        return dialog && dialog->isVisible() ? dialog->findChild<QLabel *>("label_Message")->text() : QString();
    }
    QAbstractButton *messageOk() const
    {
        return DialogSingleton::getInstance()
            ->getDialog(DialogSingleton::OKType)
            ->findChild<QAbstractButton *>("pushButton_OK");
    }
    QAbstractButton *questionOk() const
    {
        BaseDialog *question = DialogSingleton::getInstance()->getDialog(DialogSingleton::InformationType);
        return question && question->isVisible() ? question->findChild<QAbstractButton *>("pushButton_OK") : nullptr;
    }

    // Daily maintenance, its self-check button, the self-check card in, until page 26 shows.
    void startFromDailyMaintenance(TouchScript &script)
    {
        mainwindow::startSelfCheck(script, m_window, sim, kSelfCheckCard);
    }

private slots:
    void initTestCase()
    {
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        SelfCheckThread::setPauseScale(kScale);
        const QString trouble = mainwindow::startBoards(sim, {"camera ok"}, true);
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        delete m_window;
        mainwindow::stopBoards(sim);
    }

    void restart_data()
    {
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("againAfterMs");     // from the first command; 0: at once
        QTest::addColumn<QString>("boardSeconds"); // the board's card run, shortened as the wait
        // The board's 24 s, shortened alike.
        QTest::newRow("pullAtOnce") << int(Pull) << 0 << "9.6";
        QTest::newRow("backAtOnce") << int(BackConfirmed) << 0 << "9.6";
        // 30 s of the device's time: the first run has ended on the board.
        QTest::newRow("pullAfter30s") << int(Pull) << int(30000 * kScale) << "9.6";
        // The board's run 10 % longer than the program's wait (27.5 s of the device's time).
        QTest::newRow("pullAtOnceLongBoardRun") << int(Pull) << 0 << QString::number(25 * 1.1 * kScale);
    }
    void restart()
    {
        QFETCH(int, leave);
        QFETCH(int, againAfterMs);
        QFETCH(QString, boardSeconds);
        clearRecords();
        openFault(DeviceSelfCheckReport::InsertCardSelfCheck, "E002.1");
        QVERIFY(sim.ok("selfcheck length " + boardSeconds));
        QVERIFY(sim.ok("selfcheck led count=1"));
        const int since = sim.logSize();

        TouchScript first;
        startFromDailyMaintenance(first);
        first.then("the first run's command", [&] { return commands(since).size() == 1; });
        QVERIFY2(first.run(20000), qPrintable(first.failure()));
        const qint64 firstCommand = msOf(commands(since).first());

        // Left 5 s (of the device's 25) into the run.
        QTest::qWait(int(5000 * kScale));
        // The link reports a pull a little after the board: the pages must have met it.
        QSignalSpy pulled(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard);
        TouchScript away;
        if (leave == Pull) {
            away.act("pull the card", [this] { QVERIFY(sim.ok("card pull")); })
                .then("the error page", [this] { return current() == 56; })
                .act("finish", [this] { Screen::tap(button(56, "pushButton_Finish")); });
        } else {
            away.act("back", [this] { Screen::tap(button(26, "pushButton_back")); })
                .then(
                    "the cancel question", [this] { return questionOk() != nullptr; },
                    [this] { Screen::tap(questionOk()); })
                .then(
                    "daily maintenance", [this] { return current() == 18; }, [this] { QVERIFY(sim.ok("card pull")); });
        }
        away.then("daily maintenance, the card out", [&] { return current() == 18 && pulled.count() == 1; });
        QVERIFY2(away.run(10000), qPrintable(away.failure()));
        QCOMPARE(reports(), 0);

        if (againAfterMs > 0)
            QTest::qWait(int(qMax<qint64>(0, firstCommand + againAfterMs - QDateTime::currentMSecsSinceEpoch())));
        TouchScript again;
        startFromDailyMaintenance(again);
        QVERIFY2(again.run(20000), qPrintable(again.failure()));
        const bool boardBusy = firstRunEnded(since).isEmpty();
        QCOMPARE(boardBusy, againAfterMs == 0);
        if (boardBusy) {
            // The new run waits for the board, its items busy; no command of its own yet.
            QTest::qWait(300);
            QCOMPARE(commands(since).size(), 1);
            QCOMPARE(items(), (QStringList{"passed", "passed", "running", "running", "running"}));
            QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 2);
        }

        QTRY_COMPARE_WITH_TIMEOUT(commands(since).size(), 2, kRunMs + 5000);
        const qint64 secondCommand = msOf(commands(since).at(1));
        QCOMPARE(items().mid(2), (QStringList{"running", "running", "running"}));
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, kRunMs + 10000);

        // One command per started run, each to an idle board.
        QCOMPARE(commands(since).size(), 2);
        QCOMPARE(commands(since).at(0).value("hex").toString(), kSelfCheckCommand);
        QCOMPARE(commands(since).at(1).value("hex").toString(), kSelfCheckCommand);
        QCOMPARE(sim.count("CD03/busy"), 0);
        QVERIFY(!firstRunEnded(since).isEmpty());
        QVERIFY(secondCommand >= msOf(firstRunEnded(since)));
        // Every record of the first run went out before the second command, and the records
        // after it are the second run's from its first.
        int firstRun = 0;
        QJsonObject afterSecond;
        int commandsSeen = 0;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (onController(e, "rx", "CD03"))
                ++commandsSeen;
            else if (isRecord(e) && commandsSeen == 1)
                ++firstRun;
            else if (isRecord(e) && commandsSeen == 2 && afterSecond.isEmpty())
                afterSecond = e;
        }
        QCOMPARE(firstRun, qRound(boardSeconds.toDouble() * 50));
        QCOMPARE(recordIndex(afterSecond), 0);
        // One report, the second run's, stored after its own run.
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{"0|1|"});
        const QDateTime stored = QDateTime::fromString(
            sqlite("select selfCheckTime from DeviceSelfCheckReport").value(0), Qt::ISODateWithMs);
        QVERIFY2(stored.toMSecsSinceEpoch() >= secondCommand + kRunMs,
                 qPrintable(QStringLiteral("stored %1 ms after the second command")
                                .arg(stored.toMSecsSinceEpoch() - secondCommand)));
        // Faults changed only by the second run's codes: it passed, so the old pump fault is solved
        // and the first run's LED fault never opened.
        QCOMPARE(sqlite("select checkType,faultCode,isSolve from FaultInfoTable"), QStringList{"0|E002.1|1"});
        QTRY_COMPARE_WITH_TIMEOUT(items(), (QStringList{"passed", "passed", "passed", "passed", "passed"}), 5000);
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 1);

        pullCardAndLeave();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(reports(), 1);
    }

    // A board that runs nothing of the self-check: it refuses it as busy for good (asked three
    // times) or takes it and sends no record. The run fails with the board link's fault: stored,
    // opened, its items failed and its message shown; no pass is stored.
    void boardRunsNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("sent"); // self-check commands
        QTest::newRow("busyForGood") << "busy" << SelfCheckThread::kStartAttempts;
        QTest::newRow("noRecords") << "norecords" << 1;
    }
    void boardRunsNothing()
    {
        QFETCH(QString, mode);
        QFETCH(int, sent);
        clearRecords();
        QVERIFY(sim.ok("selfcheck length 9.6"));
        QVERIFY(sim.ok("selfcheck " + mode));
        QVERIFY(sim.ok("counters reset"));
        const int since = sim.logSize();
        QString shown;
        TouchScript script;
        startFromDailyMaintenance(script);
        script
            .then(
                "the link's fault", [this] { return !message().isNull(); },
                [&] {
                    shown = message();
                    QCOMPARE(items(), (QStringList{"passed", "passed", "failed", "failed", "failed"}));
                    Screen::tap(messageOk());
                })
            .then(
                "the message closed", [this] { return message().isNull(); }, [this] { QVERIFY(sim.ok("card pull")); })
            .then(
                "the card out", [] { return TestVarSingleton::getInstance()->cardState == 0; },
                [this] { Screen::tap(button(26, "pushButton_back")); })
            .then("daily maintenance", [this] { return current() == 18; });
        QVERIFY2(script.run(kRunMs + 30000), qPrintable(script.failure()));

        QCOMPARE(shown, QStringLiteral("E001.5:上下位机通讯异常"));
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{"0|0|E001.5:上下位机通讯异常;"});
        QCOMPARE(sqlite("select checkType,faultCode,faultDesc,isSolve from FaultInfoTable"),
                 QStringList{"0|E001.5|上下位机通讯异常|0"});
        QCOMPARE(commands(since).size(), sent);
        QCOMPARE(sim.count("CD03/busy"), mode == "busy" ? sent : 0);
        int records = 0;
        for (const QJsonObject &e : sim.frameLog(since))
            records += isRecord(e) ? 1 : 0;
        QCOMPARE(records, 0);
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
        QVERIFY(sim.ok("selfcheck none"));
    }

    // The board takes the self-check command but its answer is lost (a bad CRC); the link sends
    // the command again and the board, running the first copy, refuses it as busy. That run is
    // the self-check's: waited out however long the board runs (24, 29 and 40 s, longer than the
    // program's wait) and judged on its own records (an LED fault in it is found), with no second
    // board run and no link failure. A board that refuses every copy, one whose run never ends
    // and one that sends no record still fail with the link's fault.
    void lostAnswer_data()
    {
        QTest::addColumn<double>("boardSeconds"); // of the device's time, shortened as the wait
        QTest::addColumn<QString>("mode");        // the board's self-check mode
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("sent"); // self-check frames the board received
        QTest::addColumn<int>("busy"); // of them refused as busy
        QTest::addColumn<int>("runs"); // self-check runs the board streamed
        const QString pass = QStringLiteral("0|1|");
        const QString notRun = QStringLiteral("0|0|E001.5:上下位机通讯异常;");
        QTest::newRow("run24s") << 24.0 << "none" << pass << 2 << 1 << 1;
        QTest::newRow("run29s") << 29.0 << "none" << pass << 2 << 1 << 1;
        QTest::newRow("run40s") << 40.0 << "none" << pass << 2 << 1 << 1;
        QTest::newRow("ledFaultInThatRun")
            << 24.0 << "led count=1" << QStringLiteral("0|0|E002.2:自检卡反射值超出范围;") << 2 << 1 << 1;
        // The first refusal lost, the re-sent copy refused, then two more commands refused.
        QTest::newRow("busyForGood") << 24.0 << "busy" << notRun << 1 + SelfCheckThread::kStartAttempts
                                     << 1 + SelfCheckThread::kStartAttempts << 0;
        QTest::newRow("streamsForGood") << 3600.0 << "none" << notRun << 2 << 1 << 1;
        // The board took the first copy and ran nothing; it takes the re-sent copy too.
        QTest::newRow("noRecords") << 24.0 << "norecords" << notRun << 2 << 0 << 0;
    }
    void lostAnswer()
    {
        QFETCH(double, boardSeconds);
        QFETCH(QString, mode);
        QFETCH(QString, report);
        QFETCH(int, sent);
        QFETCH(int, busy);
        QFETCH(int, runs);
        clearRecords();
        const qint64 boardMs = qint64(boardSeconds * 1000 * kScale);
        const qint64 longestWaitMs = qint64(SelfCheckThread::kMaxBusyWaitMs * kScale);
        QVERIFY(sim.ok(QStringLiteral("selfcheck length %1").arg(boardSeconds * kScale)));
        QVERIFY(sim.ok("selfcheck " + mode));
        QVERIFY(sim.ok("counters reset"));
        QVERIFY(sim.ok("fail badcrc on cmd=CD03 count=1"));
        const int since = sim.logSize();
        const bool passes = report == QLatin1String("0|1|");
        const bool failsRun = report.contains(QLatin1String("E001.5"));

        QString shown;
        TouchScript script;
        startFromDailyMaintenance(script);
        script.then("the report", [this] { return reports() == 1; });
        if (failsRun)
            script.then(
                "the link's fault", [this] { return !message().isNull(); },
                [&] {
                    shown = message();
                    Screen::tap(messageOk());
                });
        QVERIFY2(script.run(int(2 * qMin(boardMs, longestWaitMs) + 30000)), qPrintable(script.failure()));
        QCOMPARE(shown, failsRun ? QStringLiteral("E001.5:上下位机通讯异常") : QString());
        const QDateTime stored = QDateTime::fromString(
            sqlite("select selfCheckTime from DeviceSelfCheckReport").value(0), Qt::ISODateWithMs);

        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{report});
        QCOMPARE(commands(since).size(), sent);
        QCOMPARE(sim.count("CD03/busy"), busy);
        QCOMPARE(sim.count("CD01"), 0); // no login: the link never gave up on a frame
        int started = 0;
        int records = 0;
        int commandsSeen = 0;
        int commandsBeforeFirstRecord = 0; // by the log's order: both can fall in one millisecond
        QJsonObject firstRecord;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("dir").toString() == "note" && e.value("note").toString() == "self-check 1: records start")
                ++started;
            if (onController(e, "rx", "CD03"))
                ++commandsSeen;
            if (isRecord(e) && records++ == 0) {
                firstRecord = e;
                commandsBeforeFirstRecord = commandsSeen;
            }
        }
        QCOMPARE(started, runs);
        if (failsRun) {
            QCOMPARE(items(), (QStringList{"passed", "passed", "failed", "failed", "failed"}));
            QCOMPARE(sqlite("select checkType,faultCode,faultDesc,isSolve from FaultInfoTable"),
                     QStringList{"0|E001.5|上下位机通讯异常|0"});
            QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
            if (runs == 1) {
                // Streaming without end: given up only after the board's longest run.
                QVERIFY2(stored.toMSecsSinceEpoch() - msOf(commands(since).first()) >= longestWaitMs,
                         qPrintable(QStringLiteral("stored %1 ms after the command")
                                        .arg(stored.toMSecsSinceEpoch() - msOf(commands(since).first()))));
                QVERIFY(sim.ok("stream end"));
            } else {
                QCOMPARE(records, 0);
            }
        } else {
            // The one board run, from its first record, all of it before the report.
            QCOMPARE(recordIndex(firstRecord), 0);
            QCOMPARE(records, qRound(boardSeconds * kScale * 50));
            const QJsonObject ended = firstRunEnded(since);
            QVERIFY(!ended.isEmpty());
            const qint64 firstCommand = msOf(commands(since).first());
            QVERIFY(commandsBeforeFirstRecord >= 1);
            QVERIFY2(
                stored.toMSecsSinceEpoch() >= msOf(ended),
                qPrintable(
                    QStringLiteral("stored %1 ms before the run's end").arg(msOf(ended) - stored.toMSecsSinceEpoch())));
            // Within two board runs and a margin (the page reveals its items over 2 s first).
            QVERIFY2(stored.toMSecsSinceEpoch() - firstCommand <= 2 * boardMs + 5000,
                     qPrintable(QStringLiteral("stored %1 ms after the first command")
                                    .arg(stored.toMSecsSinceEpoch() - firstCommand)));
            if (passes) {
                QCOMPARE(sqlite("select count(*) from FaultInfoTable"), QStringList{"0"});
                QTRY_COMPARE_WITH_TIMEOUT(items(), (QStringList{"passed", "passed", "passed", "passed", "passed"}),
                                          5000);
                QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 1);
            } else {
                QCOMPARE(sqlite("select checkType,faultCode,isSolve from FaultInfoTable"), QStringList{"0|E002.2|0"});
                QTRY_COMPARE_WITH_TIMEOUT(items(), (QStringList{"passed", "passed", "passed", "failed", "passed"}),
                                          5000);
            }
        }

        pullCardAndLeave();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(reports(), 1);
        QVERIFY(sim.ok("selfcheck none"));
        QVERIFY(sim.ok("fail off"));
    }
};

MV410_TEST_MAIN(TestSelfCheckRuns)
#include "tst_selfcheckruns.moc"
