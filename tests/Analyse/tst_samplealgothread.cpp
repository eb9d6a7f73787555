// The patient measurement thread: whole runs through the host, live and replayed, and the one
// outcome every run hands over, however it ends.

#include "Global/TestVarSingleton.h"
#include "SignalModel.h"
#include "TestSandbox.h"
#include "ThreadHost.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace signalmodel;

namespace {

constexpr int kRunRecords = 17500; // 350 s

QList<SampleRawData> run(SimChannel::Mode mode, const QList<double> &times, int count = kRunRecords)
{
    QList<Wave> waves;
    for (double t : times)
        waves.append(SimChannel::make(mode, t, 600));
    return records(waves, count);
}

QList<SampleRawData> calmRun(const QList<double> &times, int count = kRunRecords)
{
    return run(SimChannel::Calm, times, count);
}

// The simulator's "no clot" channel: a +-90 Pa wave that never clots.
Wave noClot()
{
    return triangle(
        300, 80, 400, [](int) { return 90.0; }, -1);
}

QList<int> sorted(QList<int> l)
{
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

class TestSampleAlgoThread : public QObject
{
    Q_OBJECT

    static SampleTestVar &test() { return TestVarSingleton::getInstance()->sampleVar; }

    // Waits for the run's outcome, then makes sure no second one follows.
    static bool oneOutcome(ThreadHost &host, SampleAlgoThread &thread)
    {
        if (!QTest::qWaitFor([&]() { return !host.outcomes.isEmpty(); }, 60000))
            return false;
        if (!thread.wait(10000))
            return false;
        QTest::qWait(50);
        return host.outcomes.size() == 1;
    }

private slots:
    void init()
    {
        // An item whose equations would change every value, and a lot with a PT adjustment: a
        // replay must hand over the measured times untouched.
        test().qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
        test().qrCodeInfo.parameterVec = {0, 2, 0, 2, 1, 0, 2, 2, 1, 0, 2};
        test().animalType = eDog;
        test().cardLot = "1042AL2912";
    }

    // A replayed four-channel run whose channels fall calm after known last valleys gives back
    // exactly the clotting times of those valleys, and ends as soon as every channel has.
    void offlineReplay_data()
    {
        QTest::addColumn<QList<double>>("times");
        QTest::newRow("12.0 29.52 20.0 45.0") << QList<double>{12.0, 29.52, 20.0, 45.0};
        QTest::newRow("5.52 60.0 33.34 17.02") << QList<double>{5.52, 60.0, 33.34, 17.02};
    }
    void offlineReplay()
    {
        QFETCH(QList<double>, times);
        ThreadHost host;
        host.push(calmRun(times));
        FastSampleThread thread;
        thread.startThread(&host, 4, true);
        QVERIFY(oneOutcome(host, thread));

        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, QString());
        QCOMPARE(out.chErrCodes, (QList<int>{0, 0, 0, 0}));
        QCOMPARE(out.chResults.size(), 4);
        for (int ch = 0; ch < 4; ++ch)
            QVERIFY2(std::fabs(out.chResults.at(ch) - times.at(ch)) < 1e-9,
                     qPrintable(QString("ch%1: %2").arg(ch).arg(out.chResults.at(ch), 0, 'g', 17)));
        QCOMPARE(host.count("AllChEnd"), 1);
        QCOMPARE(host.count("Simulation not data"), 0);
        QVERIFY(host.pending() > 0); // it stopped reading when the last channel ended
        QCOMPARE(sorted(host.stops()), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(host.count("calcResultEnd"), 1);
        const QStringList lines = host.lines();
        QCOMPARE(lines.first(), QString("SampleAlgoThread::startThread ch count:4"));
        QCOMPARE(lines.last(), QString("SampleAlgoThread finish"));
    }

    // A replay reads no fault: a channel beyond 2900 Pa is only data.
    void offlineReplayIsNotChecked()
    {
        QList<SampleRawData> recs = calmRun({12.0, 12.0, 12.0, 12.0});
        for (int i = 500; i < 520; ++i)
            recs[i].pressureList[4].second = 3100.0;
        ThreadHost host;
        host.push(recs);
        FastSampleThread thread;
        thread.startThread(&host, 4, true);
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().errorCode, QString());
        QCOMPARE(host.outcomes.first().chErrCodes, (QList<int>{0, 0, 0, 0}));
    }

    // Offline with nothing queued: the run ends at once and every channel has code 1.
    void offlineWithoutData()
    {
        ThreadHost host;
        FastSampleThread thread;
        thread.startThread(&host, 4, true);
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.count("Simulation not data"), 1);
        QCOMPARE(host.outcomes.first().chResults, (QList<double>{-1.0, -1.0, -1.0, -1.0}));
        QCOMPARE(host.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(host.lines().filter("code:AE0001").size(), 4);
        QCOMPARE(sorted(host.stops()), (QList<int>{1, 2, 3, 4}));
    }

    // A live run applies the card's equations and the lot's PT adjustment to the times.
    void liveRunAppliesEquations()
    {
        // APTT y = x, PT y = x (lot 1042AL2912 adds 5), Fib y = exp(ln x) = x, TT1 y = x.
        test().qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
        ThreadHost host;
        host.push(calmRun({12.0, 29.52, 20.0, 45.0}));
        FastSampleThread thread;
        thread.startThread(&host, 4, false);
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, QString());
        QCOMPARE(out.chErrCodes, (QList<int>{0, 0, 0, 0}));
        const QList<double> want{12.0, 34.52, 20.0, 45.0};
        QCOMPARE(out.chResults.size(), 4);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(std::fabs(out.chResults.at(k) - want.at(k)) < 1e-3,
                     qPrintable(QString("%1: %2").arg(k).arg(out.chResults.at(k))));
        QCOMPARE(host.count("AllChEnd"), 1);
        QCOMPARE(sorted(host.stops()), (QList<int>{1, 2, 3, 4}));
    }

    // Without usable equations a live run hands over the channel codes and no results.
    void liveRunWithoutEquations()
    {
        test().qrCodeInfo.itemName = "unknown";
        ThreadHost host;
        host.push(calmRun({12.0, 12.0, 12.0, 12.0}));
        FastSampleThread thread;
        thread.startThread(&host, 4, false);
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().chResults, QList<double>());
        QCOMPARE(host.outcomes.first().chErrCodes, (QList<int>{0, 0, 0, 0}));
    }

    // A live run whose record stream breaks (no record for 3 s, or the board started over)
    // ends as failed: the code alone, never clotting times from the records it had.
    void brokenRecordStreamFailsTheRun_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("no record for 3 s") << false;
        QTest::newRow("the board started over") << true;
    }
    void brokenRecordStreamFailsTheRun()
    {
        QFETCH(bool, restart);
        test().qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
        ThreadHost host;
        host.push(calmRun({12.0, 12.0, 12.0, 12.0}, 900)); // the first 18 s of the run
        FastSampleThread thread;
        QElapsedTimer clock;
        clock.start();
        thread.startThread(&host, 4, false);
        if (restart)
            ++host.restarts;
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, QString("E001.5"));
        QCOMPARE(out.chResults, QList<double>());
        QCOMPARE(out.chErrCodes, QList<int>());
        const QStringList broken = host.lines().filter("record stream broken");
        QCOMPARE(broken.size(), 1);
        QVERIFY2(broken.first().contains(restart ? "started over" : "no record for"), qPrintable(broken.first()));
        if (!restart)
            QVERIFY(clock.elapsed() >= 3000);
    }

    // A fault in a live record ends the run at once: the outcome is the code alone, and every
    // channel is still ended and stopped on the board.
    void liveFaultEndsTheRun_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("code");
        QTest::newRow("channel 3 above 2900 Pa") << 3 << "E003.3";
        QTest::newRow("pump 2 at 13 V") << 1 << "E003.1";
    }
    void liveFaultEndsTheRun()
    {
        QFETCH(int, from);
        QFETCH(QString, code);
        QList<SampleRawData> recs = calmRun({12.0, 29.52, 20.0, 45.0});
        for (SampleRawData &r : recs)
            r.pumpVolList = {5.0, 5.0, 5.0, 5.0, 5.0};
        for (int i = 1000; i < recs.size(); ++i) {
            if (code == "E003.3")
                recs[i].pressureList[from - 1].second = 2950.0;
            else
                recs[i].pumpVolList[from] = 13.0;
        }
        ThreadHost host;
        host.push(recs);
        FastSampleThread thread;
        thread.startThread(&host, 4, false);
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, code);
        QCOMPARE(out.chResults, QList<double>());
        QCOMPARE(out.chErrCodes, QList<int>());
        QCOMPARE(host.count("m_ErrorCode:" + code), 1);
        QCOMPARE(host.pending(), recs.size() - 1005); // the fifth record out of range was the last read
        QCOMPARE(host.count("AllChEnd"), 0);
        QCOMPARE(sorted(host.stops()), (QList<int>{1, 2, 3, 4}));
    }

    // Stopping a run part-way still hands over exactly one outcome with every channel in it.
    void stopMidway()
    {
        ThreadHost host;
        // 40 s of a run whose channels clot at 12 s, 29.52 s, 60 s and 120 s: two have ended.
        host.push(run(SimChannel::Block, {12.0, 29.52, 60.0, 120.0}, 2000));
        FastSampleThread thread;
        thread.startThread(&host, 4, false);
        QTRY_COMPARE_WITH_TIMEOUT(host.pending(), 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(host.stops().size(), 2, 10000);
        QTest::qWait(20);
        QVERIFY(thread.isRunning()); // live: it waits for more records
        QVERIFY(host.outcomes.isEmpty());
        thread.stopThread();
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, QString());
        QCOMPARE(out.chErrCodes.size(), 4);
        QCOMPARE(out.chResults.size(), 4);
        QCOMPARE(out.chErrCodes.at(0), 0);
        QCOMPARE(out.chErrCodes.at(1), 0);
        QCOMPARE(host.count("SampleAlgoThread stopThread"), 1);
        QCOMPARE(sorted(host.stops()), (QList<int>{1, 2, 3, 4}));
    }

    // Stopped before any record came: four channels without points, code 1 each.
    void stopBeforeAnyRecord()
    {
        ThreadHost host;
        FastSampleThread thread;
        thread.startThread(&host, 4, false);
        QTest::qWait(30);
        thread.stopThread();
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(host.outcomes.first().chResults.size(), 4);
    }

    // A new run while one still goes: the old one is stopped, completes with its own outcome on its
    // own host, and the new one runs from a fresh start.
    void newRunWhileOneRuns()
    {
        ThreadHost first;
        ThreadHost second;
        second.push(calmRun({12.0, 12.0, 12.0, 12.0}));
        FastSampleThread thread;
        thread.startThread(&first, 4, false);
        QTest::qWait(30);
        thread.startThread(&second, 4, true);
        QCOMPARE(first.lines().last(), QString("SampleAlgoThread finish"));
        QVERIFY(oneOutcome(second, thread));
        QCOMPARE(first.outcomes.size(), 1);
        QCOMPARE(first.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(second.outcomes.first().chErrCodes, (QList<int>{0, 0, 0, 0}));
        QCOMPARE(second.outcomes.first().chResults.first(), 12.0);
    }

    // Channels 2 and 3 stand in for each other when only one of them has a time; its code stays.
    void dualChannelFill_data()
    {
        QTest::addColumn<int>("chCount");
        QTest::addColumn<int>("noClotChannel");
        QTest::addColumn<QList<double>>("results");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("channel 2 from 3") << 4 << 2 << QList<double>{12.0, 20.0, 45.0, 45.0} << QList<int>{0, 0, 2, 0};
        QTest::newRow("channel 3 from 2")
            << 4 << 3 << QList<double>{12.0, 20.0, 33.34, 33.34} << QList<int>{0, 0, 0, 2};
        QTest::newRow("channel 1 is not filled")
            << 4 << 1 << QList<double>{12.0, -1.0, 33.34, 45.0} << QList<int>{0, 2, 0, 0};
        QTest::newRow("three channels: no fill") << 3 << 2 << QList<double>{12.0, 20.0, -1.0} << QList<int>{0, 0, 2};
    }
    void dualChannelFill()
    {
        QFETCH(int, chCount);
        QFETCH(int, noClotChannel);
        QFETCH(QList<double>, results);
        QFETCH(QList<int>, codes);
        QList<Wave> waves;
        const QList<double> times{12.0, 20.0, 33.34, 45.0};
        for (int ch = 0; ch < 4; ++ch)
            waves.append(ch == noClotChannel ? noClot() : SimChannel::make(SimChannel::Block, times.at(ch), 600));
        ThreadHost host;
        host.push(records(waves, kRunRecords));
        FastSampleThread thread;
        thread.startThread(&host, chCount, true);
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.chErrCodes, codes);
        QCOMPARE(out.chResults.size(), results.size());
        for (int ch = 0; ch < results.size(); ++ch)
            QVERIFY2(std::fabs(out.chResults.at(ch) - results.at(ch)) < 1e-9,
                     qPrintable(QString("ch%1: %2").arg(ch).arg(out.chResults.at(ch))));
    }

    // Records before index 10000 add no point, and records short of pairs are no data.
    void recordsThatAddNothing()
    {
        QList<SampleRawData> recs = calmRun({12.0, 12.0, 12.0, 12.0});
        QList<SampleRawData> early = records({}, 300, 9700);
        ThreadHost host;
        host.push(early + recs);
        FastSampleThread thread;
        thread.startThread(&host, 4, true);
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().chResults.first(), 12.0);

        SampleRawData shortRecord = recs.first();
        shortRecord.pressureList.removeLast();
        shortRecord.pressureList.removeLast();
        ThreadHost other;
        other.push({shortRecord});
        other.push(recs);
        thread.startThread(&other, 4, true);
        QVERIFY(oneOutcome(other, thread));
        QCOMPARE(other.count("Simulation not data"), 1);
        QCOMPARE(other.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
    }
};

MV410_TEST_GUILESS_MAIN(TestSampleAlgoThread)
#include "tst_samplealgothread.moc"
