#include "AlgoRig.h"
#include "Global/TestVarSingleton.h"
#include "SignalModel.h"
#include "TestSandbox.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace signalmodel;
using Point = QPair<int, float>;

namespace {

constexpr int kRunRecords = 350 * 50;

// A lead-in from 0 down to -h at 35 and back to 0 at 75 (so the first zero-up is 74), then a
// triangle oscillation of half period 50 whose corner heights follow height(index), up to the last
// valley at lastValley; then 25 points back to 0 and `tail` after that.
Wave oscillation(std::function<double(int)> height, int lastValley, std::function<double(int)> tail = nullptr)
{
    Wave w;
    const double h0 = height(0);
    w.corners = {{0, 0.0}, {35, -h0}, {75, 0.0}};
    int sign = 1;
    for (int x = 100; x <= lastValley; x += 50) {
        w.corners.append({x, sign * height(x)});
        sign = -sign;
    }
    const double hv = height(lastValley);
    w.tail = [hv, tail](int d) {
        if (d <= 25)
            return -hv + hv * d / 25.0;
        return tail ? tail(d) : 0.0;
    };
    return w;
}

QString logTail(const QStringList &lines, int count = 60)
{
    return lines.mid(std::max(0, int(lines.size()) - count)).join('\n');
}

} // namespace

class TestClotTime : public QObject
{
    Q_OBJECT

private:
    RecordingHost m_host;

    // The pass-by-pass analysis of a four-channel run through the end-of-run computation.
    void run(AlgoRig &rig, const QList<SampleRawData> &records)
    {
        rig.replay(records);
        rig.finish();
    }
    void checkEachChannelStoppedOnce()
    {
        QList<int> stops = m_host.stops;
        std::sort(stops.begin(), stops.end());
        QCOMPARE(stops, (QList<int>{1, 2, 3, 4}));
    }

private slots:
    void init()
    {
        m_host.lines.clear();
        m_host.stops.clear();
        TestVarSingleton::getInstance()->sampleVar.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
    }

    void timeFromTheFirstZeroUp()
    {
        AlgoRig rig(&m_host);
        ChannelParam &p = rig.params()[0];
        p.zeroUpList = {{80, -5.0f}, {180, -5.0f}};
        rig.resultEnd(0, 1580, p);
        QCOMPARE(p.timeResult, 32.0);
        QVERIFY(p.bIsEnd);
        QCOMPARE(p.chErrCode, 0);
        QVERIFY(m_host.lines.contains("ch0 zeroUp at0:80"));
        QVERIFY(m_host.lines.contains("ch0 time_result:32"));
        // An ended channel is never ended again, nor stopped twice.
        rig.resultEnd(0, 2000, p);
        rig.resultError(0, 3, p);
        QCOMPARE(p.timeResult, 32.0);
        QCOMPARE(m_host.stops, QList<int>{1});

        ChannelParam &q = rig.params()[3];
        rig.resultEnd(3, 0, q);
        QCOMPARE(q.timeResult, 2.0); // no zero-up: counted from index 0
        QCOMPARE(m_host.stops, (QList<int>{1, 4}));
    }

    void channelError()
    {
        AlgoRig rig(&m_host);
        ChannelParam &p = rig.params()[2];
        rig.resultError(2, 3, p);
        QCOMPARE(p.timeResult, -1.0);
        QCOMPARE(p.chErrCode, 3);
        QVERIFY(p.bIsEnd);
        QVERIFY(m_host.lines.contains("resultError ch2 code:AE0003"));
        QCOMPARE(m_host.stops, QList<int>{3});
    }

    // Peaks, valleys and crossings of a constant ±300 Pa wave, cut to `amplitudes` amplitudes.
    void amplitudeCount_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("amplitudes");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("time");
        // Constant amplitudes have no jump: a stopped channel ends at its last valley (index 275
        // for 4 amplitudes, 175 for 2), counted from the first zero-up at 99.
        QTest::newRow("wave, 4 amplitudes: open") << int(ALGO_WAVE) << 4 << false << false << 0 << 0.0;
        QTest::newRow("wave, 5 amplitudes: no jump, open") << int(ALGO_WAVE) << 5 << false << false << 0 << 0.0;
        QTest::newRow("stop, 3 amplitudes: last valley")
            << int(ALGO_STOP) << 3 << false << true << 0 << (275 - 99 + 100) / 50.0;
        QTest::newRow("stop, 2 amplitudes: AE0002") << int(ALGO_STOP) << 2 << false << true << 2 << -1.0;
        QTest::newRow("stopped, 2 amplitudes: stop point")
            << int(ALGO_STOP) << 2 << true << true << 0 << (640 - 99 + 100) / 50.0;
    }
    void amplitudeCount()
    {
        QFETCH(int, type);
        QFETCH(int, amplitudes);
        QFETCH(bool, stopped);
        QFETCH(bool, ended);
        QFETCH(int, code);
        QFETCH(double, time);
        AlgoRig rig(&m_host);
        ChannelParam &p = rig.params()[1];
        // Peak k at 125 + 100k, valley k at 175 + 100k; m extremes give m - 1 amplitudes.
        const int extremes = amplitudes + 1;
        for (int e = 0; e < extremes; ++e) {
            if (e % 2 == 0) {
                p.peakList.append({125 + 50 * e, 300.0f});
                p.zeroUpList.append({99 + 50 * e, -12.0f});
                p.zeroDownList.append({151 + 50 * e, -12.0f});
            } else {
                p.valleyList.append({125 + 50 * e, -300.0f});
            }
        }
        p.bIsChannelStop = stopped;
        p.stopPoint = {640, 1600.0f};
        rig.calcPerid(ALGO_TYPE(type), 1, p);
        QCOMPARE(p.ampliList.size(), amplitudes);
        QCOMPARE(p.bIsEnd, ended);
        QCOMPARE(p.chErrCode, code);
        if (ended) {
            QVERIFY2(qFuzzyCompare(p.timeResult, time), qPrintable(QString::number(p.timeResult)));
            QCOMPARE(m_host.stops, QList<int>{2});
        } else {
            QCOMPARE(p.timeResult, 0.0);
            QVERIFY(m_host.stops.isEmpty());
        }
        if (code == 2)
            QVERIFY(m_host.lines.contains("resultError ch1 code:AE0002"));
    }

    // The oscillation ends after its last valley V, by falling calm or by a pressure step beyond
    // 1500 Pa; the time is (V - z0 + 100) / 50 with z0 = 74 on every channel.
    void oscillationEnds_data()
    {
        QTest::addColumn<int>("lastValley");
        QTest::addColumn<bool>("step");
        QTest::newRow("calm after 1450") << 1450 << false;
        QTest::newRow("step after 1450") << 1450 << true;
        QTest::newRow("calm after 3050") << 3050 << false;
        QTest::newRow("step after 650") << 650 << true;
    }
    void oscillationEnds()
    {
        QFETCH(int, lastValley);
        QFETCH(bool, step);
        const auto tail = [](int d) { return d > 65 ? 1800.0 : 0.0; };
        const Wave w =
            oscillation([](int) { return 300.0; }, lastValley, step ? std::function<double(int)>(tail) : nullptr);
        AlgoRig rig(&m_host);
        run(rig, records({w, w, w, w}, kRunRecords));
        const double expected = (lastValley - 74 + 100) / 50.0;
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), 0);
            QVERIFY2(rig.time(ch) == expected,
                     qPrintable(QString("ch%1: %2 s\n").arg(ch).arg(rig.time(ch), 0, 'g', 17) + logTail(m_host.lines)));
            if (step)
                QVERIFY(rig.params()[ch].bIsChannelStop);
        }
        QVERIFY(!m_host.lines.filter("zeroUp at0:74").isEmpty());
        checkEachChannelStoppedOnce();
        if (lastValley == 1450)
            QCOMPARE(rig.time(0), 29.52);
    }

    // The amplitude rises linearly from 600 to 1200 Pa between `riseFrom` and `riseFrom + riseLength`:
    // it reaches 1.2 x the baseline at riseFrom + 0.2 riseLength. Channels 0 and 1 flag the jump at
    // 1.4 x the baseline, channels 2 and 3 at 1.25 x.
    void gradualRise_data()
    {
        QTest::addColumn<int>("riseFrom");
        QTest::addColumn<int>("riseLength");
        QTest::newRow("slow") << 1000 << 2000;
        QTest::newRow("fast") << 1200 << 1000;
        QTest::newRow("late") << 4000 << 1500;
    }
    void gradualRise()
    {
        QFETCH(int, riseFrom);
        QFETCH(int, riseLength);
        const auto height = [riseFrom, riseLength](int x) {
            return 300.0 + 300.0 * std::clamp((x - riseFrom) / double(riseLength), 0.0, 1.0);
        };
        const Wave w = oscillation(height, 12000);
        AlgoRig rig(&m_host);
        run(rig, records({w, w, w, w}, kRunRecords));
        const double expected = (riseFrom + 0.2 * riseLength - 74 + 100) / 50.0;
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), 0);
            QVERIFY2(std::fabs(rig.time(ch) - expected) < 0.1,
                     qPrintable(QString("ch%1: %2 s, expected %3 s\n").arg(ch).arg(rig.time(ch)).arg(expected) +
                                logTail(m_host.lines)));
            QVERIFY(!rig.params()[ch].bIsChannelStop); // found while still oscillating
        }
        checkEachChannelStoppedOnce();
    }

    // Amplitudes flat at 600 Pa, then rising by exactly 20 Pa a half period: the parabola through the
    // rise is a straight line (its x^2 coefficient is only rounding noise), and its crossing of
    // 1.2 x 600 Pa, at index 900 half-way between two amplitudes, must come out exactly:
    // (900 - 75 + 100) / 50 = 18.5 s.
    void linearRiseHitsTheLevelExactly_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("oscillating") << int(ALGO_WAVE);
        QTest::newRow("stopped") << int(ALGO_STOP);
    }
    void linearRiseHitsTheLevelExactly()
    {
        QFETCH(int, type);
        const int K = 10;
        AlgoRig rig(&m_host);
        ChannelParam &p = rig.params()[0];
        // Extreme e at 100 + 50 e, peaks on even e, of height 300 + 10 max(0, e - K); each peak with
        // its zero-up 25 points before and its zero-down 25 after.
        for (int e = 0; e <= K + 30; ++e) {
            const int x = 100 + 50 * e;
            const float h = float(300 + 10 * std::max(0, e - K));
            if (e % 2 == 0) {
                p.peakList.append({x, h});
                p.zeroUpList.append({x - 25, -1.0f});
                p.zeroDownList.append({x + 25, -1.0f});
            } else {
                p.valleyList.append({x, -h});
            }
        }
        rig.calcPerid(ALGO_TYPE(type), 0, p);
        QVERIFY2(p.bIsEnd, qPrintable(logTail(m_host.lines)));
        QCOMPARE(p.chErrCode, 0);
        QVERIFY(!m_host.lines.filter("Fit type:2").isEmpty());
        QVERIFY2(std::fabs(p.timeResult - 18.5) < 0.005,
                 qPrintable(QString::number(p.timeResult, 'g', 17) + "\n" + logTail(m_host.lines)));
    }

    // A stopped channel whose amplitude levels off between the stop flag (1.1 x) and the jump level
    // (1.2 x): the jump point is its largest amplitude, the last of equal ones, and the one-point
    // estimate lies 450 points before it.
    void levelOffBelowTheJumpLevel()
    {
        const auto height = [](int x) { return x < 1500 ? 300.0 : 345.0; };
        const Wave w = oscillation(height, 2950, [](int d) { return d > 65 ? 1800.0 : 0.0; });
        AlgoRig rig(&m_host, 1);
        run(rig, records({w}, 4000));
        const ChannelParam &p = rig.params()[0];
        QVERIFY(p.bIsChannelStop);
        QCOMPARE(p.chErrCode, 0);
        QVERIFY(m_host.lines.contains("Fit type:0 A:0 B:0 C:0 R2:0"));
        const double xR = p.ampliList.last().first;
        QCOMPARE(p.timeResult, (xR - 450 - 74 + 100) / 50.0);
    }

    // The board's simulator draws a wave whose last valley lies at 50 t - 100 after its first
    // zero-up; the analysis must give back t.
    void simulatorWaves_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("amplitude");
        for (int mode : {int(SimChannel::Block), int(SimChannel::Calm)}) {
            const char *m = mode == SimChannel::Block ? "block" : "calm";
            for (double t : {10.0, 15.0, 29.52, 42.3, 60.0, 120.0}) {
                for (double a : {200.0, 600.0, 1400.0})
                    QTest::addRow("%s %g s %g Pa", m, t, a) << mode << t << a;
            }
        }
    }
    void simulatorWaves()
    {
        QFETCH(int, mode);
        QFETCH(double, seconds);
        QFETCH(double, amplitude);
        const Wave w = SimChannel::make(SimChannel::Mode(mode), seconds, amplitude);
        AlgoRig rig(&m_host);
        run(rig, records({w, w, w, w}, kRunRecords));
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), 0);
            QVERIFY2(std::fabs(rig.time(ch) - seconds) < 1e-9,
                     qPrintable(QString("ch%1: %2 s\n").arg(ch).arg(rig.time(ch), 0, 'g', 17) + logTail(m_host.lines)));
        }
        checkEachChannelStoppedOnce();
    }

    // A channel that never oscillates enough ends the run with AE0002; one without points with AE0001.
    void noClot()
    {
        Wave weak = triangle(
            300, 80, 400, [](int) { return 90.0; }, -1);
        AlgoRig rig(&m_host, 4);
        run(rig, records({weak, weak, weak, weak}, kRunRecords));
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), 2);
            QCOMPARE(rig.time(ch), -1.0);
        }
        QCOMPARE(m_host.lines.filter(QRegularExpression("^resultError ch\\d code:AE0002$")).size(), 4);
        checkEachChannelStoppedOnce();

        m_host.stops.clear();
        AlgoRig empty(&m_host, 2);
        empty.finish();
        QCOMPARE(empty.code(0), 1);
        QCOMPARE(empty.code(1), 1);
        QCOMPARE(m_host.stops, (QList<int>{1, 2}));
    }

    // Lost records and a late first index are filled in: the times stay those of the full signal.
    void lostRecords()
    {
        const Wave w = oscillation([](int) { return 300.0; }, 1450);
        QList<SampleRawData> recs = records({w, w, w, w}, kRunRecords);
        QList<SampleRawData> holed;
        for (int i = 5; i < recs.size(); ++i) {
            if (i == 650 || (i >= 1200 && i < 1203) || i == 2400)
                continue;
            holed.append(recs.at(i));
        }
        AlgoRig rig(&m_host);
        run(rig, holed);
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), 0);
            QCOMPARE(rig.time(ch), 29.52);
            const QList<ChannelRawData> &pts = rig.points.at(ch);
            for (int i = 0; i < pts.size(); ++i)
                QCOMPARE(pts.at(i).first, i);
        }
        QVERIFY(m_host.lines.contains("ch0 sample gap: 5 points missing before index 5, filled in"));
        QVERIFY(m_host.lines.contains("ch3 sample gap: 3 points missing before index 1203, filled in"));
    }

    void recordsBeforeTheMeasurementAddNothing()
    {
        AlgoRig rig(&m_host, 2);
        QList<SampleRawData> recs = records({}, 3, 9998);
        for (const SampleRawData &r : recs)
            rig.analyseRecord(r, rig.points);
        QCOMPARE(rig.points.size(), 2);
        QCOMPARE(rig.points.at(0).size(), 1); // only index 10000
        QCOMPARE(rig.points.at(0).first(), ChannelRawData(0, 0.0f));
        SampleRawData short1;
        short1.pressureList = {{10001, 5.0}};
        rig.analyseRecord(short1, rig.points);
        QCOMPARE(rig.points.at(0).size(), 1);
    }

    // The first pass of a channel runs with its 500th point.
    void firstPassAt500Points()
    {
        const Wave w = oscillation([](int) { return 300.0; }, 12000);
        AlgoRig rig(&m_host, 1);
        const QList<SampleRawData> recs = records({w}, 500);
        QCOMPARE(rig.replay(recs.mid(0, 499)), 0);
        QCOMPARE(rig.replay(recs.mid(499)), 1);
        QVERIFY(m_host.lines.contains("calc ch0 data size:500 start:0"));
    }
};

MV410_TEST_GUILESS_MAIN(TestClotTime)
#include "tst_clottime.moc"
