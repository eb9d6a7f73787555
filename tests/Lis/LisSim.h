/*
 * Runs the simulator as a child process and gives tests two ways to look at it. Commands go
 * through its standard input and are answered by one line each on its output; what it received is
 * read from the JSON log file it writes. start() must succeed before the port or any command is of
 * use, since it picks the log path and waits for the line that names the port. The calls that talk
 * to the process block the caller, each with a time limit.
 */
#pragma once

#include "TestSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The simulated LIS (sim/lissim/mv410-lissim) as a test peer: started on a free port of
// 127.0.0.1 in the test's sandbox with its own log file, steered by lines on its input.
class LisSim
{
public:
    LisSim() = default;
    ~LisSim() { stop(); }
    LisSim(const LisSim &) = delete;
    LisSim &operator=(const LisSim &) = delete;

    bool start(const QStringList &args = {})
    {
        // Shared by all instances, so each start writes a new file (lissim-1, lissim-2, ...) and
        // entries() after a restart shows the new run alone.
        static int started = 0;
        const QString root = TestSandbox::current()->root();
        m_log = QStringLiteral("%1/var/log/lissim-%2.jsonl").arg(root).arg(++started);
        m_process.setProgram(QStringLiteral(MV410_SOURCE_DIR "/sim/lissim/mv410-lissim"));
        m_process.setArguments(QStringList{QStringLiteral("--sysroot"), root, QStringLiteral("--log"), m_log} + args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            // Lines already buffered are taken first, because waitForReadyRead waits for new data.
            if (m_process.canReadLine() || m_process.waitForReadyRead(200)) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("ready port=")) {
                    // "ready port=" has 11 characters, so "ready port=5001 x" leaves "5001 x" and
                    // gives 5001. Text that is not a number gives 0 and counts as failure.
                    m_port = line.mid(11).split(' ').value(0).toInt();
                    return m_port > 0;
                }
            }
            // A simulator that exits early ends the wait at once instead of after 15 s.
            if (m_process.state() != QProcess::Running)
                break;
        }
        stop();
        return false;
    }

    void stop()
    {
        // Does nothing when no process runs, so the destructor may follow an explicit stop().
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    int port() const { return m_port; }

    // One command and its answer line.
    QString say(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(2000);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            if (m_process.canReadLine() || m_process.waitForReadyRead(200))
                return QString::fromUtf8(m_process.readLine().trimmed());
        }
        return QString();
    }

    // The log entries of one kind ("block", "connect", "close", "stray", ...), oldest first.
    QList<QJsonObject> entries(const QString &event) const
    {
        QList<QJsonObject> out;
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            // An empty event name selects all entries. Lines that do not parse, such as the empty
            // piece after the last newline, give an empty object and are dropped.
            if (!o.isEmpty() && (event.isEmpty() || o.value(QStringLiteral("event")).toString() == event))
                out << o;
        }
        return out;
    }
    int count(const QString &event) const { return entries(event).size(); }
    // The received blocks with their framing, as bytes.
    QList<QByteArray> blocks() const
    {
        QList<QByteArray> out;
        for (const QJsonObject &o : entries(QStringLiteral("block")))
            out << QByteArray::fromHex(o.value(QStringLiteral("hex")).toString().toLatin1());
        return out;
    }

private:
    QProcess m_process;
    QString m_log;
    int m_port = 0;
};
