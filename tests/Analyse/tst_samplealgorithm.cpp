/*
 * Checks the peak, valley, baseline and stop logic of the sampling analysis on synthetic waves
 * whose extremes are known by arithmetic. Helpers turn a wave into a point list and build the
 * expected index series, so a test states where extremes must lie rather than copying data.
 * Per-channel state travels in a ChannelParam: the peak search fills its lists, the sync step
 * pairs them, and the amplitude and start point steps read the result, in that order. Log lines
 * are captured as well, because some branches are told apart by their message.
 */
#include "Analyse/Sample/SampleAlgorithm.h"
#include "SignalModel.h"
#include "TestSandbox.h"

#include <QtTest>

using PointList = SampleAlgorithm::PointList;
using Point = QPair<int, float>;

namespace {

// Each point's index equals its list position, which the analysis relies on. Values are narrowed
// to float here, so expected heights are compared as floats.
PointList sample(const signalmodel::Wave &w, int count)
{
    PointList pts;
    for (int i = 0; i < count; ++i)
        pts.append(Point(i, float(w.at(i))));
    return pts;
}

QList<int> indexList(const PointList &pts)
{
    QList<int> out;
    for (const Point &p : pts)
        out.append(p.first);
    return out;
}

// Builds an arithmetic series of indexes: every(125, 100, 8) gives 125, 225, ..., 825.
QList<int> every(int from, int step, int count)
{
    QList<int> out;
    for (int k = 0; k < count; ++k)
        out.append(from + k * step);
    return out;
}

// Triangle wave of period 100 points starting upwards at 0: corners at 25, 75, 125, ...
signalmodel::Wave period100(double height)
{
    return signalmodel::triangle(0, 50, 40, [height](int) { return height; });
}

} // namespace

class TestSampleAlgorithm : public QObject
{
    Q_OBJECT

    QStringList m_log;
    // One instance serves all the tests and is not rebuilt between them; init() replaces only its
    // log hook.
    SampleAlgorithm m_algo;

private slots:
    // QtTest calls this before each test function and each data row. Without the clear, a message
    // logged by an earlier row could satisfy a later contains() check.
    void init()
    {
        m_log.clear();
        m_algo.logFunc = [this](QString t) { m_log.append(t); };
    }

    void triangleWaveExtremes()
    {
        ChannelParam p;
        p.filterDataList = sample(period100(300.0), 1000);
        // The search may leave a peak whose valley has not been found; the sync has to follow,
        // since the amplitude step takes the four lists as matching sets.
        m_algo.findAllPeakValley(0, p.filterDataList, p);
        m_algo.syncPeakValley(p.peakList, p.zeroUpList, p.zeroDownList, p.valleyList);

        // No peak before position 75 or within the last 75 points: peaks 125..825, valleys 175..875.
        QCOMPARE(indexList(p.peakList), every(125, 100, 8));
        QCOMPARE(indexList(p.valleyList), every(175, 100, 8));
        // The last negative point before each peak, the first negative one after it.
        QCOMPARE(indexList(p.zeroUpList), every(99, 100, 8));
        QCOMPARE(indexList(p.zeroDownList), every(151, 100, 8));
        for (const Point &pt : p.peakList)
            QCOMPARE(pt.second, 300.0f);
        for (const Point &pt : p.valleyList)
            QCOMPARE(pt.second, -300.0f);
        // The wave moves 600 Pa in 50 points, 12 Pa per point, and crosses zero exactly at 100 and
        // 150. The nearest negative points, 99 and 151, therefore both hold -12.
        for (const Point &pt : p.zeroUpList + p.zeroDownList)
            QCOMPARE(pt.second, -12.0f);

        const PointList ampli = m_algo.findAllAmplitude(p.peakList, p.valleyList, p.zeroUpList, p.zeroDownList);
        // 16 alternating extremes enclose 15 half periods. Odd k is a fall, placed at the
        // zero-down point of its peak; even k is the rise after it, placed at the next zero-up
        // point: k=1 gives 151, k=2 gives 199, k=3 gives 251.
        QList<int> expected;
        for (int k = 1; k < 16; ++k)
            expected.append(k % 2 ? 151 + 100 * ((k - 1) / 2) : 99 + 100 * (k / 2));
        QCOMPARE(indexList(ampli), expected);
        for (const Point &pt : ampli)
            QCOMPARE(pt.second, 600.0f);
        QVERIFY(m_log.contains("Peak Valley count:16;"));

        m_algo.calcStartPoint(p.filterDataList, p);
        QCOMPARE(p.startPoint, Point(875, -300.0f));
    }

    void extremesNeedMoreThan100Pa_data()
    {
        // The limit is exclusive: a wave of exactly +-100 Pa yields nothing, while half a pascal
        // more yields all 8 pairs.
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("peaks");
        QTest::newRow("exactly 100") << 100.0 << 0;
        QTest::newRow("100.5") << 100.5 << 8;
    }
    void extremesNeedMoreThan100Pa()
    {
        QFETCH(double, height);
        QFETCH(int, peaks);
        ChannelParam p;
        m_algo.findAllPeakValley(0, sample(period100(height), 1000), p);
        QCOMPARE(p.peakList.size(), peaks);
        QCOMPARE(p.valleyList.size(), peaks);
    }

    // Peaks 76 points apart, each 38 after its valley: the closest the search accepts.
    void closestExtremes()
    {
        // Corners fall at 19, 57, 95, 133 and so on. The peak at 19 is too early to count, so the
        // series starts at 95; it ends at 855 because the next peak, 931, lies within the last 75
        // of 1000 points.
        ChannelParam p;
        m_algo.findAllPeakValley(0, sample(signalmodel::triangle(0, 38, 40, [](int) { return 300.0; }), 1000), p);
        QCOMPARE(indexList(p.peakList), every(95, 76, 11));
        QCOMPARE(indexList(p.valleyList), every(133, 76, 11));
    }

    // A later pass continues after the last valley and finds the following extremes once.
    void passesExtendTheLists()
    {
        const PointList all = sample(period100(300.0), 1000);
        ChannelParam p;
        // The same ChannelParam is kept through all the passes. Lengths cut the wave at awkward
        // places: 620 ends 95 points after the peak at 525 but only 45 after the valley at 575.
        // The sync must leave equal counts each time, and no extreme may be lost or listed twice
        // by the end.
        for (int n : {500, 620, 780, 1000}) {
            p.filterDataList = all.mid(0, n);
            m_algo.findAllPeakValley(0, p.filterDataList, p);
            m_algo.syncPeakValley(p.peakList, p.zeroUpList, p.zeroDownList, p.valleyList);
            QCOMPARE(p.peakList.size(), p.valleyList.size());
        }
        QCOMPARE(indexList(p.peakList), every(125, 100, 8));
        QCOMPARE(indexList(p.zeroUpList), every(99, 100, 8));
        QCOMPARE(indexList(p.zeroDownList), every(151, 100, 8));
    }

    void flatTopTakesItsFirstPoint()
    {
        // 0 up to 400 at 100, flat to 130, down to -400 at 230 and back up to 0 at 330.
        signalmodel::Wave w;
        w.corners = {{0, 0.0}, {100, 400.0}, {130, 400.0}, {230, -400.0}, {330, 0.0}};
        ChannelParam p;
        // The 31 points from 100 to 130 share the maximum, so the expected 100 shows that the
        // earliest of equal values wins.
        m_algo.findAllPeakValley(0, sample(w, 500), p);
        QCOMPARE(indexList(p.peakList), QList<int>{100});
        QCOMPARE(indexList(p.valleyList), QList<int>{230});
    }

    void syncDropsAPeakWithoutItsValley()
    {
        // The only valley, 200, closes the peak at 100. Nothing follows the peak at 300, so it
        // goes together with its zero points 280 and 320; trimming the peak list alone would shift
        // the pairing.
        PointList peaks{{100, 1}, {300, 1}}, ups{{80, -1}, {280, -1}}, downs{{120, -1}, {320, -1}}, valleys{{200, -1}};
        m_algo.syncPeakValley(peaks, ups, downs, valleys);
        QCOMPARE(indexList(peaks), QList<int>{100});
        QCOMPARE(indexList(ups), QList<int>{80});
        QCOMPARE(indexList(downs), QList<int>{120});
        QCOMPARE(indexList(valleys), QList<int>{200});
    }

    void channelStop_data()
    {
        QTest::addColumn<int>("calmPoints"); // points after the last valley
        QTest::addColumn<double>("spike");   // one value 100 points after the valley (0 = none)
        QTest::addColumn<double>("ripple");  // every second calm point takes this value
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("stopIndex"); // -1: the last valley
        // The spike rows use 300 calm points, far fewer than the 1001 that stillness needs, so
        // only the spike can cause the stop. It sits at 875 + 100 = 975, and either sign counts
        // once its size reaches 1500.
        QTest::newRow("1500 stops") << 300 << 1500.0 << 0.0 << true << 975;
        QTest::newRow("-1500 stops") << 300 << -1500.0 << 0.0 << true << 975;
        QTest::newRow("1499.9 does not") << 300 << 1499.9 << 0.0 << false << 0;
        QTest::newRow("1000 calm points") << 1000 << 0.0 << 0.0 << false << 0;
        // A stop through stillness is dated back to the last valley, not to the point where the
        // calm was confirmed.
        QTest::newRow("1001 calm points") << 1001 << 0.0 << 0.0 << true << -1;
        QTest::newRow("calm but spread 120") << 1001 << 0.0 << 120.0 << false << 0;
        QTest::newRow("calm with spread 99") << 1001 << 0.0 << 99.0 << true << -1;
        QTest::newRow("between 150 and 1500 is neither") << 1200 << 0.0 << 800.0 << false << 0;
    }
    void channelStop()
    {
        QFETCH(int, calmPoints);
        QFETCH(double, spike);
        QFETCH(double, ripple);
        QFETCH(bool, stopped);
        QFETCH(int, stopIndex);
        // The period-100 wave up to its valley at 875, then the calm part.
        PointList pts = sample(period100(300.0), 876);
        // Numbering goes on from 875 without a gap, so index and list position stay equal. Odd
        // points are 0 and even ones take the ripple, which makes the ripple value the spread of
        // the calm part.
        for (int k = 1; k <= calmPoints; ++k) {
            float v = (k % 2 == 0) ? float(ripple) : 0.0f;
            if (k == 100 && spike != 0.0)
                v = float(spike);
            pts.append(Point(875 + k, v));
        }
        ChannelParam p;
        p.filterDataList = pts;
        p.valleyList = {{775, -300.0f}, {875, -300.0f}};
        m_algo.isChannelStop(0, p);
        QCOMPARE(p.bIsChannelStop, stopped);
        if (stopped)
            QCOMPARE(p.stopPoint.first, stopIndex < 0 ? 875 : stopIndex);
        if (ripple == 120.0) {
            // The failed stillness check starts counting afresh.
            QCOMPARE(p.stopPreCount, 0);
            QVERIFY(m_log.contains("ch0;chkPreMin:0;chkPreMax:120"));
        }
    }

    void calmWithoutValleyStopsAtTheOrigin()
    {
        ChannelParam p;
        // 1001 points is the smallest calm stretch that stops a channel; with an empty valley list
        // there is no valley to date it back to.
        for (int i = 0; i < 1001; ++i)
            p.filterDataList.append(Point(i, 0.0f));
        m_algo.isChannelStop(3, p);
        QVERIFY(p.bIsChannelStop);
        QCOMPARE(p.stopPoint, Point(0, 0.0f));
        QVERIFY(m_log.contains("ch3 bIsChannelStop true"));
    }

    void smoothing()
    {
        // Each value becomes the mean of itself and its direct neighbours, with two values at the
        // ends: (3+6)/2 = 4.5, (3+6+9)/3 = 6, (6+9+3)/3 = 6, (9+3)/2 = 6. The means use the
        // unsmoothed values; reusing the new 4.5 would make the second one 6.5. Indexes stay as
        // they are.
        PointList a{{1, 3}, {2, 6}, {3, 9}, {4, 3}};
        m_algo.getAmpliAvg(a);
        QCOMPARE(a, (PointList{{1, 4.5f}, {2, 6}, {3, 6}, {4, 6}}));
        PointList one{{7, 5}};
        m_algo.getAmpliAvg(one);
        QCOMPARE(one, (PointList{{7, 5}}));
    }

    void baseline_data()
    {
        QTest::addColumn<QList<double>>("ampli");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("avg");
        QTest::addColumn<int>("pos");
        QTest::newRow("flat") << QList<double>{600, 600, 600, 650, 700} << true << 600.0 << 0;
        // The window 650, 600, 600 still varies by more than 2.5%, so the first steady window
        // starts at position 2.
        QTest::newRow("settles at window 2") << QList<double>{800, 650, 600, 600, 600, 600} << true << 600.0 << 2;
        QTest::newRow("settles at the last window")
            << QList<double>{900, 700, 640, 500, 500, 500} << true << 500.0 << 3;
        // The steady 700s are not accepted because they come after a lower window. The result
        // falls back to the window with the smallest mean, (500+600+700)/3 = 600 at position 0.
        QTest::newRow("rising: none") << QList<double>{500, 600, 700, 700, 700, 700} << false << 600.0 << 0;
        // With fewer values than the window of 3, the mean of those present is expected:
        // (500+700)/2 = 600.
        QTest::newRow("two only") << QList<double>{500, 700} << false << 600.0 << 0;
    }
    void baseline()
    {
        QFETCH(QList<double>, ampli);
        QFETCH(bool, found);
        QFETCH(double, avg);
        QFETCH(int, pos);
        PointList a;
        for (int i = 0; i < ampli.size(); ++i)
            a.append(Point(100 * i, float(ampli.at(i))));
        // Starting at -1 shows that both outputs are written even when no baseline is found.
        double outAvg = -1;
        int outPos = -1;
        QCOMPARE(m_algo.findCVLessThan2_5(a.size(), a, 3, outAvg, outPos), found);
        QCOMPARE(outPos, pos);
        QVERIFY2(qFuzzyCompare(outAvg, avg), qPrintable(QString::number(outAvg)));
        QVERIFY(m_log.contains(found ? "find cv < 2.5%" : "find min pos"));
    }

    void startPoint_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("valley"); // -1: none
        QTest::addColumn<int>("expected");
        // With 1300 points the valley at 875 is 425 back from the end and is still used. One point
        // more and the start becomes 75 before the end: 1301 - 75 = 1226. Without a valley the
        // same fallback applies, held at 0 for short lists.
        QTest::newRow("valley within 425") << 1300 << 875 << 875;
        QTest::newRow("valley further back") << 1301 << 875 << 1226;
        QTest::newRow("no valley, short") << 60 << -1 << 0;
        QTest::newRow("no valley, long") << 600 << -1 << 525;
        QTest::newRow("empty") << 0 << -1 << 0;
    }
    void startPoint()
    {
        QFETCH(int, count);
        QFETCH(int, valley);
        QFETCH(int, expected);
        PointList pts;
        for (int i = 0; i < count; ++i)
            pts.append(Point(i, 1.0f));
        ChannelParam p;
        if (valley >= 0)
            p.valleyList.append(Point(valley, -300.0f));
        m_algo.calcStartPoint(pts, p);
        QCOMPARE(p.startPoint.first, expected);
    }

    void allChannelsEnded()
    {
        QList<ChannelParam> list{ChannelParam(), ChannelParam(), ChannelParam(), ChannelParam()};
        // Only the first given number of channels is looked at, so a count of 0 is trivially true,
        // and two ended channels satisfy a count of 2 but not 4.
        QVERIFY(m_algo.isAllChEnd(0, list));
        QVERIFY(!m_algo.isAllChEnd(2, list));
        list[0].bIsEnd = list[1].bIsEnd = true;
        QVERIFY(m_algo.isAllChEnd(2, list));
        QVERIFY(!m_algo.isAllChEnd(4, list));
    }

    // The analysis reads a point's index as its list position: a lost record is filled in.
    void gapsAreFilled_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("dropped");
        QTest::newRow("in order") << QList<int>{0, 1, 2, 3} << 4 << 0;
        QTest::newRow("one lost") << QList<int>{0, 1, 3, 4} << 5 << 0;
        QTest::newRow("three lost") << QList<int>{0, 1, 5} << 6 << 0;
        // Nothing precedes the first record to draw a line from, so positions 0 to 2 take its
        // value, 30.
        QTest::newRow("first above 0") << QList<int>{3, 4} << 5 << 0;
        QTest::newRow("repeated") << QList<int>{0, 1, 1, 2} << 3 << 1;
        // The late 0 is refused without disturbing the list, and 3 is then appended as usual.
        QTest::newRow("backwards") << QList<int>{0, 1, 2, 0, 3} << 4 << 1;
    }
    void gapsAreFilled()
    {
        QFETCH(QList<int>, sent);
        QFETCH(int, size);
        QFETCH(int, dropped);
        QList<QList<ChannelRawData>> lists{{}, {}};
        int refused = 0;
        for (int idx : sent) {
            // The value is ten times the index, so a gap filled by linear interpolation must also
            // read 10 * i: after 1 and 5, points 2, 3 and 4 become 20, 30 and 40.
            if (!m_algo.addChannelMapData(1, lists, Point(idx, float(10 * idx))))
                ++refused;
        }
        QCOMPARE(refused, dropped);
        QCOMPARE(lists.at(1).size(), size);
        QVERIFY(lists.at(0).isEmpty());
        for (int i = 0; i < lists.at(1).size(); ++i) {
            QCOMPARE(lists.at(1).at(i).first, i);
            if (i >= sent.first())
                QCOMPARE(lists.at(1).at(i).second, float(10 * i)); // on the line between neighbours
            else
                QCOMPARE(lists.at(1).at(i).second, float(10 * sent.first()));
        }
        // A gap message is expected exactly when the list holds more points than were accepted,
        // that is, when some were filled in.
        QCOMPARE(m_log.filter("sample gap").isEmpty(), size == sent.size() - dropped);
        // There are only two lists, so channel 2 is out of range and must be refused.
        QVERIFY(!m_algo.addChannelMapData(2, lists, Point(0, 0.0f)));
    }

    void zeroCrossingSearchesStayInTheList()
    {
        const PointList pts = sample(period100(300.0), 200);
        // The list covers 0 to 199, so 200 is the first start position past its end.
        QCOMPARE(m_algo.findZeroUp(pts, Point(200, 0), Point(0, 0)), Point(0, 0.0f));
        QCOMPARE(m_algo.findZeroUp(pts, Point(5000, 0), Point(0, 0)), Point(0, 0.0f));
        QCOMPARE(m_algo.findZeroUp(pts, Point(-1, 0), Point(0, 0)), Point(0, 0.0f));
        QCOMPARE(m_algo.findZeroDown(pts, Point(5000, 0), Point(0, 0)), Point(0, 0.0f));
        QCOMPARE(m_algo.findPeak(PointList(), Point(0, 0), Point(0, 0)), Point(0, 0.0f));
        // The valley at 75 has only 74 points after it in this shortened list, and none is
        // reported.
        QCOMPARE(m_algo.findValley(pts.mid(0, 150), Point(0, 0), Point(0, 0)), Point(0, 0.0f));
    }

    void halfPeriodCount()
    {
        // Two peaks and two valleys in turn are four extremes, which enclose three half periods.
        QCOMPARE(m_algo.getPeridCount(PointList{{1, 1}, {2, 1}}, PointList{{1, 1}, {2, 1}}), 3);
        QCOMPARE(m_algo.getPeridCount(PointList{{1, 1}, {2, 1}}, PointList{{1, 1}}), 4);
    }
};

MV410_TEST_GUILESS_MAIN(TestSampleAlgorithm)
#include "tst_samplealgorithm.moc"
