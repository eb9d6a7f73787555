#pragma once

#include "Analyse/Sample/ChannelParam.h"
#include "Analyse/Sample/IAlgorithmApi.h"
#include "Analyse/Sample/SampleAlgorithm.h"

#include <QList>
#include <QPair>
#include <QString>

using PumpResultList = QList<QPair<QPair<int, int>, float>>;

// What the pump period calibration and the pump period check share: the run state, the
// measuring loop over the board's record stream and the per-channel analysis pass. The two
// procedures differ in the hooks below.
class PumpProcedure
{
public:
    static constexpr int kChannels = 4;

    virtual ~PumpProcedure() = default;

    // Target period of a channel in seconds (3.3, 3.3, 4.4, 5.4; 3.3 for any other value).
    static float getChTarget(int ch);
    // The periods between successive valleys (index difference / 50, seconds), logged, sorted.
    QList<float> valleyPeriods(int ch, const QList<QPair<int, float>> &valleys);
    // Those periods without the two shortest and the two longest, and their spread (minimum,
    // maximum and spread logged); empty, spread untouched, when none remain.
    QList<float> keptPeriods(int ch, const QList<QPair<int, float>> &valleys, float &dif);
    // The mean of the kept periods, logged with the channel's target.
    float meanPeriod(int ch, const QList<float> &kept);
    // A fresh channel record with the given pump settings.
    static ChannelParam freshChannel(int T, int V);

    bool running = false;
    IAlgorithmApi *api = nullptr;
    SampleAlgorithm algorithm;
    QList<ChannelParam> chParams;
    QString lastError;
    QList<QList<ChannelRawData>> points;

protected:
    struct LoopShape
    {
        QString firstLog;
        int countdown;       // passes + 1
        QString timeoutText; // empty: the countdown's end is a normal end
        int recordWaitMs;    // wait after a pass that handled a record
        bool evaluate;       // calibration: evaluate and test for all channels ended
    };

    void begin(IAlgorithmApi *host);
    void log(const QString &text);
    // The measuring loop; returns the run's text.
    QString measure(const LoopShape &shape);
    // One analysis pass of channel ch on the working copy p.
    void analysisPass(int ch, ChannelParam &p);
    // Calibration only: one evaluation of a channel after its analysis pass.
    virtual QString evaluate(int ch, ChannelParam &p)
    {
        Q_UNUSED(ch);
        Q_UNUSED(p);
        return QString();
    }
};
