/*
 * Measures how the four channel pumps oscillate with the settings the board already holds and
 * compares their mean periods with the targets. startPumpCheck drives a fixed order: begin()
 * resets the run state, init() builds chParams from the board's T and V, the inherited loop
 * collects valleys, and checkPeriod() judges them. The board is stopped and a report saved after a
 * failed run too, but `result` grows only after a pass.
 */
#include "Util/Production/PumpCheck.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

PumpCheck *PumpCheck::getInstance()
{
    static PumpCheck instance;
    return &instance;
}

QString PumpCheck::startPumpCheck(IAlgorithmApi *host, PumpResultList &result)
{
    // Set ahead of begin() because log() drops its text while api is null.
    api = host;
    log(QStringLiteral("startPumpCheck"));
    begin(host);
    init();
    QString text = pumpCheckRunning();
    if (text.isEmpty())
        checkPeriod(text);
    saveRawToCsv(text);
    if (text.isEmpty()) {
        for (int ch = 0; ch < kChannels; ++ch) {
            const ChannelParam &p = chParams.at(ch);
            result.append({{p.pumpT, p.pumpV}, p.pumpCaliPeriod});
        }
    }
    return text;
}

ElecParam PumpCheck::getElecParam()
{
    board()->getElecParamCmd();
    ProductionTiming::sleep(1000);
    return board()->elecParam();
}

// Has to run before the loop, which reads chParams.at(ch) for all four channels.
void PumpCheck::init()
{
    const ElecParam block = getElecParam();
    chParams.clear();
    for (int ch = 0; ch < kChannels; ++ch) {
        ChannelParam p = freshChannel(block.pumpPeriod[ch], block.pumpStepWidth[ch]);
        log(QStringLiteral("ch%1 pump_T:%2").arg(ch).arg(p.pumpT));
        log(QStringLiteral("ch%1 pump_V:%2").arg(ch).arg(p.pumpV));
        chParams.append(p);
    }
}

QString PumpCheck::pumpCheckRunning()
{
    // The loop decrements before it tests, so 3001 gives 3000 full passes. The empty timeout text
    // makes running out of passes the normal end.
    return measure({QStringLiteral("pumpCheckRunning"), kPasses + 1, QString(), 20, false});
}

void PumpCheck::checkPeriod(QString &text)
{
    log(QStringLiteral("PumpCheck::checkPeriod"));
    if (!text.isEmpty())
        return;
    // Read again after the run: the T and V in the result are those held at judging time, not
    // those logged by init().
    judgeChannels(getElecParam(), text);
}

void PumpCheck::judgeChannels(const ElecParam &block, QString &text)
{
    for (int ch = 0; ch < kChannels && ch < chParams.size(); ++ch) {
        ChannelParam &p = chParams[ch];
        const QString noOscillation = QStringLiteral("通道%1 泵振荡错误").arg(ch + 1);
        if (p.valleyList.size() <= 4) {
            text = noOscillation;
            return;
        }
        float dif = 0.0f;
        const QList<float> periods = keptPeriods(ch, p.valleyList, dif);
        // Five valleys leave no kept period: judged as no steady oscillation.
        if (periods.isEmpty()) {
            text = noOscillation;
            return;
        }
        // Periods are multiples of 0.02 s, so 0.41 lies between a spread of 20 index steps (0.40,
        // accepted) and 21 (0.42, refused), clear of float rounding.
        if (double(dif) > 0.41) {
            text = QStringLiteral("泵周期不稳定");
            return;
        }
        const float avg = meanPeriod(ch, periods);
        const float t = getChTarget(ch);
        // Channel 2 has the narrower band: 4.4 s allows about 4.00 to 4.80 s, while a 3.3 s
        // channel allows about 2.90 to 3.70 s.
        const float low = ch == 2 ? 0.91f : 0.88f;
        const float high = ch == 2 ? 1.09f : 1.12f;
        if (avg < low * t || avg > high * t) {
            text = QStringLiteral("泵周期超出范围");
            return;
        }
        log(QStringLiteral("ch%1 chk period end:%2").arg(ch).arg(double(avg)));
        p.pumpT = block.pumpPeriod[ch];
        p.pumpV = block.pumpStepWidth[ch];
        p.pumpCaliPeriod = avg;
        p.pumpCaliCh = ch;
        p.bIsEnd = true;
    }
}

void PumpCheck::saveRawToCsv(QString text)
{
    log(QStringLiteral("PumpCheck::saveRawToCsv"));
    board()->elecSampleStopCmd();
    ProductionTiming::sleep(500);
    board()->elecTestStopCmd(255);
    ProductionSampling::saveReport(QStringLiteral("PUMP_PERIOD_CHK_"), text.isEmpty());
}
