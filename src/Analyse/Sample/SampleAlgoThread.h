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
    // Ends a run still going (cooperatively) and waits for it.
    ~SampleAlgoThread() override;

    static SampleAlgoThread *getInstance();

    // Arms the run flag, clears the fault code and stores the channel count.
    void init(int chCount);
    // Starts a run over `chCount` channels with `api` as its host (kept alive by the caller until
    // the run's outcome has come). Live runs take the board's records and check each of them;
    // offline runs replay queued records at a fast pace and end when they run out. A run still
    // going is stopped and waited for first: it delivers its own outcome before the new run starts.
    void startThread(IAlgorithmApi *api, int chCount, bool offline);
    // Asks the run to end at its next turn; it then completes as usual and delivers its outcome.
    void stopThread();

    // Steps of a run, in the order run() takes them: the measurement loop, the last computation of
    // channels still open, the fill of channel 2 from 3 and back, the hand-over of the outcome,
    // and the dump of every channel's extremes to the log.
    void algoThreadRunning();
    void calcUnfinishCh();
    void fibTTResult();
    void algoCompleted();
    void printfParam();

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
    void run() override;
    // The waits of a run: 10 ms after each live record, 1 ms offline or while no record waits,
    // 500 ms before the outcome.
    virtual void pause(unsigned long ms);
    void log(const QString &text);

    std::atomic<bool> m_bRun{false};
    IAlgorithmApi *m_pAlgoApi = nullptr; // host of the current run, not owned
    SampleAlgorithm m_sampleAlgorithm;
    QList<ChannelParam> m_chParamList;
    int m_chCount = 0;
    bool m_bOffline = false;
    QString m_ErrorCode;
};
