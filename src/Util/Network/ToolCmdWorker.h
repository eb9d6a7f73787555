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

    // Polls a started worker every 100 ms (events keep flowing) for at most timeoutMs. When
    // it has not ended by then it is aborted and waited for, and the result is false.
    bool waitPolling(int timeoutMs);

protected:
    void run() override;

private:
    const QList<ToolCall> m_calls;
    const int m_finishLimitMs;
    std::atomic<bool> m_abort{false};
    mutable QMutex m_outputLock;
    QString m_output;
};
