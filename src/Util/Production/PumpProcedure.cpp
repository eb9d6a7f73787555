/*
 * Runs the measuring loop shared by the pump procedures and turns the recorded pressure into
 * oscillation periods. begin() and a filled chParams must come before measure(), which starts the
 * board test, sorts records into one point list per channel and calls analysisPass() when enough
 * new points are there. The analysis leaves its valleys in chParams, from which valleyPeriods(),
 * keptPeriods() and meanPeriod() derive the figures to judge. The loop ends when `running` is
 * cleared or the countdown runs out, and an empty text means no failure was met.
 */
#include "Util/Production/PumpProcedure.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Util/Production/ProductionTiming.h"

#include <algorithm>

namespace {

constexpr int kMinPairs = 4;
// Records whose first index is below this are not stored; from later ones it is subtracted, so
// index 10250 becomes 250.
constexpr int kFirstIndex = 10000;
// At 50 index steps per second, 500 points are 10 s of signal.
constexpr int kPointsPerPass = 500;

bool cardPulled()
{
    return TestVarSingleton::getInstance()->cardState == 0;
}

} // namespace

float PumpProcedure::getChTarget(int ch)
{
    switch (ch) {
    case 2:
        return 4.4f;
    case 3:
        return 5.4f;
    default:
        return 3.3f;
    }
}

ChannelParam PumpProcedure::freshChannel(int T, int V)
{
    ChannelParam p;
    p.startPoint = {0, 0.0f};
    p.bIsEnd = false;
    p.pumpCaliPeriod = 0.0f;
    p.pumpT = T;
    p.pumpV = V;
    return p;
}

QList<float> PumpProcedure::valleyPeriods(int ch, const QList<QPair<int, float>> &valleys)
{
    QList<float> periods;
    // Valleys at indexes 100 and 265 give 165 / 50 = 3.3 s. Fewer than two valleys give an empty
    // list.
    for (int k = 0; k + 1 < valleys.size(); ++k) {
        const float period = float(valleys[k + 1].first - valleys[k].first) / 50.0f;
        log(QStringLiteral("ch%1 period:%2").arg(ch).arg(double(period)));
        periods.append(period);
    }
    // keptPeriods() relies on ascending order to cut the extremes off both ends and to read
    // minimum and maximum there.
    std::sort(periods.begin(), periods.end());
    return periods;
}

QList<float> PumpProcedure::keptPeriods(int ch, const QList<QPair<int, float>> &valleys, float &dif)
{
    QList<float> periods = valleyPeriods(ch, valleys);
    // Needs at least four periods, or the length passed to mid() turns negative. Eight valleys
    // give seven periods, of which the middle three stay.
    periods = periods.mid(2, periods.size() - 4);
    if (periods.isEmpty())
        return periods;
    const float minPeriod = periods.first();
    const float maxPeriod = periods.last();
    log(QStringLiteral("ch%1 minPeriod:%2").arg(ch).arg(double(minPeriod)));
    log(QStringLiteral("ch%1 maxPeriod:%2").arg(ch).arg(double(maxPeriod)));
    dif = maxPeriod - minPeriod;
    log(QStringLiteral("ch%1 minMaxDif:%2").arg(ch).arg(double(dif)));
    return periods;
}

float PumpProcedure::meanPeriod(int ch, const QList<float> &kept)
{
    float sum = 0.0f;
    for (float period : kept)
        sum += period;
    // `kept` must not be empty, as its size is the divisor.
    const float avg = sum / float(kept.size());
    log(QStringLiteral("ch%1 avgPerid:%2").arg(ch).arg(double(avg)));
    log(QStringLiteral("ch%1 target:%2").arg(ch).arg(double(getChTarget(ch))));
    return avg;
}

// `host` must not be null: it is called at once. chParams is left alone here and has to be filled
// separately before measure().
void PumpProcedure::begin(IAlgorithmApi *host)
{
    api = host;
    lastError.clear();
    running = true;
    api->init();
    algorithm.logFunc = [this](QString text) {
        if (api)
            api->algoLog(text);
    };
}

void PumpProcedure::log(const QString &text)
{
    if (api)
        api->algoLog(text);
}

void PumpProcedure::analysisPass(int ch, ChannelParam &p)
{
    SampleAlgorithm::PointList pts;
    // Takes the start point left by the previous pass; calcStartPoint() therefore comes last.
    algorithm.pairMedianFilter(ch, p.startPoint.first, points, pts);
    algorithm.findAllPeakValley(ch, pts, p);
    algorithm.syncPeakValley(p.peakList, p.zeroUpList, p.zeroDownList, p.valleyList);
    log(QStringLiteral("ch%1 peak count:%2;valley count:%3").arg(ch).arg(p.peakList.size()).arg(p.valleyList.size()));
    algorithm.calcStartPoint(pts, p);
}

QString PumpProcedure::measure(const LoopShape &shape)
{
    log(shape.firstLog);
    QString text;
    ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
    // Emptied before the test starts, so that records queued earlier do not enter this run.
    board->clearDataQueue();
    board->elecTestStartCmd(255);
    ProductionTiming::sleep(100);
    points.clear();
    for (int ch = 0; ch < kChannels; ++ch)
        points.append(QList<ChannelRawData>());
    int countdown = shape.countdown;

    while (running) {
        // Counts passes, not records: a pass without a usable record uses up the countdown as
        // well.
        if (--countdown <= 0) {
            if (!shape.timeoutText.isEmpty()) {
                running = false;
                text = shape.timeoutText;
            }
            break;
        }
        SampleRawData record;
        if (!api->getRawData(record) || record.pressureList.size() < kMinPairs) {
            if (cardPulled()) {
                running = false;
                text = QStringLiteral("中途拔卡");
            }
            ProductionTiming::sleep(10);
            continue;
        }
        lastError = api->checkError(record);
        // The pass is still finished after an error: its points are stored, and `running` ends the
        // loop at the next test.
        if (!lastError.isEmpty()) {
            log(QStringLiteral("ErrorCode:%1").arg(lastError));
            running = false;
            text = lastError;
        }
        if (record.pressureList.first().first > kFirstIndex - 1) {
            for (int ch = 0; ch < kChannels; ++ch) {
                const QPair<int, double> &pair = record.pressureList.at(ch);
                algorithm.addChannelMapData(ch, points, {pair.first - kFirstIndex, float(pair.second)});
                // Analysis and evaluation work on this copy; chParams changes only when it is
                // written back below.
                ChannelParam copy = chParams.at(ch);
                // With the start at 0 the first analysis runs at 500 points; a start moved to 430
                // puts the next one at 930. Ended channels go on collecting points but are no
                // longer analysed.
                const int due = points.at(ch).size() - copy.startPoint.first;
                if (copy.bIsEnd || due < kPointsPerPass)
                    continue;
                if (!shape.evaluate)
                    log(QStringLiteral("calc ch%1 data size:%2 start:%3")
                            .arg(ch)
                            .arg(points.at(ch).size())
                            .arg(copy.startPoint.first));
                analysisPass(ch, copy);
                if (shape.evaluate) {
                    const QString result = evaluate(ch, copy);
                    if (!result.isEmpty()) {
                        // The first failing channel's text stays, and a record error found above
                        // takes precedence over it.
                        if (text.isEmpty())
                            text = result;
                        running = false;
                    }
                }
                chParams[ch] = copy;
            }
        }
        // Tested last, so a pulled card replaces any other failure text of this pass.
        if (cardPulled()) {
            running = false;
            text = QStringLiteral("中途拔卡");
        }
        if (shape.evaluate && algorithm.isAllChEnd(kChannels, chParams)) {
            log(QStringLiteral("AllChEnd"));
            running = false;
        }
        ProductionTiming::sleep(shape.recordWaitMs);
    }
    return text;
}
