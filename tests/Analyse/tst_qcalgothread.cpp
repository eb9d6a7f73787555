// The QC measurement thread: one QC value per channel from the sizes of its half-period
// amplitudes, and one outcome per run, however it ends.

#include "SignalModel.h"
#include "TestSandbox.h"
#include "ThreadHost.h"

#include <QtTest>

#include <cmath>

using namespace signalmodel;

namespace {

// A +-half wave from point 300: every peak-to-valley size is 2 x half.
Wave steady(double half)
{
    return triangle(
        300, 60, 200, [half](int) { return half; }, 1);
}

// Half periods whose sizes follow `sizes` (peak-to-valley, in Pa) in turn.
Wave sized(const QList<double> &sizes)
{
    return triangle(
        300, 60, 200,
        [sizes](int x) {
            const int k = (x - 330) / 60;
            return sizes.at(k % sizes.size()) / 2.0;
        },
        1);
}

} // namespace

class TestQCAlgoThread : public QObject
{
    Q_OBJECT

    // Feeds the records, lets the thread take them all, then stops the run and waits for its
    // one outcome.
    static bool runAll(ThreadHost &host, QCAlgoThread &thread, const QList<SampleRawData> &recs, int chCount = 4)
    {
        host.push(recs);
        thread.startThread(&host, chCount);
        if (!QTest::qWaitFor([&]() { return host.pending() == 0; }, 30000))
            return false;
        QTest::qWait(20);
        thread.stopThread();
        return oneOutcome(host, thread);
    }
    static bool oneOutcome(ThreadHost &host, QCAlgoThread &thread)
    {
        if (!QTest::qWaitFor([&]() { return !host.outcomes.isEmpty(); }, 30000))
            return false;
        if (!thread.wait(10000))
            return false;
        QTest::qWait(50);
        return host.outcomes.size() == 1;
    }

private slots:
    // A constant 700 Pa peak-to-valley size gives each channel its factor of 700 Pa.
    void constantAmplitude_data()
    {
        QTest::addColumn<int>("chCount");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("four channels") << 4 << QList<double>{15.0, 30.0, 1.5, 15.0};
        QTest::newRow("five channels") << 5 << QList<double>{15.0, 30.0, 1.5, 15.0, 0.0};
    }
    void constantAmplitude()
    {
        QFETCH(int, chCount);
        QFETCH(QList<double>, values);
        const Wave w = steady(350.0);
        ThreadHost host;
        FastQCThread thread;
        QVERIFY(runAll(host, thread, records({w, w, w, w, w}, 3000), chCount));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, QString());
        QCOMPARE(out.chErrCodes, QVector<int>(values.size(), 0).toList());
        QCOMPARE(out.chResults.size(), values.size());
        for (int ch = 0; ch < values.size(); ++ch)
            QVERIFY2(std::fabs(out.chResults.at(ch) - values.at(ch)) < 1e-9,
                     qPrintable(QString("ch%1: %2").arg(ch).arg(out.chResults.at(ch), 0, 'g', 17)));
        // A QC run never stops a channel on the board.
        QCOMPARE(host.stops(), QList<int>());
        const QStringList lines = host.lines();
        QCOMPARE(lines.first(), QString("QCAlgoThread::startThread ch count:%1").arg(chCount));
        QCOMPARE(lines.last(), QString("QCAlgoThread finish"));
        QCOMPARE(lines.filter("qc result:").size(), chCount);
    }

    // Below ten amplitudes a channel has no QC value: code 1 and -1.0; the others are computed.
    void amplitudeCount_data()
    {
        QTest::addColumn<int>("halves"); // half periods of channel 2 before it lies flat
        QTest::addColumn<int>("amplitudes");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::newRow("9 amplitudes") << 12 << 9 << 1 << -1.0;
        QTest::newRow("11 amplitudes") << 14 << 11 << 0 << 1.5;
    }
    void amplitudeCount()
    {
        QFETCH(int, halves);
        QFETCH(int, amplitudes);
        QFETCH(int, code);
        QFETCH(double, value);
        const Wave w = steady(350.0);
        const Wave shortWave = triangle(
            300, 60, halves, [](int) { return 350.0; }, 1);
        ThreadHost host;
        FastQCThread thread;
        QVERIFY(runAll(host, thread, records({w, w, shortWave, w}, 3000)));
        const ResutlParam out = host.outcomes.first();
        QVERIFY(host.lines().contains(QString("ch2 perid:%1").arg(amplitudes)));
        QCOMPARE(out.chErrCodes, (QList<int>{0, 0, code, 0}));
        QVERIFY2(std::fabs(out.chResults.at(2) - value) < 1e-9, qPrintable(QString::number(out.chResults.at(2))));
        QVERIFY(std::fabs(out.chResults.at(3) - 15.0) < 1e-9);
        QCOMPARE(host.lines().contains("resultError ch2 code:AE0001"), code == 1);
    }

    // The value is the mean of the sorted sizes from position V/4 on, at most 3V/4 of them.
    void keptSizes()
    {
        // Sizes 100, 200, ..., 1000 Pa over and over: a long run holds each about equally often,
        // so the kept mean lies well above the plain mean of 550.
        QList<double> sizes;
        for (int k = 1; k <= 10; ++k)
            sizes.append(100.0 * k);
        const Wave w = sized(sizes);
        ThreadHost host;
        FastQCThread thread;
        QVERIFY(runAll(host, thread, records({w, w, w, w}, 3000)));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.chErrCodes, (QList<int>{0, 0, 0, 0}));

        // Independently: the sizes the log lists for channel 0, kept as the rule says.
        QList<double> amps;
        for (const QString &l : host.lines().filter("ch0 ampli first:"))
            amps.append(l.section("second:", 1).toDouble());
        QVERIFY(amps.size() >= 10);
        std::sort(amps.begin(), amps.end());
        const int v = amps.size();
        double sum = 0;
        const QList<double> kept = amps.mid(v / 4, 3 * v / 4);
        for (double a : kept)
            sum += a;
        const double want = sum / kept.size() * 15.0 / 700.0;
        QVERIFY2(std::fabs(out.chResults.at(0) - want) < 1e-3,
                 qPrintable(QString("%1 vs %2").arg(out.chResults.at(0)).arg(want)));
        QVERIFY(out.chResults.at(0) > 550.0 * 15.0 / 700.0);
    }

    // Stopped before any record: no peaks anywhere, four channels with code 1.
    void stopBeforeAnyRecord()
    {
        ThreadHost host;
        FastQCThread thread;
        thread.startThread(&host, 4);
        QTest::qWait(30);
        thread.stopThread();
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().chResults, (QList<double>{-1.0, -1.0, -1.0, -1.0}));
        QCOMPARE(host.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(host.count("QCAlgoThread stopThread"), 1);
    }

    // The QC run follows the same rule on a broken record stream.
    void brokenRecordStreamFailsTheRun()
    {
        const Wave w = steady(350.0);
        ThreadHost host;
        host.push(records({w, w, w, w}, 300));
        FastQCThread thread;
        thread.startThread(&host, 4);
        QTRY_COMPARE(host.pending(), 0);
        ++host.restarts;
        QVERIFY(oneOutcome(host, thread));
        QCOMPARE(host.outcomes.first().errorCode, QString("E001.5"));
        QCOMPARE(host.outcomes.first().chResults, QList<double>());
        QCOMPARE(host.lines().filter("record stream broken").size(), 1);
    }

    // A fault ends the run by itself; the outcome is the code alone, yet every channel is computed.
    void faultEndsTheRun_data()
    {
        QTest::addColumn<int>("faultFrom");
        QTest::addColumn<QString>("code");
        QTest::newRow("first records") << 0 << "E003.3";
        QTest::newRow("after 20 s") << 1000 << "E003.3";
    }
    void faultEndsTheRun()
    {
        QFETCH(int, faultFrom);
        QFETCH(QString, code);
        const Wave w = steady(350.0);
        QList<SampleRawData> recs = records({w, w, w, w}, 3000);
        for (int i = faultFrom; i < recs.size(); ++i)
            recs[i].pressureList[3].second = -3000.0;
        ThreadHost host;
        host.push(recs);
        FastQCThread thread;
        thread.startThread(&host, 4);
        QVERIFY(oneOutcome(host, thread));
        const ResutlParam out = host.outcomes.first();
        QCOMPARE(out.errorCode, code);
        QCOMPARE(out.chResults, QList<double>());
        QCOMPARE(out.chErrCodes, QList<int>());
        QCOMPARE(host.pending(), recs.size() - faultFrom - 5);
        const QStringList lines = host.lines();
        for (int ch = 0; ch < 4; ++ch)
            QCOMPARE(lines.filter(QRegularExpression(QString("^ch%1 perid:\\d+$").arg(ch))).size(), 1);
        if (faultFrom == 0) {
            for (int ch = 0; ch < 4; ++ch) {
                QVERIFY(lines.contains(QString("ch%1 perid:0").arg(ch)));
                QVERIFY(lines.contains(QString("resultError ch%1 code:AE0001").arg(ch)));
            }
        }
    }

    // A new run while one still goes: the old one completes with its own outcome first.
    void newRunWhileOneRuns()
    {
        ThreadHost first;
        ThreadHost second;
        FastQCThread thread;
        thread.startThread(&first, 4);
        QTest::qWait(30);
        const Wave w = steady(350.0);
        QVERIFY(runAll(second, thread, records({w, w, w, w}, 3000)));
        QCOMPARE(first.outcomes.size(), 1);
        QCOMPARE(first.outcomes.first().chErrCodes, (QList<int>{1, 1, 1, 1}));
        QCOMPARE(second.outcomes.first().chErrCodes, (QList<int>{0, 0, 0, 0}));
    }
};

MV410_TEST_GUILESS_MAIN(TestQCAlgoThread)
#include "tst_qcalgothread.moc"
