// The cartridge check live against the board simulator: its card-check records, the verdicts,
// the exact frames the board receives, the stop, and the check that never settles.

#include "CheckRecords.h"
#include "Platform/Platform.h"
#include "SimLink.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The frames as they arrive at the board. The length 00 07 counts the seven bytes after it: the
// two command bytes, FF and four more. The scripted-link test sees the same frames handed over
// without those last four.
const QString kCheckFrame = QStringLiteral("7B 02 00 07 CD 0C FF D1 74 64 C8");
const QString kStopFrame = QStringLiteral("7B 02 00 07 CD 17 FF 39 86 E3 5A");

QString checkFolder()
{
    return Platform::path(QStringLiteral("/root/MV410/selfCheckFile"));
}

} // namespace

// One simulator and one link serve all the tests, and the check is a singleton, so whatever a test
// leaves behind would reach the next one unless init() waits it out.
class TestCheckCardSim : public QObject
{
    Q_OBJECT

    BoardSim sim;
    CheckCardThread *check() { return CheckCardThread::getInstance(); }

private slots:
    void initTestCase()
    {
        spdlog_init();
        QVERIFY2(simlink::start(sim), qPrintable(sim.error()));
        // Read without a further wait: start() returns true only after the link reports
        // isInitOver(), and the thresholds must be there by then.
        const ElecThParam th = simlink::board()->elecThParam();
        QCOMPARE(th.c_null_card_ps, qint16(300));
        QCOMPARE(th.c_null_card_pd_low, qint16(2000));
        QCOMPARE(th.c_null_card_pd_high, qint16(4000));
    }
    void cleanupTestCase()
    {
        // The check is stopped and joined before the link and the simulator end, so it cannot use
        // a link that is shutting down. The log closes last.
        check()->stopCheck();
        check()->wait();
        simlink::stop(sim);
        spdlog_deinit();
    }
    // Each check starts as the next card an operator inserts does: the check before has ended,
    // the board streams no more and the last of its records have come in (under load they reach
    // the queue well after the board stopped; the new check clears them away).
    void init()
    {
        // The tests expect exactly one CardCheck file, or none, so files of an earlier check have
        // to go first.
        checkrec::clearFolder(checkFolder());
        QVERIFY(check()->wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(sim.say("stream"), QString("ok none"), 5000);
        QElapsedTimer quiet;
        QElapsedTimer total;
        quiet.start();
        total.start();
        int queued = simlink::board()->dataQueueSize();
        // Each change of the queue size restarts the quiet clock: a record noticed at 400 ms moves
        // the earliest end to about 900 ms. The total of 10 s bounds the wait, after which the
        // test starts anyway.
        while (quiet.elapsed() < 500 && total.elapsed() < 10000) {
            QTest::qWait(50);
            if (simlink::board()->dataQueueSize() != queued) {
                queued = simlink::board()->dataQueueSize();
                quiet.restart();
            }
        }
    }
    // The second word of the simulator's answer has to be 0 after every test.
    void cleanup() { QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0")); }

    void verdict_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("result");
        QTest::newRow("good card") << "none" << QString();
        QTest::newRow("used card") << "used"
                                   << QString::fromUtf8("E013:此检测卡已使用或流道压力异常\n 请拔卡重试或更换检测卡");
        QTest::newRow("reflectance") << "reflect"
                                     << QString::fromUtf8("E018:检测卡反射率超出范围\n 请拔卡重试或更换检测卡");
    }
    void verdict()
    {
        QFETCH(QString, fault);
        QFETCH(QString, result);
        QVERIFY(sim.ok("cardcheck " + fault));
        // Marks the place in the simulator's log, so that received() leaves out the frames of
        // earlier checks.
        const int from = sim.logSize();
        // The spy is connected before the start, so even a very early end signal is counted.
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        check()->startCheck(CheckCardThread::TestCard);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QCOMPARE(spy.first().at(0).toString(), result);
        QVERIFY(check()->wait(2000));
        // Comparing the whole list proves the order and that each command came once. It is polled
        // because the simulator may log the stop frame after the check's thread has ended.
        QTRY_COMPARE_WITH_TIMEOUT(simlink::received(sim, from, {"CD0C", "CD17"}),
                                  (QStringList{kCheckFrame, kStopFrame}), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.say("stream"), QString("ok none"), 3000); // the board stopped streaming

        QTRY_COMPARE_WITH_TIMEOUT(checkrec::checkFiles(checkFolder(), "CardCheck").size(), 1, 5000);
        QFile f(checkFolder() + '/' + checkrec::checkFiles(checkFolder(), "CardCheck").first());
        // A file can be listed while it is still empty, so its size is awaited before it is read.
        QTRY_VERIFY_WITH_TIMEOUT(f.size() > 0, 5000);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY2(lines.size() > 24, qPrintable(QString::number(lines.size()))); // the pump settles after 20 records
        QVERIFY(lines.at(1).startsWith("1,"));
        // Counted again after the waits for the stream and the file, which gave a second signal
        // time to show up.
        QCOMPARE(spy.count(), 1);
    }

    void stopDuringPolling()
    {
        QVERIFY(sim.ok("cardcheck nosettle"));
        const int from = sim.logSize();
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        check()->startCheck(CheckCardThread::TestCard);
        QTRY_COMPARE_WITH_TIMEOUT(simlink::received(sim, from, {"CD0C"}).size(), 1, 3000);
        QTest::qWait(500);
        QVERIFY(check()->isRunning());
        check()->stopCheck();
        QVERIFY(check()->wait(1000));
        QTRY_COMPARE_WITH_TIMEOUT(simlink::received(sim, from, {"CD0C", "CD17"}),
                                  (QStringList{kCheckFrame, kStopFrame}), 3000);
        // Gives an unwanted signal or file time to appear before both are checked to be absent.
        QTest::qWait(500);
        QCOMPARE(spy.count(), 0);
        QVERIFY(checkrec::checkFiles(checkFolder(), "CardCheck").isEmpty());
    }

    // Records keep coming, but pump 1 never settles: E030 after the 300 polls, about 15 s.
    void neverSettles()
    {
        QVERIFY(sim.ok("cardcheck nosettle"));
        const int from = sim.logSize();
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        QElapsedTimer timer;
        timer.start();
        check()->startCheck(CheckCardThread::TestCard);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 25000);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(spy.first().at(0).toString(), QString::fromUtf8("E030:检测卡校验失败\n请拔卡重试或更换检测卡"));
        // 300 polls with 50 ms pauses make 15000 ms. The lower bound of 14900 lies just under the
        // 299 pauses (14950 ms) that must pass before the last poll.
        QVERIFY2(elapsed >= 14900 && elapsed < 20000, qPrintable(QString::number(elapsed)));
        QTRY_COMPARE_WITH_TIMEOUT(simlink::received(sim, from, {"CD0C", "CD17"}),
                                  (QStringList{kCheckFrame, kStopFrame}), 3000);
        // A check that runs out of polls still writes its file, unlike one ended by stopCheck().
        QTRY_COMPARE_WITH_TIMEOUT(checkrec::checkFiles(checkFolder(), "CardCheck").size(), 1, 5000);
    }
};

MV410_TEST_GUILESS_MAIN(TestCheckCardSim)
#include "tst_checkcardsim.moc"
