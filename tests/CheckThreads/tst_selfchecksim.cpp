// The self-checks live against the board simulator: the command with its type, the fixed waits,
// the codes of the board's self-check records, and the run's CSV file.

#include "CheckRecords.h"
#include "Platform/Platform.h"
#include "SimLink.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString checkFolder()
{
    return Platform::path(QStringLiteral("/root/MV410/selfCheckFile"));
}

} // namespace

class TestSelfCheckSim : public QObject
{
    Q_OBJECT

    BoardSim sim;

    // One run; the codes it reported and the milliseconds from the start to the signal.
    void runOnce(SelfCheckThread::SelfCheckType type, int timeoutMs, QStringList &codes, qint64 &elapsed)
    {
        QSignalSpy spy(SelfCheckThread::getInstance(), &SelfCheckThread::sigSelfCheckEnd);
        QElapsedTimer timer;
        timer.start();
        SelfCheckThread::getInstance()->startSelfCheck(type);
        QVERIFY(spy.wait(timeoutMs));
        elapsed = timer.elapsed();
        codes = spy.first().at(0).toStringList();
        QVERIFY(SelfCheckThread::getInstance()->wait(2000));
        QTest::qWait(100);
        QCOMPARE(spy.count(), 1);
    }

    // The run's CSV file: one more "<yyyyMMddHHmmss>_<kind>.csv" with the header and the records.
    void checkCsv(const QString &kind, const QStringList &before, int minRecords)
    {
        QTRY_COMPARE_WITH_TIMEOUT(checkrec::checkFiles(checkFolder(), kind).size(), before.size() + 1, 5000);
        QString name;
        for (const QString &n : checkrec::checkFiles(checkFolder(), kind))
            if (!before.contains(n))
                name = n;
        QVERIFY(QRegularExpression("^\\d{14}_" + kind + "\\.csv$").match(name).hasMatch());
        QFile f(checkFolder() + '/' + name);
        QTRY_VERIFY_WITH_TIMEOUT(f.size() > 0, 5000);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines.first().startsWith("status,index,"));
        QVERIFY2(lines.size() - 1 >= minRecords, qPrintable(QString::number(lines.size())));
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        QVERIFY2(simlink::start(sim), qPrintable(sim.error()));
        checkrec::clearFolder(checkFolder());
    }
    void cleanupTestCase()
    {
        SelfCheckThread::getInstance()->wait();
        simlink::stop(sim);
        spdlog_deinit();
    }
    void cleanup() { QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0")); }

    void boot_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("passes") << "none" << QStringList();
        QTest::newRow("pump voltage") << "pump" << QStringList{"E001.1"};
        QTest::newRow("LEDs stay dark") << "led" << QStringList{"E001.2"};
        QTest::newRow("pressure") << "pressure" << QStringList{"E001.3"};
        QTest::newRow("heater") << "heater" << QStringList{"E001.7"};
    }
    void boot()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, codes);
        QVERIFY(sim.ok("selfcheck " + fault));
        const int from = sim.logSize();
        const QStringList before = checkrec::checkFiles(checkFolder(), "bootSelfCheck");
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::BootSelfCheck, 15000, found, elapsed);
        QCOMPARE(found, codes);
        QVERIFY2(elapsed >= 5000, qPrintable(QString::number(elapsed)));
        QCOMPARE(simlink::received(sim, from, {"CD03"}), QStringList{"7B 02 00 08 CD 03 FF 00 3E DB 8F 1F"});
        checkCsv("bootSelfCheck", before, 200); // the board sends 225 records in 4.5 s
        QTest::qWait(1000);                     // the next run's file gets a name of its own
    }

    // The check folder keeps at most 100 files.
    void folderLimit()
    {
        QVERIFY(sim.ok("selfcheck none"));
        QDir dir(checkFolder());
        for (int i = 0; i < 100; ++i) {
            QFile old(dir.filePath(QStringLiteral("202001010000%1_CardCheck.csv").arg(i, 2, 10, QChar('0'))));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("status\n");
        }
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::BootSelfCheck, 15000, found, elapsed);
        QTRY_VERIFY_WITH_TIMEOUT(dir.entryList({"*.csv"}, QDir::Files).size() <= 100, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!checkrec::checkFiles(checkFolder(), "bootSelfCheck").isEmpty(), 5000);
    }

    void card_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("passes") << "none" << QStringList();
        QTest::newRow("pressure does not hold") << "hold" << QStringList{"E002.1"};
    }
    void card()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, codes);
        checkrec::clearFolder(checkFolder());
        QVERIFY(sim.ok("selfcheck " + fault));
        const int from = sim.logSize();
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::CardSelfCheck, 35000, found, elapsed);
        QCOMPARE(found, codes);
        QVERIFY2(elapsed >= 25000, qPrintable(QString::number(elapsed)));
        QCOMPARE(simlink::received(sim, from, {"CD03"}), QStringList{"7B 02 00 08 CD 03 FF 01 E2 B6 15 A8"});
        checkCsv("insertCardSelfCheck", {}, 1000); // 1200 records in 24 s
    }

    // A board that runs nothing of a self-check: it refuses every command as busy (asked again
    // after each refusal, three times in all) or takes the command and sends no record. Nothing
    // is judged and the run fails with the link's fault code, at either kind.
    void boardRunsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("minMs"); // the run's fixed wait, when the board took the command
        QTest::newRow("boot, busy for good") << int(SelfCheckThread::BootSelfCheck) << "busy" << 3 << 0;
        QTest::newRow("boot, no records") << int(SelfCheckThread::BootSelfCheck) << "norecords" << 1 << 5000;
        QTest::newRow("card, busy for good") << int(SelfCheckThread::CardSelfCheck) << "busy" << 3 << 0;
        QTest::newRow("card, no records") << int(SelfCheckThread::CardSelfCheck) << "norecords" << 1 << 25000;
    }
    void boardRunsNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, mode);
        QFETCH(int, commands);
        QFETCH(int, minMs);
        QVERIFY(sim.ok("selfcheck " + mode));
        QVERIFY(sim.ok("counters reset"));
        const int from = sim.logSize();
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::SelfCheckType(type), 40000, found, elapsed);
        QCOMPARE(found, QStringList{"E001.5"});
        QVERIFY2(elapsed >= minMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(simlink::received(sim, from, {"CD03"}).size(), commands);
        QCOMPARE(sim.count("CD03/busy"), mode == "busy" ? commands : 0);
        QCOMPARE(sim.say("stream"), QString("ok none"));
        QVERIFY(sim.ok("selfcheck none"));
    }

    // A board busy once (a run of its own the program did not see end) is asked again once it is
    // free, and that run is judged.
    void busyOnceThenRun()
    {
        QVERIFY(sim.ok("selfcheck busy count=1"));
        QVERIFY(sim.ok("counters reset"));
        const int from = sim.logSize();
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::BootSelfCheck, 20000, found, elapsed);
        QCOMPARE(found, QStringList());
        QCOMPARE(simlink::received(sim, from, {"CD03"}).size(), 2);
        QCOMPARE(sim.count("CD03/busy"), 1);
        QVERIFY2(elapsed >= 5000 + SelfCheckThread::kRetryPauseMs, qPrintable(QString::number(elapsed)));
    }

    // The board's answer to the command lost (a bad CRC): the link sends it again. When the board
    // took the first copy it refuses the re-sent one as busy, and its run is the one judged (its
    // LED fault is found), with no second run. When the first copy never reached it (it answers
    // only the repeated copy) the copy it took is not the first: once that run has ended the
    // command goes again and the run that follows is judged (the fault of the first one is not).
    void lostAnswer_data()
    {
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("runs");
        QTest::newRow("the first copy taken")
            << QStringList{"badcrc on cmd=CD03 count=1"} << QStringList{"E001.2"} << 2 << 1;
        QTest::newRow("the first copy lost, the second taken")
            << QStringList{"retryonly on cmd=CD03 count=1", "badcrc on cmd=CD03 count=1"} << QStringList() << 4 << 2;
    }
    void lostAnswer()
    {
        QFETCH(QStringList, failures);
        QFETCH(QStringList, codes);
        QFETCH(int, sent);
        QFETCH(int, runs);
        QVERIFY(sim.ok("selfcheck led count=1"));
        QVERIFY(sim.ok("counters reset"));
        for (const QString &failure : failures)
            QVERIFY(sim.ok("fail " + failure));
        const int from = sim.logSize();
        QStringList found;
        qint64 elapsed = 0;
        runOnce(SelfCheckThread::BootSelfCheck, 30000, found, elapsed);
        QCOMPARE(found, codes);
        QCOMPARE(simlink::received(sim, from, {"CD03"}).size(), sent);
        QCOMPARE(sim.count("CD03/busy"), 1);
        QCOMPARE(sim.count("CD01"), 0); // the link gave up on no frame
        int started = 0;
        for (const QJsonObject &e : sim.frameLog(from))
            started += e.value("note").toString() == "self-check 0: records start" ? 1 : 0;
        QCOMPARE(started, runs);
        QVERIFY(sim.ok("selfcheck none"));
        QVERIFY(sim.ok("fail off"));
    }

    // A run started while the board still runs one waits for that one and then sends its own
    // command once the board's records have ended, also when the board's run lasts longer than
    // the program's wait; an abandoned run reports nothing, and a waiting one abandoned never
    // reaches the board. The board's run and the wait are shortened alike (0.4: the wait 10 s).
    void runsInTurn_data()
    {
        QTest::addColumn<QString>("boardSeconds");
        QTest::newRow("board run shorter than the wait") << "9.6";
        QTest::newRow("board run 10 % longer than the wait") << "11";
    }
    void runsInTurn()
    {
        QFETCH(QString, boardSeconds);
        SelfCheckThread *thread = SelfCheckThread::getInstance();
        SelfCheckThread::setPauseScale(0.4);
        QVERIFY(sim.ok("selfcheck length " + boardSeconds));
        QVERIFY(sim.ok("selfcheck led count=1"));
        QVERIFY(sim.ok("counters reset"));
        const int from = sim.logSize();
        QSignalSpy spy(thread, &SelfCheckThread::sigSelfCheckEnd);
        const int first = thread->startSelfCheck(SelfCheckThread::CardSelfCheck);
        QTRY_COMPARE_WITH_TIMEOUT(simlink::received(sim, from, {"CD03"}).size(), 1, 5000);
        QTest::qWait(1000);
        thread->abandonSelfCheck(first);
        const int given = thread->startSelfCheck(SelfCheckThread::CardSelfCheck);
        thread->abandonSelfCheck(given);
        const int last = thread->startSelfCheck(SelfCheckThread::CardSelfCheck);
        QVERIFY(first < given && given < last);
        QTest::qWait(2000);
        QCOMPARE(simlink::received(sim, from, {"CD03"}).size(), 1);

        QVERIFY(spy.wait(40000));
        QCOMPARE(spy.first().at(1).toInt(), last);
        QCOMPARE(spy.first().at(0).toStringList(), QStringList()); // its own records: no LED fault
        QVERIFY(thread->wait(2000));
        QTest::qWait(100);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(simlink::received(sim, from, {"CD03"}).size(), 2);
        QCOMPARE(sim.count("CD03/busy"), 0);
        // The second command went out after the first run's records had ended.
        double ended = 0.0, second = 0.0;
        int commandsSeen = 0;
        for (const QJsonObject &e : sim.frameLog(from)) {
            if (e.value("note").toString() == "self-check 1: records ended" && ended == 0.0)
                ended = e.value("time").toDouble();
            if (e.value("port").toString() == "ttyS5" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD03" && ++commandsSeen == 2)
                second = e.value("time").toDouble();
        }
        QVERIFY(ended > 0.0);
        QVERIFY2(second > ended, qPrintable(QString("%1 s after the end").arg(second - ended)));
        SelfCheckThread::setPauseScale(1.0);
        QVERIFY(sim.ok("selfcheck length 24"));
    }
};

MV410_TEST_GUILESS_MAIN(TestSelfCheckSim)
#include "tst_selfchecksim.moc"
