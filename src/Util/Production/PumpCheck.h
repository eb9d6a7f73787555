#pragma once

#include "ElecBox/ElecParam.h"
#include "Util/Production/PumpProcedure.h"

// The factory check of the four channel pumps with the T and V the board holds: the
// oscillation is recorded for 3000 loop passes, then every channel is judged once, in order.
class PumpCheck : public PumpProcedure
{
public:
    static PumpCheck *getInstance();

    // The whole check on the calling thread: empty text when all four channels pass, else
    // the first failing channel's text. Appends to `result` only on a pass.
    QString startPumpCheck(IAlgorithmApi *api, PumpResultList &result);

    void init();
    ElecParam getElecParam();
    QString pumpCheckRunning();
    void checkPeriod(QString &text);
    // The judgement of channels 0..3 in order against `block`; the first failure is the text.
    void judgeChannels(const ElecParam &block, QString &text);
    void saveRawToCsv(QString text);

    static constexpr int kPasses = 3000;

private:
    PumpCheck() = default;
};
