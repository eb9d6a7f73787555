// The analysis pass of a channel and its clotting-time computation.
#include "Analyse/Sample/AlgorithmFunction.h"
#include "Analyse/Sample/SampleAlgoThread.h"

#include <algorithm>
#include <cmath>

namespace {

// Points needed beyond the start point before a channel gets an analysis pass.
constexpr int kPassPoints = 500;
// How far the clotting point may lie from the jump point (9 s).
constexpr double kMaxFromJump = 450.0;

// Ratio of an amplitude to the integer baseline, divided in single precision.
double ratio(const QList<QPair<int, float>> &ampli, int k, int avg)
{
    // Threshold tests depend on this rounding, so a change to double division could move a
    // borderline jump. avg must not be 0, which calcPerid ensures by requiring a baseline of at
    // least 1.0.
    return double(ampli.at(k).second / float(avg));
}

} // namespace

SampleAlgoThread::SampleAlgoThread(QObject *parent) : QThread(parent) {}

void SampleAlgoThread::log(const QString &text)
{
    if (m_pAlgoApi)
        m_pAlgoApi->algoLog(text);
}

// Works on a copy of each channel record and stores it back once the whole pass is done. The
// points list belongs to the caller and must be the same one for all records of a run, since it
// holds the history.
int SampleAlgoThread::analyseRecord(const SampleRawData &record, QList<QList<ChannelRawData>> &points)
{
    if (m_chCount <= 0 || record.pressureList.size() < m_chCount)
        return 0;
    if (record.pressureList.first().first <= kFirstSampleIndex - 1)
        return 0;
    while (points.size() < m_chCount)
        points.append(QList<ChannelRawData>());

    int passes = 0;
    for (int i = 0; i < m_chCount; ++i) {
        const QPair<int, double> &pair = record.pressureList.at(i);
        // Index 10250 becomes point 250. The point is added before the checks below, so ended
        // channels go on collecting points too.
        m_sampleAlgorithm.addChannelMapData(i, points,
                                            QPair<int, float>(pair.first - kFirstSampleIndex, float(pair.second)));
        if (i >= m_chParamList.size())
            continue;
        ChannelParam copy = m_chParamList.at(i);
        if (copy.bIsEnd)
            continue;
        const int count = points.at(i).size();
        // With a start point at 300 the first pass needs 800 points; after that each record
        // triggers another pass while the distance holds.
        if (count - copy.startPoint.first < kPassPoints)
            continue;
        log(QString("calc ch%1 data size:%2 start:%3").arg(i).arg(count).arg(copy.startPoint.first));
        m_sampleAlgorithm.pairMedianFilter(i, copy.startPoint.first, points, copy.filterDataList);
        log(QString("ch%1 filterDataList size:%2").arg(i).arg(copy.filterDataList.size()));
        // Comes before calcPerid, because bIsChannelStop selects the rules used there.
        m_sampleAlgorithm.isChannelStop(i, copy);
        m_sampleAlgorithm.findAllPeakValley(i, copy.filterDataList, copy);
        m_sampleAlgorithm.syncPeakValley(copy.peakList, copy.zeroUpList, copy.zeroDownList, copy.valleyList);
        m_sampleAlgorithm.calcStartPoint(copy.filterDataList, copy);
        calcPerid(copy.bIsChannelStop ? ALGO_STOP : ALGO_WAVE, i, copy);
        m_chParamList[i] = copy;
        ++passes;
    }
    return passes;
}

// Searches the amplitudes for the jump above the early baseline, fits a curve around it and takes
// the point where the curve reaches thResult. ALGO_WAVE may return with the channel still open, to
// be tried again with more data; ALGO_STOP always ends it, since no further data is expected.
void SampleAlgoThread::calcPerid(ALGO_TYPE type, int ch, ChannelParam &p)
{
    if (p.bIsEnd)
        return;
    log(QString("ch%1 calcPerid algo_type:%2").arg(ch).arg(int(type)));

    QList<QPair<int, float>> amp =
        m_sampleAlgorithm.findAllAmplitude(p.peakList, p.valleyList, p.zeroUpList, p.zeroDownList);
    m_sampleAlgorithm.getAmpliAvg(amp);
    p.ampliList = amp;
    const int n = amp.size();
    log(QString("ch%1 perid:%2").arg(ch).arg(n));

    if (type == ALGO_WAVE && n <= 4)
        return;
    // Two amplitudes or fewer allow no baseline search, so the stop point itself serves as the
    // clotting point if the channel was found stopped; otherwise the channel fails with code 2.
    if (type == ALGO_STOP && n <= 2) {
        if (p.bIsChannelStop)
            resultEnd(ch, p.stopPoint.first, p);
        else
            resultError(ch, 2, p);
        return;
    }

    double preAvg = 0.0;
    int preL = 0;
    m_sampleAlgorithm.findCVLessThan2_5(n, amp, 3, preAvg, preL);
    log(QString("ch%1 pre_avg:%2").arg(ch).arg(preAvg));
    log(QString("ch%1 pre_L:%2").arg(ch).arg(preL));
    const double thValue = type == ALGO_WAVE ? p.thValue : p.thValueStop;
    log(QString("ch%1 th_value:%2").arg(ch).arg(thValue));

    int preR = 0;
    // Written as a negation so that a NaN baseline is caught as well, before it is converted to
    // int.
    if (!(preAvg >= 1.0)) {
        // The integer baseline would be 0 and every ratio infinite: there is no jump to find.
        log(QString("ch%1 no baseline").arg(ch));
    } else {
        // Two searches with different thresholds: the first finds an amplitude clearly above the
        // baseline, the second moves from there to the jump itself.
        const int tempPreR = getJumpPointFlag(type, amp, int(preAvg), preL, thValue);
        log(QString("ch%1 temp_pre_R:%2").arg(ch).arg(tempPreR));
        log(QString("ch%1 th_jump_ch:%2").arg(ch).arg(tempPreR));
        preR = getJumpPoint(type, amp, int(preAvg), tempPreR, p.thJumpCh + 1.0);
        log(QString("ch%1 pre_R:%2").arg(ch).arg(preR));
    }
    // Index 0 means no jump was found. When stopping, the last valley then stands in for the
    // clotting point, or 0.0 if there is none.
    if (preR <= 0 || preR >= n) {
        if (type == ALGO_STOP)
            resultEnd(ch, p.valleyList.isEmpty() ? 0.0 : double(p.valleyList.last().first), p);
        return;
    }

    // fitEnd is exclusive. The range contains preR and stays inside the list, so it has at least 1
    // and at most 13 points.
    const int fitEnd = getFitEnd(amp, preR);
    log(QString("ch%1 pre_fit_end:%2").arg(ch).arg(fitEnd));
    const int fitStart = getFitStart(amp, preR);
    log(QString("ch%1 pre_fit_start:%2").arg(ch).arg(fitStart));

    QList<double> xs;
    QList<double> ys;
    for (int i = fitStart; i < fitEnd; ++i) {
        xs.append(double(amp.at(i).first));
        // Uses the untruncated baseline, unlike the jump search: with preAvg 10.8 an amplitude of
        // 16.2 gives 0.5 here, but a ratio of 1.62 there.
        ys.append(amp.at(i).second / preAvg - 1.0);
        log(QString("xList:%1 yList:%2").arg(xs.last()).arg(ys.last()));
    }

    AlgorithmFunction fitting;
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double R2 = 0.0;
    const int d = fitEnd - fitStart;
    int fitType = 0;
    // Four or more points get a quadratic, two or three a straight line, and a single point cannot
    // be fitted at all.
    if (d > 3) {
        fitting.QuadraticFitting(xs, ys, A, B, C, R2);
        fitType = 2;
    } else if (d >= 2) {
        fitting.LinearFitting(xs, ys, B, C, R2);
        fitType = 1;
    }
    log(QString("Fit type:%1 A:%2 B:%3 C:%4 R2:%5").arg(fitType).arg(A).arg(B).arg(C).arg(R2));

    const double xR = amp.at(preR).first;
    const double th = p.thResult;
    double x = 0.0;
    if (fitType == 2) {
        // A negative discriminant means the parabola never reaches th. In that case, or if the
        // root lies more than 450 points from the jump, the straight line below replaces it.
        const double disc = B * B - 4.0 * A * (C - th);
        if (disc >= 0) {
            log(QString("ch%1 fitValue:%2").arg(ch).arg(disc));
            // The root (sqrt(disc) - B) / 2A in a form without cancellation, sound also for A near 0.
            x = 2.0 * (th - C) / (B + std::sqrt(disc));
            if (xR - kMaxFromJump <= x && x <= xR + kMaxFromJump) {
                resultEnd(ch, x, p);
                log(QString("ch%1 x_result:%2").arg(ch).arg(x));
                return;
            }
        }
        fitting.LinearFitting(xs, ys, B, C, R2);
        fitType = 1;
    }
    if (fitType == 1) {
        // A flat line with B equal to 0 gives infinity or NaN; the limits below catch the first,
        // the isnan test the second.
        x = (th - C) / B;
    } else {
        x = double(float(fitStart) * amp.at(fitStart).second) / preAvg / (th + 1.0);
        if (x < xR - kMaxFromJump)
            x = xR - kMaxFromJump;
        else if (x > xR + kMaxFromJump)
            x = xR + kMaxFromJump;
    }

    log(QString("ch%1 x_result:%2").arg(ch).arg(x));
    const QPair<int, float> s = amp.at(fitStart);
    const QPair<int, float> e = amp.at(fitEnd - 1);
    const double rs = s.second / preAvg;
    const double re = e.second / preAvg;
    // The limits start at 450 points either side of the jump. If the first fitted point already
    // lies above th, a line from the origin through it sets a tighter lower limit: s.first 1000,
    // rs 1.5 and th 0.25 give 500. The last point does the same for the upper limit when it lies
    // below th.
    double lower = xR - kMaxFromJump;
    if (rs > th + 1.0)
        lower = std::max(s.first * th / (rs - 1.0), xR - kMaxFromJump);
    double upper = xR + kMaxFromJump;
    if (re < th + 1.0)
        upper = std::min(e.first * th / (re - 1.0), xR + kMaxFromJump);
    if (x < lower)
        x = lower;
    if (x > upper)
        x = upper;
    // After the clamping this is true only for NaN or when the upper limit lies below the lower
    // one.
    if (x < lower || x > upper || std::isnan(x))
        resultError(ch, 3, p);
    else
        resultEnd(ch, x, p);
}

// Returns the first index from start whose ratio reaches th + 1, or 0 for none. A wave needs
// confirmation by the next amplitude, which must also reach the level and keep 90 % of the current
// one; the search therefore ends at n - 2. When stopping, one hit is enough, up to the last
// amplitude.
int SampleAlgoThread::getJumpPointFlag(ALGO_TYPE type, QList<QPair<int, float>> ampli, int avg, int start, double th)
{
    log(QString("getJumpPointFlag avg:%1 start:%2").arg(avg).arg(start));
    const int n = ampli.size();
    const double level = th + 1.0;
    const int last = type == ALGO_STOP ? n - 1 : n - 2;
    for (int k = std::max(start, 0); k <= last; ++k) {
        bool hit = ratio(ampli, k, avg) >= level;
        if (hit && type == ALGO_WAVE)
            hit =
                ratio(ampli, k + 1, avg) >= level && double(ampli.at(k + 1).second) >= 0.9 * double(ampli.at(k).second);
        if (hit) {
            log(QString("ampliList.at(%1).second:%2").arg(k).arg(ampli.at(k).second));
            return k;
        }
    }
    return 0;
}

// For a wave it walks back from start to where the ratio first rises to the level: ratios 1.0,
// 1.1, 1.3, 1.6 with level 1.2 and start 3 give 2. Two neighbours below the level end the walk and
// start is kept. When stopping it searches forward instead. A start of 0 passes through as the
// mark for no jump.
int SampleAlgoThread::getJumpPoint(ALGO_TYPE type, QList<QPair<int, float>> ampli, int avg, int start, double level)
{
    log(QString("getJumpPoint avg:%1 start:%2").arg(avg).arg(start));
    if (start <= 0)
        return start;
    const int n = ampli.size();
    if (start >= n)
        return start;
    const auto logAt = [&](int k) { log(QString("ampliList.at(%1).second:%2").arg(k).arg(ampli.at(k).second)); };

    if (type == ALGO_WAVE) {
        for (int k = start; k >= 1; --k) {
            const bool here = ratio(ampli, k, avg) >= level;
            const bool before = ratio(ampli, k - 1, avg) >= level;
            if (here && !before) {
                logAt(k - 1);
                logAt(k);
                return k;
            }
            if (!here && !before) {
                logAt(k - 1);
                return start;
            }
        }
        return start;
    }

    if (ratio(ampli, start, avg) >= level)
        return start;
    for (int k = start + 1; k < n; ++k) {
        if (ratio(ampli, k, avg) >= level) {
            log(QString("find point ampliList.at(%1).second:%2").arg(k).arg(ampli.at(k).second));
            return k;
        }
    }
    // Nothing reached the level, so the largest amplitude from start on is taken, the later one
    // among equals.
    int maxPos = start;
    for (int k = start; k < n; ++k) {
        if (ampli.at(k).second >= ampli.at(maxPos).second)
            maxPos = k;
    }
    return maxPos;
}

// Goes back at most 4 amplitudes from preR while they keep falling by more than 0.001. With 10,
// 10, 12, 15 and preR 3 the result is 1, the last point before the rise.
int SampleAlgoThread::getFitStart(QList<QPair<int, float>> ampli, int preR)
{
    const int lo = std::max(preR - 4, 0);
    log(QString("getFitStart start:%1;end:%2").arg(preR).arg(lo));
    if (preR >= ampli.size())
        return lo;
    for (int k = preR; k - 1 >= lo; --k) {
        const float step = ampli.at(k - 1).second - ampli.at(k).second;
        if (step >= -0.001) {
            log(QString("ampliList.at(%1).second:%2").arg(k - 1).arg(ampli.at(k - 1).second));
            log(QString("ampliList.at(%1).second:%2").arg(k).arg(ampli.at(k).second));
            return k;
        }
    }
    return lo;
}

// Goes forward while the amplitudes keep rising by more than 0.001, up to index preR + 8, and
// returns the index after the last point to use. With 15, 18, 18 at indexes 3 to 5 and preR 3 the
// result is 5, so the peak at 4 is still included.
int SampleAlgoThread::getFitEnd(QList<QPair<int, float>> ampli, int preR)
{
    const int end = std::min(int(ampli.size()), preR + 9);
    log(QString("getFitEnd start:%1;end:%2").arg(preR).arg(end));
    if (preR + 1 >= end)
        return preR + 1;
    for (int k = std::max(preR, 0); k + 1 < end; ++k) {
        const float step = ampli.at(k + 1).second - ampli.at(k).second;
        if (step <= 0.001) {
            log(QString("ampliList.at(%1).second:%2").arg(k).arg(ampli.at(k).second));
            log(QString("ampliList.at(%1).second:%2").arg(k + 1).arg(ampli.at(k + 1).second));
            return k + 1;
        }
    }
    return end;
}

// An ended channel is left as it is, so its first outcome stands and the board is not told twice.
void SampleAlgoThread::resultEnd(int ch, double x, ChannelParam &p)
{
    if (p.bIsEnd)
        return;
    log(QString("resultEnd ch%1 x_result:%2").arg(ch).arg(x));
    if (!p.zeroUpList.isEmpty()) {
        const int z = p.zeroUpList.first().first;
        log(QString("ch%1 zeroUp at0:%2").arg(ch).arg(z));
        x -= z;
    }
    // At 50 points per second the added 100 points are the 2 s: x 1200 with the first crossing at
    // 200 gives 1100 / 50 = 22 s.
    const double time = (x + 100.0) / kPointsPerSecond;
    log(QString("ch%1 time_result:%2").arg(ch).arg(time));
    p.bIsEnd = true;
    p.timeResult = time;
    p.chErrCode = 0;
    if (m_pAlgoApi)
        m_pAlgoApi->stopTestChannel(ch);
}

// The -1.0 set here is what fibTTResult recognises as a missing time.
void SampleAlgoThread::resultError(int ch, int code, ChannelParam &p)
{
    if (p.bIsEnd)
        return;
    log(QString("resultError ch%1 code:AE000%2").arg(ch).arg(code));
    p.chErrCode = code;
    p.timeResult = -1.0;
    p.bIsEnd = true;
    if (m_pAlgoApi)
        m_pAlgoApi->stopTestChannel(ch);
}
