#pragma once

#include "Analyse/Sample/ChannelParam.h"
#include "Analyse/Sample/IAlgorithmApi.h"
#include "Analyse/Sample/SampleAlgorithm.h"

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>

// The measurement of one quality-control test: every record is fault-checked and adds one point per
// channel, whose oscillation is analysed as in a patient test, but no channel ends or is stopped
// during the run. When the run is stopped, each channel's QC value comes from the sizes of its
// half-period amplitudes.
class QCAlgoThread : public QThread
{
    Q_OBJECT

public:
    explicit QCAlgoThread(QObject *parent = nullptr);
    // Ends a run still going (cooperatively) and waits for it.
    ~QCAlgoThread() override;

    static QCAlgoThread *getInstance();

    // Arms the run flag, clears the fault code and makes chCount fresh channel records.
    void init(int chCount);
    // Starts a run over `chCount` channels with `api` as its host (kept alive by the caller until
    // the run's outcome has come). A run still going is stopped and waited for first.
    void startThread(IAlgorithmApi *api, int chCount);
    // Asks the run to end at its next turn; it then completes as usual and delivers its outcome.
    void stopThread();

    // Steps of a run: the measurement loop, the QC values, the hand-over of the outcome and the
    // dump of every channel's extremes to the log.
    void algoThreadRunning();
    void calcQCResult();
    void qcAlgoCompleted();
    void printfParam();

protected:
    void run() override;
    // The waits of the loop: 10 ms after each record, 1 ms while none waits.
    virtual void pause(unsigned long ms);
    void log(const QString &text);

    std::atomic<bool> m_bRun{false};
    IAlgorithmApi *m_pAlgoApi = nullptr; // host of the current run, not owned
    SampleAlgorithm m_sampleAlgorithm;
    QList<ChannelParam> m_chParamList;
    int m_chCount = 0;
    QString m_ErrorCode;
};
