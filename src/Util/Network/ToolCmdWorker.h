#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// One external program with its argument list (never a shell line, so no argument can add
// words or options of its own).
struct ToolCall
{
    QString program;
    QStringList args;
};

// Runs tool calls one after another on a thread of its own, each through the command layer,
// each limited to its finish time; the caller starts it and polls isRunning(). abort() kills
// the call that runs and skips the rest, after which the thread ends by itself.
class ToolCmdWorker : public QThread
{
    Q_OBJECT

public:
    explicit ToolCmdWorker(const QList<ToolCall> &calls, int finishLimitMs = 30000, QObject *parent = nullptr);
    ~ToolCmdWorker() override;

    void abort();
    // Standard output then standard error of every call, collected; read it once the worker
    // has ended.
    QString output() const;

    // Every call started and ended by itself within its finish time (read once the worker has
    // ended): a call that could not start, was cut at its finish time or by abort() did not.
    bool allEnded() const { return m_allEnded; }

    // Polls a started worker every 100 ms (events keep flowing) for at most timeoutMs. True
    // only when it ended by then with every call ended by itself (allEnded); otherwise it is
    // aborted and waited for, and the result is false.
    bool waitPolling(int timeoutMs);

protected:
    void run() override;

private:
    const QList<ToolCall> m_calls;
    const int m_finishLimitMs;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_allEnded{false};
    mutable QMutex m_outputLock;
    QString m_output;
};
