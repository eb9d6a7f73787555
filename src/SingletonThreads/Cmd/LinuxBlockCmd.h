#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// Runs external programs one after another in a worker thread, so that the caller's event
// loop keeps running (see Config::runCmdInThread). Fill the fields, start(), and read them
// once the thread has ended.
//
// m_cmdList holds command lines: they are split at blanks ("..." groups one argument) and
// started as a program with arguments, never through a shell, so "|", ">", "*" or "$(...)" are
// plain arguments. Commands carrying outside text (a file name from a stick, an address) go into
// m_argvList as program and arguments, which are never split. Lines run first, then m_argvList.
class LinuxBlockCmd : public QThread
{
    Q_OBJECT

public:
    LinuxBlockCmd() = default;
    ~LinuxBlockCmd() override;

    QStringList m_cmdList;
    QList<QStringList> m_argvList;
    // Milliseconds each command may take to finish before it is killed.
    int m_timeout = 30000;
    // Standard output and error output of all commands, in order.
    QString m_result;
    // True when every command started, finished in time and exited with success (for unzip and
    // tar an exit status below 2, which only warns).
    bool m_ok = true;

    // Stops the work from another thread: the running command is killed and the rest skipped.
    void cancel() { m_cancel = true; }

    // Joins a command for the log.
    static QString joined(const QStringList &argv);

protected:
    void run() override;

private:
    bool runOne(const QStringList &argv);

    std::atomic<bool> m_cancel{false};
};
