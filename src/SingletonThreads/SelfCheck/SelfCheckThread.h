#pragma once

#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QStringList>
#include <QThread>

#include <atomic>

// The instrument self-checks the controller board runs on command: the boot self-check and the
// self-check with the self-check card. The thread sends the command, waits the board's fixed run
// time, judges every record that arrived, queues the run's CSV file and reports the codes found
// (empty when all passed) with sigSelfCheckEnd. A started self-check runs to its end.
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

    // Starts a run of `type`; returns at once. Ignored (and logged) while a run is in progress.
    void startSelfCheck(SelfCheckType type);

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
    void sigSelfCheckEnd(QStringList codes);

protected:
    void run() override;

private:
    SelfCheckThread();
    ~SelfCheckThread() override;

    void bootSelfCheck(QStringList &codes);
    void cardSelfCheck(QStringList &codes);
    static QList<SampleRawData> takeQueuedRecords();
    // The fixed wait of a run; false when the thread is asked to end (program exit).
    bool pause(int ms);

    std::atomic<int> m_selfCheckType{BootSelfCheck};
};
