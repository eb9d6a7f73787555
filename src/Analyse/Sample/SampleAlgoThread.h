#pragma once

#include "Analyse/Sample/ChannelParam.h"
#include "Analyse/Sample/IAlgorithmApi.h"
#include "Analyse/Sample/SampleAlgorithm.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>

// Clot detection of one patient test, channel by channel: each raw record adds one point per
// channel, and a channel with at least 500 points beyond its start point gets an analysis pass
// (extremes, end of oscillation, clotting time). An ended channel is stopped on the board.
class SampleAlgoThread : public QThread
{
    Q_OBJECT

public:
    explicit SampleAlgoThread(QObject *parent = nullptr);

    // Adds the record's point to every channel of the run and runs the analysis pass of each open
    // channel that has gathered enough points. Returns the number of passes run. Records whose
    // first sample index is 9999 or less, or with fewer pressure pairs than channels, add nothing.
    int analyseRecord(const SampleRawData &record, QList<QList<ChannelRawData>> &points);

    // One clotting-time computation for one channel: leaves it open (not enough data yet) or ends
    // it with resultEnd or resultError.
    void calcPerid(ALGO_TYPE type, int ch, ChannelParam &param);
    int getJumpPointFlag(ALGO_TYPE type, QList<QPair<int, float>> ampli, int avg, int start, double th);
    int getJumpPoint(ALGO_TYPE type, QList<QPair<int, float>> ampli, int avg, int start, double level);
    int getFitStart(QList<QPair<int, float>> ampli, int preR);
    int getFitEnd(QList<QPair<int, float>> ampli, int preR);
    // Ends the channel with the clotting point x (a point index): the time in seconds counted from
    // the first zero-up crossing, plus 2 s. Stops the channel on the board.
    void resultEnd(int ch, double x, ChannelParam &param);
    // Ends the channel with a channel error code (1 to 3) and -1.0. Stops the channel on the board.
    void resultError(int ch, int code, ChannelParam &param);

protected:
    void log(const QString &text);

    std::atomic<bool> m_bRun{false};
    IAlgorithmApi *m_pAlgoApi = nullptr; // host of the current run, not owned
    SampleAlgorithm m_sampleAlgorithm;
    QList<ChannelParam> m_chParamList;
    int m_chCount = 0;
    bool m_bOffline = false;
    QString m_ErrorCode;
};
