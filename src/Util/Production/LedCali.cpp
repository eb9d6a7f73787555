/*
 * Tunes the LEDs one after another: read, compare with the target, step the current, and confirm
 * with ten further readings once the value is close. The steps are written to the board unsaved;
 * the save comes in one command after the last LED, so a timeout, a silent board or a pulled card
 * ends the procedure before it. The entry points nest: startLedCali waits for heat, ledCali adds
 * the temperature check and the report, loopLedCali does the work.
 */
#include "Util/Production/LedCali.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

using ProductionSampling::say;

namespace {

constexpr int kMinCur = 10;
constexpr int kMaxCur = 60;
// One narrower than the 50 used by checkLedValue, so a reading that starts the confirmation is not
// itself on the edge of that window.
constexpr int kQuickWindow = 49;
constexpr int kConfirmReadings = 10;

} // namespace

LedCali *LedCali::getInstance()
{
    static LedCali instance;
    return &instance;
}

QString LedCali::startLedCali(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("startLedCali"));
    const QString text = waitHeat(pulledText());
    if (!text.isEmpty())
        return text;
    return ledCali(target, pairs);
}

QString LedCali::ledCali(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("ledCali:%1").arg(target));
    return runWhenTempSteady(QStringLiteral("LED_CALI_"), [&] { return loopLedCali(target, pairs); });
}

// `pairs` must come in empty: entries are appended in LED order and read back by index from the
// front for the save.
QString LedCali::loopLedCali(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("loopLedCali"));
    board()->clearDataQueue();
    ProductionTiming::sleep(1000);
    QString err;
    for (int led = 0; led < kLeds; ++led) {
        bool converged = false;
        for (int pass = 0; pass < kPasses && !converged; ++pass) {
            say(QStringLiteral("Cali led%1").arg(led));
            int current = getElecParam().ledCtrlCurrennt[led];
            // A starting current outside 10 to 60 is replaced by 10, on the board as well, so that
            // `current` and the LED agree before the first step.
            if (current < kMinCur || current > kMaxCur) {
                say(QStringLiteral("Led cur out range cur:%1").arg(current));
                current = kMinCur;
                setLedCur(false, led, kMinCur);
            }
            for (int step = 0; step < kStepsPerPass; ++step) {
                SampleRawData record;
                if (!getDevRawData(record, err))
                    return err;
                int value = ledReading(record, led);
                say(QStringLiteral("Led%1 ledCur:%2;ledValue:%3").arg(led).arg(current).arg(value));
                // With target 1000 a reading from 951 to 1049 starts the confirmation.
                if (value >= target - kQuickWindow && value <= target + kQuickWindow) {
                    int newValue = 0;
                    const bool confirmed = checkLedValue(led, target, kConfirmReadings, newValue, err);
                    // checkLedValue returns false for a silent board and for a stray reading; the
                    // first ends the calibration, the second goes on stepping.
                    if (!err.isEmpty())
                        return err;
                    say(QStringLiteral("led%1 newValue:%2").arg(led).arg(newValue));
                    if (confirmed) {
                        say(QStringLiteral("led%1 cali end ledCur:%2;ledValue:%3").arg(led).arg(current).arg(value));
                        // Stores the reading that started the confirmation, not a mean of the ten
                        // that followed.
                        pairs.append({current, value});
                        converged = true;
                        break;
                    }
                    // The step must start from the reading that left the window; the earlier one
                    // lies inside it and says nothing about the direction.
                    value = newValue;
                }
                setNewLedCur(led, value, target, current);
                if (TestVarSingleton::getInstance()->cardState == 0)
                    return pulledText();
                ProductionTiming::sleep(1000);
            }
        }
        // Three passes of 120 steps are spent. The pairs of the LEDs before this one stay in the
        // caller's list although nothing was saved.
        if (!converged) {
            say(QStringLiteral("led%1 not converged in %2 passes").arg(led).arg(kPasses));
            return QStringLiteral("超时");
        }
    }
    QList<QPair<McuParamId, qint32>> params;
    for (int i = 0; i < kLeds; ++i) {
        say(QStringLiteral("led%1 cur:%2;pd:%3").arg(i).arg(pairs[i].first).arg(pairs[i].second));
        params.append({mcuParamId(McuLedCtrlCurrent1, i), pairs[i].first});
        params.append({mcuParamId(McuLedFbBrightness1, i), pairs[i].second});
    }
    // Sends twenty parameters at once, a current and a reading for each LED; the request after it
    // refreshes the link's copy of the block.
    board()->setElecParamCmd(true, params);
    ProductionTiming::sleep(1000);
    board()->getElecParamCmd();
    ProductionTiming::sleep(1000);
    return QString();
}
