#pragma once

#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>

// The instrument self-checks the controller board runs on command: the boot self-check and the
// self-check with the self-check card. Each start is a run of its own with its own number: the
// thread waits until the board streams no more records (a self-check it still runs has ended),
// sends that run's command and waits for the board to take it, waits the board's fixed run time,
// judges every record that arrived after the board took the command, queues the run's CSV file
// and reports the codes found (empty when all passed) with sigSelfCheckEnd and the run's number.
// A board that refuses the command (busy) is asked again once it is free, a few times; a run the
// board never took, or whose records are too few to judge, fails with the board link's
// communication fault code, never passes. When the board took the command but its answer was
// lost, it refuses the link's re-sent copy because it runs the first: that run is waited out and
// judged on its own records. A started self-check runs to its end on the board; a run started
// meanwhile waits for it. A run given up (abandoned) reports nothing.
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
    // Runs with fewer records than this cannot be judged (the board was silent): they fail with
    // commFaultCode().
    static constexpr int kMinRecords = 20;
    // The board has ended its record stream once no record came for this long: 25 of its 20 ms
    // record intervals.
    static constexpr int kQuietMs = 500;
    // The longest wait for a board's record stream to end (before a command, or for the run the
    // board took when its answer was lost): a board's longest self-check run with a margin, two
    // card runs. A board still streaming then streams without end.
    static constexpr int kMaxBusyWaitMs = 2 * kCardWaitMs;
    // The board's answer to the command may follow the link's three re-sends 2 s apart, behind
    // another frame's.
    static constexpr int kAnswerWaitMs = 15000;
    // Commands a busy board may refuse before the run fails, and the pause after a refusal.
    static constexpr int kStartAttempts = 3;
    static constexpr int kRetryPauseMs = 1000;

    // The board link's communication fault: the code of a run that the board did not run or
    // whose records are too few to judge.
    static QString commFaultCode();

    static SelfCheckThread *getInstance();

    // Starts a run of `type` and returns its number (1, 2, ...) at once. While the board still
    // runs an earlier self-check, the new run waits for that one's end before it sends its own
    // command; a later start replaces a run that is still waiting.
    int startSelfCheck(SelfCheckType type);
    // The run `run` is not wanted any more: a waiting run never starts; a running one runs to its
    // end on the board (so the next one waits for it) and its result is dropped.
    void abandonSelfCheck(int run);
    // The run `run` waits or runs: its verdict has not been sent yet. Read before a wait, a false
    // means a verdict it had is already on its way to the receivers.
    bool isInProgress(int run);

    // The fixed waits of a run (and the waits for a busy board) are multiplied by this factor: 1
    // (the board's real run times) unless a test shortens them together with its simulated
    // board's runs.
    static void setPauseScale(double scale);
    static double pauseScale();

    // The judgements on the records of one run, oldest first; each appends its codes in the
    // order of its checks, at most one per check, or only commFaultCode() for too few records.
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
    enum class Start
    {
        Started,
        Ran, // the board took the command, its answer lost, and has ended that run meanwhile
        Failed,
        Ended, // the thread is asked to end
    };
    // Sends the run's command to a board that streams nothing and waits until it takes it;
    // `recordsBefore`: records that were queued before it did (not the run's).
    Start startBoardRun(int type, int &recordsBefore);
    // Waits until no record has come for kQuietMs; false when the board still streams after
    // kMaxBusyWaitMs or the thread is asked to end (`ended`).
    bool waitBoardQuiet(bool &ended);
    // After a run: the waiting run becomes the current one (true), or the thread is idle (false).
    bool nextRun();
    void bootSelfCheck(QStringList &codes, int recordsBefore);
    void cardSelfCheck(QStringList &codes, int recordsBefore);
    // The queued records, oldest first, without the first `skip` ones.
    static QList<SampleRawData> takeQueuedRecords(int skip);
    // The fixed wait of a run; false when the thread is asked to end (program exit).
    bool pause(int ms);

    std::atomic<int> m_selfCheckType{BootSelfCheck};
    QMutex m_runMutex;   // guards the runs below, written by the caller and the thread
    bool m_busy = false; // a run is on the board (the thread works through m_current)
    Run m_current;
    Run m_waiting;
    int m_lastRun = 0;
};
