#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class QLocalSocket;

// A simulator program of sim/ run by a test: started until it prints its ready line, spoken to
// line by line over its control socket, and stopped (terminated, killed only when it does not
// end).
class SimProcess
{
public:
    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts `program` with `args` and waits for a line holding `readyWord`; that line goes to
    // `readyLine`. False with error() on failure.
    bool start(const QString &program, const QStringList &args, const QByteArray &readyWord,
               QByteArray *readyLine = nullptr);
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString error() const { return m_error; }

    // One command over the control socket at `socketPath`; the reply line, empty when unreachable.
    QString say(const QString &socketPath, const QString &command, int timeoutMs);

private:
    QProcess m_process;
    QLocalSocket *m_socket = nullptr;
    QString m_error;
};
