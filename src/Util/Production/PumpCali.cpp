/*
 * Tunes pumpT and pumpV for each channel until the mean period lies within 5 % of the channel's
 * target. startPumpCali sends the start settings, runs the measurement, and writes the final
 * parameters and fills the result only if no error text came back. caliPeriod judges the extremes
 * gathered for one channel and either ends that channel, lets fitPumpPeriod choose new settings,
 * or leaves the decision to a later window. The channel states in chParams belong to the single
 * instance, so two runs must not overlap.
 */
#include "Util/Production/PumpCali.h"

#include "Analyse/Sample/AlgorithmFunction.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

QList<double> valuesOf(const QList<QPair<int, float>> &list)
{
    QList<double> values;
    for (const auto &pt : list)
        values.append(double(pt.second));
    return values;
}

} // namespace

PumpCali *PumpCali::getInstance()
{
    static PumpCali instance;
    return &instance;
}

QString PumpCali::startPumpCali(IAlgorithmApi *host, PumpResultList &result)
{
    begin(host);
    init();
    const QString text = pumpCaliRunning();
    if (text.isEmpty()) {
        setAllChPumpParam();
        for (int ch = 0; ch < kChannels; ++ch) {
            const ChannelParam &p = chParams.at(ch);
            // Entries are appended in channel order, so an entry's index equals its channel only
            // if the caller passes an empty list.
            result.append({{p.pumpT, p.pumpV}, p.pumpCaliPeriod});
        }
    }
    return text;
}

void PumpCali::init()
{
    chParams.clear();
    for (int ch = 0; ch < kChannels; ++ch) {
        ChannelParam p = freshChannel(kStartT, kStartV);
        log(QStringLiteral("ch%1 pump_T:%2").arg(ch).arg(p.pumpT));
        log(QStringLiteral("ch%1 pump_V:%2").arg(ch).arg(p.pumpV));
        chParams.append(p);
        setPumpParam(ch, kStartT, kStartV);
        ProductionTiming::sleep(500);
    }
}

void PumpCali::setPumpParam(int ch, int T, int V)
{
    log(QStringLiteral("ch%1 set pump_T:%2").arg(ch).arg(T));
    log(QStringLiteral("ch%1 set pump_V:%2").arg(ch).arg(V));
    // Trial settings go out with false as the first argument, the final ones in setAllChPumpParam
    // with true.
    board()->setElecParamCmd(false, {{mcuParamId(McuPumpPeriod1, ch), T}, {mcuParamId(McuPumpStepWidth1, ch), V}});
}

QString PumpCali::pumpCaliRunning()
{
    const QString text = measure({QStringLiteral("pumpCaliRunning"), 60001, QStringLiteral("超时"), 10, true});
    // The stops and the report follow a failed measurement as well, so the board is told to stop
    // before any error is returned.
    board()->elecSampleStopCmd();
    ProductionTiming::sleep(500);
    board()->elecTestStopCmd(255);
    ProductionSampling::saveReport(QStringLiteral("PUMP_PERIOD_CALI_"), text.isEmpty());
    return text;
}

bool PumpCali::isPeriodEnough(int ch)
{
    return chParams.value(ch).valleyList.size() > 7;
}

// An empty text does not mean the channel is done: it is also returned for too few extremes or
// unsteady periods, and after an adjustment. Only bIsEnd marks success. p should be the entry of
// ch in chParams, because the count test reads chParams while the rest works on p.
QString PumpCali::caliPeriod(int ch, ChannelParam &p)
{
    if (!isPeriodEnough(ch))
        return QString();
    log(QStringLiteral("ch%1 caliPeriod").arg(ch));
    QString text;

    SampleAlgorithm::PointList ampli =
        algorithm.findAllAmplitude(p.peakList, p.valleyList, p.zeroUpList, p.zeroDownList);
    std::sort(ampli.begin(), ampli.end(), pairSecondSort);
    // Drops one value at each end so that a single outlier does not decide: eight amplitudes leave
    // six. Fewer than three leave none, which the test below catches. Taking first() as the
    // smallest and last() as the largest relies on pairSecondSort sorting upwards.
    ampli = ampli.mid(1, ampli.size() - 2);
    SampleAlgorithm::PointList peaks = p.peakList;
    std::sort(peaks.begin(), peaks.end(), pairSecondSort);
    SampleAlgorithm::PointList valleys = p.valleyList;
    std::sort(valleys.begin(), valleys.end(), pairSecondSort);
    valleys = valleys.mid(1, valleys.size() - 2);
    // Too few extremes for trimmed values: no decision this time.
    if (ampli.isEmpty() || peaks.size() < 3 || valleys.isEmpty()) {
        log(QStringLiteral("ch%1 too few extremes").arg(ch));
        clearChParam(ch, p);
        return text;
    }

    const float minAmpli = ampli.first().second;
    const float maxAmpli = ampli.last().second;
    log(QStringLiteral("ch%1 minAmpli:%2").arg(ch).arg(double(minAmpli)));
    log(QStringLiteral("ch%1 maxAmpli:%2").arg(ch).arg(double(maxAmpli)));
    const double avgPeak = AlgorithmFunction::getAvg(valuesOf(peaks.mid(1, peaks.size() - 2)));
    // Taken from the untrimmed list, so one peak above 1300 is enough to fail, although the
    // average leaves out both end values.
    const float maxPeak = peaks.last().second;
    log(QStringLiteral("ch%1 avgPeak:%2").arg(ch).arg(avgPeak));
    log(QStringLiteral("ch%1 maxPeak:%2").arg(ch).arg(double(maxPeak)));
    const double avgValley = std::fabs(AlgorithmFunction::getAvg(valuesOf(valleys)));
    // The valleys are trimmed already, so this is the size of the last one left. The sign is
    // dropped here and in the average, as the limit of 100 applies to the size.
    const float minValley = std::fabs(valleys.last().second);
    log(QStringLiteral("ch%1 avgValley:%2").arg(ch).arg(avgValley));
    log(QStringLiteral("ch%1 minValley:%2").arg(ch).arg(double(minValley)));

    const bool peaksHigh = avgPeak > 1300.0 || maxPeak > 1300.0f;
    // Values exactly on a limit pass. The order below sets which text wins: an amplitude of 550
    // together with a peak of 1400 reports the amplitude.
    if (minAmpli < 600.0f || peaksHigh || avgValley < 100.0 || minValley < 100.0f) {
        if (minAmpli < 600.0f)
            text = QStringLiteral("压力振幅偏小");
        else if (peaksHigh)
            text = QStringLiteral("泵输出值偏大");
        else
            text = QStringLiteral("泵输出值偏小");
        clearChParam(ch, p);
        return text;
    }

    float dif = 0.0f;
    const QList<float> periods = keptPeriods(ch, p.valleyList, dif);
    if (periods.isEmpty()) {
        clearChParam(ch, p);
        return text;
    }
    // A larger dif changes no setting; the window is discarded and the next one decides.
    if (double(dif) < 0.4) {
        const float avg = meanPeriod(ch, periods);
        const float t = getChTarget(ch);
        // For a target of 2.0, means from about 1.9 to 2.1 are accepted.
        if (0.95 * double(t) <= double(avg) && double(avg) <= 1.05 * double(t)) {
            log(QStringLiteral("ch%1 cali period end:%2").arg(ch).arg(double(avg)));
            p.pumpCaliPeriod = avg;
            p.pumpCaliCh = ch;
            p.bIsEnd = true;
        } else {
            fitPumpPeriod(ch, avg, p);
            setPumpParam(ch, p.pumpT, p.pumpV);
        }
    }
    clearChParam(ch, p);
    return text;
}

void PumpCali::fitPumpPeriod(int ch, float x, ChannelParam &p)
{
    log(QStringLiteral("ch%1 fitPumpPeriod curPeriod:%2").arg(ch).arg(double(x)));
    const float t = getChTarget(ch);
    const float g = std::fabs(1.0f - x / t);
    const bool far = double(g) > 0.2;
    if (x < t) {
        if (p.pumpT <= 39)
            p.pumpT += 2;
        if (far && p.pumpV > 2)
            p.pumpV -= 1;
    } else {
        if (p.pumpT > 15)
            p.pumpT -= 2;
        if (far && p.pumpV < 10)
            p.pumpV += 1;
    }
}

// Keeps the newest entry of each list as the start of the next window. With one valley kept, seven
// more are needed to reach the eight that isPeriodEnough asks for.
void PumpCali::clearChParam(int ch, ChannelParam &p)
{
    log(QStringLiteral("ch%1 clearChParam").arg(ch));
    for (SampleAlgorithm::PointList *list : {&p.peakList, &p.zeroUpList, &p.zeroDownList, &p.valleyList})
        if (list->size() > 1)
            *list = list->mid(list->size() - 1);
}

void PumpCali::setAllChPumpParam()
{
    log(QStringLiteral("setAllChPumpParam"));
    QList<QPair<McuParamId, qint32>> pairs;
    for (int ch = 0; ch < kChannels; ++ch) {
        const ChannelParam &p = chParams.at(ch);
        log(QStringLiteral("ch%1 pump period:%2").arg(ch).arg(double(p.pumpCaliPeriod)));
        log(QStringLiteral("ch%1 pump_T:%2").arg(ch).arg(p.pumpT));
        log(QStringLiteral("ch%1 pump_V:%2").arg(ch).arg(p.pumpV));
        // Sent in thousandths with the rest cut off: 1.2567 becomes 1256.
        pairs.append({mcuParamId(McuPumpOscPeriod1, ch), qint32(p.pumpCaliPeriod * 1000.0f)});
        pairs.append({mcuParamId(McuPumpPeriod1, ch), p.pumpT});
        pairs.append({mcuParamId(McuPumpStepWidth1, ch), p.pumpV});
    }
    board()->setElecParamCmd(true, pairs);
    ProductionTiming::sleep(500);
    board()->getElecParamCmd();
    ProductionTiming::sleep(500);
}

void PumpCali::getNearIndexPair(const PumpResultList &table, int value, QPair<QPair<int, int>, float> &out)
{
    log(QStringLiteral("getNearIndexPair"));
    // Starting limit for the distance: a value of 0 accepts only an exact match, and out stays
    // unchanged when no entry qualifies.
    qint64 best = qint64(value) * 1000000;
    for (const auto &entry : table) {
        const qint64 dif = std::llabs(qint64(entry.first.second) - value);
        // Ties go to the later entry: for 30, seconds of 28, 33 and 32 select 32.
        if (dif <= best) {
            out = entry;
            log(QStringLiteral("qDif:%1;dif:%2").arg(dif).arg(dif));
            log(QStringLiteral("p:%1;q:%2;min").arg(entry.first.first).arg(entry.first.second));
            best = dif;
        }
    }
}
