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
    const QString text = waitHeat(NtcCali::pulledText());
    if (!text.isEmpty())
        return text;
    return ledChk(target, pairs);
}

QString LedCheck::ledChk(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("ledChk:%1").arg(target));
    QString text;
    if (checkTemp(10, text)) {
        text = loopLedChk(target, pairs);
    } else if (text.isEmpty()) {
        say(QStringLiteral("checkTemp false"));
        text = QStringLiteral("温度不稳定");
    }
    ProductionSampling::saveReport(QStringLiteral("LED_CHK_"), text.isEmpty());
    return text;
}

QString LedCheck::loopLedChk(int target, QList<QPair<int, int>> &pairs)
{
    say(QStringLiteral("loopLedChk target:%1").arg(target));
    ElecThreadCtrl::getInstance()->elecFrame()->clearDataQueue();
    ProductionTiming::sleep(1000);
    return checkAllLed(target, pairs);
}
