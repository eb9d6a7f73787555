/*
 * Turns one channel's oscillating signal into extremes, zero crossings and swing sizes, and
 * decides where the signal has come to rest. Points enter through addChannelMapData, which keeps a
 * point's index equal to its list position; the searches rely on this, as they use an index found
 * earlier as a position. findAllPeakValley alternates between peak and valley and collects both in
 * a ChannelParam, whose last entries tell the next search where to go on. syncPeakValley trims
 * what follows the last valley, and the amplitude methods work on such lists.
 */
#include "Analyse/Sample/SampleAlgorithm.h"

#include "Analyse/Sample/AlgorithmFunction.h"

#include <algorithm>
#include <cmath>

namespace {

// The board's sample index is 16 bits wide: no real gap is longer than this.
constexpr int kMaxFilledGap = 65535;

// Extremes need this many points on either side (1.5 s).
constexpr int kWindow = 75;

bool hasEntry(const SampleAlgorithm::PointList &l, int pos)
{
    return pos >= 0 && pos < l.size();
}

} // namespace

bool pairFirstSort(const QPair<int, float> &a, const QPair<int, float> &b)
{
    return a.first < b.first;
}

// The same ascending order as pairSecondSort and pairMinSort: with it std::max_element finds the
// largest value and std::min_element the smallest.
bool pairMaxSort(const QPair<int, float> &a, const QPair<int, float> &b)
{
    return a.second < b.second;
}

bool pairSecondSort(const QPair<int, float> &a, const QPair<int, float> &b)
{
    return a.second < b.second;
}

bool pairMinSort(const QPair<int, float> &a, const QPair<int, float> &b)
{
    return a.second < b.second;
}

bool SampleAlgorithm::addChannelMapData(int ch, QList<QList<ChannelRawData>> &lists, QPair<int, float> pt)
{
    if (ch < 0 || ch >= lists.size()) {
        log(QString("ch%1 no point list, point %2 dropped").arg(ch).arg(pt.first));
        return false;
    }
    QList<ChannelRawData> &list = lists[ch];
    const int next = list.isEmpty() ? 0 : list.last().first + 1;
    // Both tests protect the rule index == position: a repeated or older index would break it, and
    // a jump above the limit is taken as a bad index instead of being filled with thousands of
    // points.
    if (pt.first < next || pt.first - next > kMaxFilledGap) {
        log(QString("ch%1 point index %2 does not follow %3, dropped").arg(ch).arg(pt.first).arg(next - 1));
        return false;
    }
    if (pt.first > next) {
        log(QString("ch%1 sample gap: %2 points missing before index %3, filled in")
                .arg(ch)
                .arg(pt.first - next)
                .arg(pt.first));
        // With no earlier point, from equals the new value, so the fill is a constant line.
        const float from = list.isEmpty() ? pt.second : list.last().second;
        const int before = next - 1;
        list.reserve(list.size() + pt.first - next + 1);
        // Last point (4, 10) and new point (7, 40) give next = 5 and before = 4: k = 5 gets 20, k
        // = 6 gets 30, and the new point itself is appended after the loop.
        for (int k = next; k < pt.first; ++k) {
            const float t = float(k - before) / float(pt.first - before);
            list.append(ChannelRawData(k, from + (pt.second - from) * t));
        }
    }
    list.append(pt);
    return true;
}

void SampleAlgorithm::pairMedianFilter(int ch, int start, QList<QList<ChannelRawData>> lists, PointList &out)
{
    Q_UNUSED(start)
    out = (ch >= 0 && ch < lists.size()) ? lists.at(ch) : PointList();
}

void SampleAlgorithm::getPrePeakValley(const ChannelParam &param, QPair<int, float> &prePeak,
                                       QPair<int, float> &preValley)
{
    // An empty list yields (0, 0), so the first search measures its distances from index 0.
    prePeak = param.peakList.isEmpty() ? QPair<int, float>(0, 0.0f) : param.peakList.last();
    preValley = param.valleyList.isEmpty() ? QPair<int, float>(0, 0.0f) : param.valleyList.last();
}

// Returns the first point after preValley that is above 100, far enough from the earlier extremes
// and not exceeded inside its window; (0, 0) when there is none. Since it needs 75 points after
// the candidate, a peak near the end of the data is found only once more points have arrived.
QPair<int, float> SampleAlgorithm::findPeak(const PointList &pts, QPair<int, float> prePeak,
                                            QPair<int, float> preValley)
{
    const int n = pts.size();
    // These bounds keep i - 75 and i + 75 inside the list, so the window below needs no checks; a
    // list of fewer than 151 points is never searched.
    for (int i = std::max(preValley.first - kWindow, kWindow); i <= n - kWindow - 1; ++i) {
        const QPair<int, float> &p = pts.at(i);
        if (p.first < preValley.first)
            continue;
        if (!(p.second > 100.0) || p.first <= 74)
            continue;
        // At least 75 after the last peak and 38 after the last valley. With a peak at 120 and a
        // valley at 200, the next peak can start at 238.
        if (p.first - prePeak.first <= 74 || double(p.first - preValley.first) < 37.5)
            continue;
        bool top = true;
        for (int k = i - kWindow; k < i + kWindow && top; ++k) {
            // Only a strictly higher point rules the candidate out, so on a flat top the first
            // point that passes is taken.
            if (pts.at(k).second > p.second)
                top = false;
        }
        if (top)
            return p;
    }
    return QPair<int, float>(0, 0.0f);
}

// The mirror of findPeak: below -100, at least 38 after the peak and 75 after the previous valley,
// with no lower point in the window.
QPair<int, float> SampleAlgorithm::findValley(const PointList &pts, QPair<int, float> prePeak,
                                              QPair<int, float> preValley)
{
    const int n = pts.size();
    for (int i = std::max(prePeak.first - kWindow, kWindow); i <= n - kWindow - 1; ++i) {
        const QPair<int, float> &p = pts.at(i);
        if (p.first < prePeak.first)
            continue;
        if (!(p.second < -100.0) || p.first <= 74)
            continue;
        if (double(p.first - prePeak.first) < 37.5 || p.first - preValley.first <= 74)
            continue;
        bool bottom = true;
        for (int k = i - kWindow; k < i + kWindow && bottom; ++k) {
            if (pts.at(k).second < p.second)
                bottom = false;
        }
        if (bottom)
            return p;
    }
    return QPair<int, float>(0, 0.0f);
}

// Walks back from the peak and returns the last point still below zero before the rise. It gives
// up with (0, 0) on reaching the previous valley or position 0, so neither of these is ever
// returned.
QPair<int, float> SampleAlgorithm::findZeroUp(const PointList &pts, QPair<int, float> prePeak,
                                              QPair<int, float> preValley)
{
    const int a = prePeak.first;
    if (a < 0 || a >= pts.size())
        return QPair<int, float>(0, 0.0f);
    for (int k = a; k >= 0; --k) {
        const QPair<int, float> &p = pts.at(k);
        if (p.first > a)
            continue;
        if (p.first <= preValley.first || k == 0)
            break;
        if (p.second < 0)
            return p;
    }
    return QPair<int, float>(0, 0.0f);
}

// Returns the first negative point from the peak onwards, however far away it is, or (0, 0) when
// the signal has not yet fallen below zero.
QPair<int, float> SampleAlgorithm::findZeroDown(const PointList &pts, QPair<int, float> prePeak,
                                                QPair<int, float> preValley)
{
    Q_UNUSED(preValley)
    const int a = prePeak.first;
    if (a < 0)
        return QPair<int, float>(0, 0.0f);
    for (int k = std::max(a - kWindow, 0); k < pts.size(); ++k) {
        const QPair<int, float> &p = pts.at(k);
        if (p.first >= a && p.second < 0)
            return p;
    }
    return QPair<int, float>(0, 0.0f);
}

// Continues from whatever param already holds, so a later call with a longer list adds to the
// earlier results. The previous extremes are read again after each append, because the crossing
// and valley searches must start from the peak just added.
void SampleAlgorithm::findAllPeakValley(int ch, PointList pts, ChannelParam &param)
{
    log(QString("ch%1 findAllPeakValley").arg(ch));
    QPair<int, float> prePeak;
    QPair<int, float> preValley;
    for (;;) {
        getPrePeakValley(param, prePeak, preValley);
        const QPair<int, float> peak = findPeak(pts, prePeak, preValley);
        // Not found is index 0, which is never above preValley.first, so this test also ends the
        // loop. Every full round adds a later valley.
        if (peak.first <= preValley.first)
            break;
        param.peakList.append(peak);

        getPrePeakValley(param, prePeak, preValley);
        const QPair<int, float> zu = findZeroUp(pts, prePeak, preValley);
        if (zu.first > preValley.first)
            param.zeroUpList.append(zu);

        getPrePeakValley(param, prePeak, preValley);
        const QPair<int, float> zd = findZeroDown(pts, prePeak, preValley);
        if (zd.first > preValley.first)
            param.zeroDownList.append(zd);

        getPrePeakValley(param, prePeak, preValley);
        const QPair<int, float> valley = findValley(pts, prePeak, preValley);
        // The peak added in this round stays without a valley; syncPeakValley can remove it and
        // its crossings.
        if (valley.first <= preValley.first)
            break;
        param.valleyList.append(valley);
    }
}

// Removes at most one trailing entry per list, which matches the single unfinished round
// findAllPeakValley can leave. With the last valley at 300, a peak at 380 and a zero-up at 340
// both go.
void SampleAlgorithm::syncPeakValley(PointList &peaks, PointList &zeroUps, PointList &zeroDowns, PointList &valleys)
{
    const int a = valleys.isEmpty() ? 0 : valleys.last().first;
    for (PointList *l : {&peaks, &zeroUps, &zeroDowns}) {
        if (!l->isEmpty() && l->last().first > a)
            l->removeLast();
    }
}

void SampleAlgorithm::calcStartPoint(PointList pts, ChannelParam &param)
{
    const int n = pts.size();
    const QPair<int, float> v = param.valleyList.isEmpty() ? QPair<int, float>(0, 0.0f) : param.valleyList.last();
    // A recent valley is the start point; otherwise it lies 75 points before the end. With 800
    // points and a valley at 500 the valley is used (300 <= 425); with 1000 points it is point
    // 925.
    if (n - v.first <= 425)
        param.startPoint = v;
    else if (n > kWindow)
        param.startPoint = pts.at(n - kWindow);
    else if (n > 0)
        param.startPoint = pts.last();
    else
        param.startPoint = QPair<int, float>(0, 0.0f);
}

// Gives one entry per pair of neighbouring extremes: the index of the crossing between them and
// the size of the swing, so a peak of 500 followed by a valley of -400 gives 900. Relies on
// extremes that alternate and begin with a peak.
SampleAlgorithm::PointList SampleAlgorithm::findAllAmplitude(PointList peaks, PointList valleys, PointList zeroUps,
                                                             PointList zeroDowns)
{
    PointList merged = peaks + valleys;
    std::stable_sort(merged.begin(), merged.end(), pairFirstSort);
    const int m = merged.size();
    log(QString("Peak Valley count:%1;").arg(m));
    PointList out;
    for (int k = 1; k < m; ++k) {
        const PointList &crossings = (k % 2 == 1) ? zeroDowns : zeroUps;
        // Odd k is a fall and even k a rise: k = 1 uses zeroDowns[0], k = 2 zeroUps[1], k = 3
        // zeroDowns[1]. zeroUps[0] lies before the first peak and belongs to no pair.
        const int pos = (k % 2 == 1) ? (k - 1) / 2 : k / 2;
        if (!hasEntry(crossings, pos))
            break;
        const float size = std::fabs(merged.at(k).second - merged.at(k - 1).second);
        out.append(QPair<int, float>(crossings.at(pos).first, size));
    }
    return out;
}

void SampleAlgorithm::getAmpliAvg(PointList &ampli)
{
    // The averages read from this copy; reading ampli itself would mix already smoothed neighbours
    // into later entries.
    const PointList orig = ampli;
    const int m = orig.size();
    for (int i = 0; i < m; ++i) {
        int from = i - 1;
        int to = i + 1;
        if (i == 0) {
            from = 0;
            to = 1;
        } else if (i == m - 1) {
            from = m - 2;
            to = m - 1;
        }
        QList<double> values;
        // Of four entries, the first averages 0 and 1, the second 0 to 2, the last 2 and 3. The
        // clamping lets a single entry average just itself.
        for (int k = std::max(from, 0); k <= std::min(to, m - 1); ++k)
            values.append(orig.at(k).second);
        ampli[i].second = float(AlgorithmFunction::getAvg(values));
    }
}

// k alternating extremes enclose k - 1 half periods: sizes 3 and 3 give 5. For unequal sizes only
// a counts, so 2 and 3 give 4 and the order of the arguments matters. Two empty lists give -1.
int SampleAlgorithm::getPeridCount(PointList a, PointList b)
{
    if (b.size() == a.size())
        return 2 * a.size() - 1;
    return 2 * a.size();
}

// Slides a window of w amplitudes over at most the first six and accepts the first one that is
// steady and whose mean does not exceed that of the first window. Otherwise avg is the first
// window's mean, pos is 0 and the result is false.
bool SampleAlgorithm::findCVLessThan2_5(int n, PointList ampli, int w, double &avg, int &pos)
{
    const int limit = std::min(std::min(n, 6), ampli.size());
    QList<double> first;
    for (int i = 0; i < w && i < ampli.size(); ++i)
        first.append(ampli.at(i).second);
    const double startAvg = AlgorithmFunction::getAvg(first);
    log(QString("start_avg:%1").arg(startAvg));
    for (int i = w - 1; i < limit; ++i) {
        QList<double> window;
        for (int k = i - w + 1; k <= i; ++k)
            window.append(ampli.at(k).second);
        double mean = 0.0;
        double cv = 0.0;
        AlgorithmFunction::getCV(window, mean, cv);
        log(QString("temp_cv:%1;temp_avg:%2").arg(cv).arg(mean));
        if (cv <= 0.025 && startAvg >= mean) {
            log("find cv < 2.5%");
            avg = mean;
            // For w = 3 this is the window's first entry: i = 3 covers entries 1 to 3 and gives 1.
            pos = i - 2;
            return true;
        }
    }
    log("find min pos");
    avg = startAvg;
    pos = 0;
    return false;
}

// Scans from the last valley for one of two endings: a value of 1500 or more in size stops at that
// very point, while a long calm stretch stops at the valley. If the points run out first, the
// counters and extremes stay in param.
void SampleAlgorithm::isChannelStop(int ch, ChannelParam &param)
{
    const QPair<int, float> s = param.valleyList.isEmpty() ? QPair<int, float>(0, 0.0f) : param.valleyList.last();
    log(QString("ch%1 isChannelStop start:%2").arg(ch).arg(s.first));
    const PointList &pts = param.filterDataList;
    if (s.first < 0 || s.first >= pts.size())
        return;
    for (int k = s.first; k < pts.size(); ++k) {
        const QPair<int, float> &p = pts.at(k);
        const double value = p.second;
        if (std::fabs(value) >= 1500.0) {
            log(QString("ch%1 >= 1500 bIsChannelStop true first:%2;second:%3").arg(ch).arg(p.first).arg(value));
            param.stopPoint = p;
            param.bIsChannelStop = true;
            return;
        }
        // Points above 150 in size are neither counted nor do they reset the count, so the calm
        // points need not be consecutive.
        if (std::fabs(value) > 150.0)
            continue;
        if (param.chkPreMin > value)
            param.chkPreMin = value;
        else if (value > param.chkPreMax)
            param.chkPreMax = value;
        // The old count is compared, so after a reset the check falls on the 1001st calm point.
        const int before = param.stopPreCount++;
        if (before < 1000)
            continue;
        log(QString("ch%1 stopPreCount:%2 first:%3;second:%4").arg(ch).arg(param.stopPreCount).arg(p.first).arg(value));
        param.stopPreCount = 0;
        if (param.chkPreMax - param.chkPreMin < 100.0) {
            log(QString("ch%1 bIsChannelStop true").arg(ch));
            param.stopPoint = s;
            param.bIsChannelStop = true;
            return;
        }
        log(QString("ch%1;chkPreMin:%2;chkPreMax:%3").arg(ch).arg(param.chkPreMin).arg(param.chkPreMax));
        // Restarting from 0 means the next range always includes zero: a signal resting at 120
        // spans 120 and does not pass as calm.
        param.chkPreMin = 0.0;
        param.chkPreMax = 0.0;
        param.stopPreCount = 0;
    }
}

bool SampleAlgorithm::isAllChEnd(int n, QList<ChannelParam> list)
{
    int count = 0;
    for (int i = 0; i < n && i < list.size(); ++i) {
        if (list.at(i).bIsEnd)
            ++count;
    }
    // An n above the list size can never be reached and gives false; n = 0 gives true.
    return count >= n;
}

void SampleAlgorithm::printfPairList(QString title, PointList pts)
{
    for (const QPair<int, float> &p : pts)
        log(QString("%1 first:%2;second:%3").arg(title).arg(p.first).arg(p.second));
}
