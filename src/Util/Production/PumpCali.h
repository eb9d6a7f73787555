#pragma once

#include "Util/Production/PumpProcedure.h"

// The factory calibration of the four channel pumps: T and V of every channel are changed
// until its oscillation period lies within +-5 % of the channel's target, then T, V and the
// reached period are saved on the board.
class PumpCali : public PumpProcedure
{
public:
    static PumpCali *getInstance();

    // The whole calibration on the calling thread: empty text for success, else the failure
    // text. Appends the four ((T, V), period) entries to `result` only on success.
    QString startPumpCali(IAlgorithmApi *api, PumpResultList &result);

    void init();
    QString pumpCaliRunning();
    QString caliPeriod(int ch, ChannelParam &p);
    bool isPeriodEnough(int ch);
    void fitPumpPeriod(int ch, float period, ChannelParam &p);
    void setPumpParam(int ch, int T, int V);
    void setAllChPumpParam();
    void clearChParam(int ch, ChannelParam &p);
    // Not used by the run: the entry whose V is nearest to `value` (the last of equally near ones).
    void getNearIndexPair(const PumpResultList &table, int value, QPair<QPair<int, int>, float> &out);

    static constexpr int kStartT = 20;
    static constexpr int kStartV = 4;

protected:
    QString evaluate(int ch, ChannelParam &p) override { return caliPeriod(ch, p); }

private:
    PumpCali() = default;
};
