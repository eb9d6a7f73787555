/*
 * Reads the LEDs without changing their currents: heat wait, temperature check, then ten records
 * judged together by the base class. The stages run in that order and the first failure text ends
 * the check.
 */
#include "Util/Production/LedCheck.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/NtcCali.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

using ProductionSampling::say;

LedCheck *LedCheck::getInstance()
{
    static LedCheck instance;
    return &instance;
}

QString LedCheck::startLedChk(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("startLedChk"));
    // A card pulled during heating is reported with the text of the NTC calibration.
    const QString text = waitHeat(NtcCali::pulledText());
    if (!text.isEmpty())
        return text;
    return ledChk(target, pairs);
}

QString LedCheck::ledChk(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("ledChk:%1").arg(target));
    return runWhenTempSteady(QStringLiteral("LED_CHK_"), [&] { return loopLedChk(target, pairs); });
}

QString LedCheck::loopLedChk(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("loopLedChk target:%1").arg(target));
    // Drops records queued while the heater was being checked; the second lets new ones arrive.
    board()->clearDataQueue();
    ProductionTiming::sleep(1000);
    return checkAllLed(target, pairs);
}
