#pragma once

#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>

// The instrument self-checks the controller board runs on command: the boot self-check and the
// self-check with the self-check card. Each start is a run of its own with its own number: the
// thread sends that run's command, waits the board's fixed run time, judges every record that
// arrived, queues the run's CSV file and reports the codes found (empty when all passed) with
// sigSelfCheckEnd and the run's number. A started self-check runs to its end on the board; a run
// started meanwhile waits for it and then sends its own command. A run given up (abandoned)
// reports nothing.
class SelfCheckThread : public QThread
{
    Q_OBJECT

public:
    // Also the type byte of the board's self-check command.
    enum SelfCheckType
    {
        BootSelfCheck = 0,
        CardSelfCheck = 1, // every value other than 0 runs the self-check-card checks
    };

    static constexpr int kBootWaitMs = 5000;
    static constexpr int kCardWaitMs = 25000;
    // Runs with fewer records than this are not judged (the board was silent).
    static constexpr int kMinRecords = 20;

    static SelfCheckThread *getInstance();

    // Starts a run of `type` and returns its number (1, 2, ...) at once. While the board still
    // runs an earlier self-check, the new run waits for that one's end before it sends its own
    // command; a later start replaces a run that is still waiting.
    int startSelfCheck(SelfCheckType type);
    // The run `run` is not wanted any more: a waiting run never starts; a running one runs to its
    // end on the board (so the next one waits for it) and its result is dropped.
    void abandonSelfCheck(int run);

    // The fixed waits of a run are multiplied by this factor: 1 (the board's real run times)
    // unless a test shortens them together with its simulated board's runs.
    static void setPauseScale(double scale);
    static double pauseScale();

    // The judgements on the records of one run, oldest first; each appends its codes in the
    // order of its checks, at most one per check.
    static void judgeBootSelfCheck(const QList<SampleRawData> &records, QStringList &codes);
    static void judgeCardSelfCheck(const QList<SampleRawData> &records, QStringList &codes);

    // The first pwm1 value (other than `excluded`) that repeats within the next four records;
    // 0 when none (or five records or fewer). Records without PWM values do not count.
    static int getStablePwm(int excluded, const QList<SampleRawData> &records);
    // The records, in order, whose pwm1 equals `pwm` (records without PWM values left out).
    static QList<SampleRawData> getSamePwmRaw(int pwm, const QList<SampleRawData> &records);

signals:
    // The codes of run `run`; never sent for an abandoned run.
    void sigSelfCheckEnd(QStringList codes, int run);

protected:
    void run() override;

private:
    SelfCheckThread();
    ~SelfCheckThread() override;

    struct Run
    {
        int number = 0; // 0: none
        int type = BootSelfCheck;
        bool abandoned = false;
    };

    // One run on the board: command, wait, judgement, CSV. False when the thread is asked to end.
    bool selfCheck(int type, QStringList &codes);
    // After a run: the waiting run becomes the current one (true), or the thread is idle (false).
    bool nextRun();
    void bootSelfCheck(QStringList &codes);
    void cardSelfCheck(QStringList &codes);
    static QList<SampleRawData> takeQueuedRecords();
    // The fixed wait of a run; false when the thread is asked to end (program exit).
    bool pause(int ms);

    std::atomic<int> m_selfCheckType{BootSelfCheck};
    QMutex m_runMutex;   // guards the runs below, written by the caller and the thread
    bool m_busy = false; // a run is on the board (the thread works through m_current)
    Run m_current;
    Run m_waiting;
    int m_lastRun = 0;
};
