/*
 * Holds the measuring steps that the LED calibration and the LED check build on. A procedure first
 * waits for heat, then goes through runWhenTempSteady, which takes the heater readings, runs the
 * procedure's own loop and files the report. Failures travel as texts, empty meaning success; the
 * bool helpers return false both for a bad reading and for a silent board, and a filled `err`
 * tells the two apart.
 */
#include "Util/Production/LedBase.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/NtcCali.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using ProductionSampling::say;

namespace {

constexpr int kParamWaitMs = 1000;
constexpr int kWindow = 50;
constexpr int kAllLedWindow = 200;
constexpr int kAllLedRecords = 10;

} // namespace

ElecFrame *LedBase::board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

QString LedBase::waitHeat(const QString &pulledText)
{
    return NtcCali::waitHeat(pulledText);
}

ElecParam LedBase::getElecParam()
{
    // The count is taken before the request, so an answer that arrives during the fixed sleep
    // already shows as a change and the loop below ends at once. Without an answer the wait runs
    // out and the copy held so far is returned.
    const quint32 before = board()->paramBlocks();
    board()->getElecParamCmd();
    ProductionTiming::sleep(kParamWaitMs);
    QElapsedTimer waited;
    waited.start();
    while (board()->paramBlocks() == before && waited.elapsed() < kParamWaitMs)
        Config::msSleep(10);
    return board()->elecParam();
}

bool LedBase::getDevRawData(SampleRawData &record, QString &err)
{
    return ProductionSampling::getDevRawData(record, err);
}

// A missing entry reads as 0, which the window tests reject as long as the target is above 50 for
// one LED or above 200 for all LEDs.
int LedBase::ledReading(const SampleRawData &record, int led)
{
    return led >= 0 && led < record.ledList.size() ? record.ledList.at(led) : 0;
}

void LedBase::setLedCur(bool save, int led, int current)
{
    board()->setElecParamCmd(save, {{mcuParamId(McuLedCtrlCurrent1, led), current}});
    ProductionTiming::sleep(100);
}

// With target 1000 and current 20: reading 500 gives (20 + 60) / 2 = 40, reading 1500 gives (20 +
// 10) / 2 = 15, reading 900 gives 21 and reading 1100 gives 19. A reading inside the window also
// steps down, so callers pass one that lies outside. Coarse steps keep a current of 10 to 60 in
// that range; the single steps have no limit. The target must not be 0.
int LedBase::nextLedCur(int value, int target, int current)
{
    const float deviation = std::abs(float(value) / float(target) - 1.0f);
    const bool low = value < target - kWindow;
    if (double(deviation) > 0.2)
        return low ? (current + 60) / 2 : (current + 10) / 2;
    return low ? current + 1 : current - 1;
}

void LedBase::setNewLedCur(int led, int value, int target, int &current)
{
    const int next = nextLedCur(value, target, current);
    say(QStringLiteral("Set led%1 newCur:%2").arg(led).arg(next));
    // The caller's variable follows what was written, since the next step is computed from it and
    // not read back from the board.
    current = next;
    setLedCur(false, led, next);
}

// Stops at the first reading outside. `value` is written in that case alone, so on success or a
// silent board it keeps what the caller put there.
bool LedBase::checkLedValue(int led, int target, int count, int &value, QString &err)
{
    say(QStringLiteral("checkLedValue"));
    for (int n = 0; n < count; ++n) {
        SampleRawData record;
        if (!getDevRawData(record, err))
            return false;
        const int reading = ledReading(record, led);
        if (reading < target - kWindow || reading > target + kWindow) {
            say(QStringLiteral("Led%1 out range:%2").arg(led).arg(reading));
            value = reading;
            return false;
        }
        ProductionTiming::sleep(500);
    }
    return true;
}

bool LedBase::tempVerdict(const QList<float> &temps)
{
    if (temps.isEmpty())
        return false;
    QList<float> sorted = temps;
    std::sort(sorted.begin(), sorted.end());
    const float spread = sorted.last() - sorted.first();
    say(QStringLiteral("tempDif:%1").arg(double(spread)));
    // Both limits are strict: readings from 36.4 to 37.1 pass, while a highest reading of exactly
    // 35.0 or a spread of exactly 1.0 fails.
    return sorted.last() > 35.0f && spread < 1.0f;
}

bool LedBase::checkTemp(int count, QString &err)
{
    say(QStringLiteral("checkTemp:%1").arg(count));
    QList<float> temps;
    while (temps.size() < count) {
        SampleRawData record;
        if (!getDevRawData(record, err))
            return false;
        const float temp = float(record.heatTemp);
        say(QStringLiteral("devTemp:%1").arg(double(temp)));
        temps.append(temp);
        if (temps.size() < count)
            ProductionTiming::sleep(100);
    }
    return tempVerdict(temps);
}

QString LedBase::judgeAllLed(int target, const QList<SampleRawData> &records, const std::function<int(int)> &currentOf,
                             QList<QPair<int, int>> &result)
{
    QString text;
    for (int led = 0; led < kLeds; ++led) {
        QList<int> readings;
        for (const SampleRawData &record : records)
            readings.append(ledReading(record, led));
        std::sort(readings.begin(), readings.end());
        // Drops one lowest and one highest reading, so a single outlier does not fail the LED:
        // with target 1000, one 700 among nine readings of 1000 is removed before the window test.
        // Two or fewer readings are kept as they are.
        if (readings.size() > 2)
            readings = readings.mid(1, readings.size() - 2);
        bool failed = false;
        int sum = 0;
        for (int reading : readings) {
            if (reading < target - kAllLedWindow || reading > target + kAllLedWindow) {
                say(QStringLiteral("Led%1 out range:%2").arg(led).arg(reading));
                text = QStringLiteral("LED值超出范围");
                failed = true;
                break;
            }
            sum += reading;
        }
        // Once an LED has failed, the later ones are still tested and logged but add no pair.
        // Starting from an empty list, pair i therefore belongs to LED i: if LED 3 fails first,
        // the result holds LEDs 0 to 2. The mean is an integer division.
        if (!failed && text.isEmpty() && !readings.isEmpty())
            result.append({currentOf(led), sum / readings.size()});
    }
    return text;
}

QString LedBase::checkAllLed(int target, QList<QPair<int, int>> &result)
{
    say(QStringLiteral("checkAllLed"));
    QList<SampleRawData> records;
    QString err;
    while (records.size() < kAllLedRecords) {
        SampleRawData record;
        if (!getDevRawData(record, err))
            return err;
        records.append(record);
        if (records.size() < kAllLedRecords)
            ProductionTiming::sleep(100);
    }
    // The parameter block is requested anew for every LED that adds a pair, and each request takes
    // at least a second, so a full pass spends ten seconds or more here.
    return judgeAllLed(
        target, records, [this](int led) { return int(getElecParam().ledCtrlCurrennt[led]); }, result);
}

QString LedBase::runWhenTempSteady(const QString &reportPrefix, const std::function<QString()> &loop)
{
    QString text;
    if (checkTemp(10, text)) {
        text = loop();
    } else if (text.isEmpty()) {
        // checkTemp failed without a text, so the board did answer and the heater was too cold or
        // drifting.
        say(QStringLiteral("checkTemp false"));
        text = QStringLiteral("温度不稳定");
    }
    // The report is written for a silent board and an unsteady heater too, as a failure.
    ProductionSampling::saveReport(reportPrefix, text.isEmpty());
    return text;
}
