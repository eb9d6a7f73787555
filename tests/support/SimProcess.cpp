/*
 * Keeps one child process and one lazily opened control socket for the simulator classes. start()
 * blocks until the ready word has arrived in a complete line, say() connects on first use and
 * reuses that connection, and stop() drops both. A failed wait for the ready line ends in stop(),
 * so no child stays behind.
 */
#include "SimProcess.h"

#include <QElapsedTimer>
#include <QLocalSocket>

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QString &program, const QStringList &args, const QByteArray &readyWord,
                       QByteArray *readyLine)
{
    m_process.setProgram(program);
    m_process.setArguments(args);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (timer.elapsed() < 15000) {
        if (m_process.canReadLine() || m_process.waitForReadyRead(200)) {
            out += m_process.readLine();
            // Output can arrive in pieces, so the word is searched in all text gathered so far and
            // counts only once its newline is there.
            const int at = out.indexOf(readyWord);
            const int end = at < 0 ? -1 : out.indexOf('\n', at);
            if (end >= 0) {
                if (readyLine) {
                    // Cuts out just the ready line: for "a\nready 5\n", at is 2, end 9 and begin
                    // 2, giving "ready 5". Without an earlier newline, lastIndexOf() gives -1 and
                    // begin is 0.
                    const int begin = out.lastIndexOf('\n', at) + 1;
                    *readyLine = out.mid(begin, end - begin);
                }
                return true;
            }
        }
        if (m_process.state() != QProcess::Running)
            break;
    }
    // Read before stop(), so the error holds what the program printed up to here.
    m_error = QString::fromUtf8(out + m_process.readAllStandardError());
    stop();
    return false;
}

void SimProcess::stop()
{
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

QString SimProcess::say(const QString &socketPath, const QString &command, int timeoutMs)
{
    // `socketPath` matters only while no connection is open; stop() clears the pointer, so the
    // next call connects anew.
    if (!m_socket) {
        m_socket = new QLocalSocket();
        m_socket->connectToServer(socketPath);
        if (!m_socket->waitForConnected(5000)) {
            delete m_socket;
            m_socket = nullptr;
            return QString();
        }
    }
    m_socket->write(command.toUtf8() + '\n');
    m_socket->waitForBytesWritten(5000);
    QElapsedTimer timer;
    timer.start();
    while (!m_socket->canReadLine() && timer.elapsed() < timeoutMs)
        m_socket->waitForReadyRead(100);
    return QString::fromUtf8(m_socket->readLine()).trimmed();
}
