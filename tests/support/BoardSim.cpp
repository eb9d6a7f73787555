#include "BoardSim.h"

#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>

BoardSim::BoardSim() = default;

BoardSim::~BoardSim()
{
    stop();
}

bool BoardSim::start(const QStringList &extraArgs, const QString &sysroot)
{
    m_root = sysroot.isEmpty() && TestSandbox::current() ? TestSandbox::current()->root() : sysroot;
    if (m_root.isEmpty()) {
        m_error = QStringLiteral("no sandbox");
        return false;
    }
    m_process.setProgram(QStringLiteral(MV410_SOURCE_DIR "/sim/boardsim/mv410-boardsim"));
    m_process.setArguments(QStringList{QStringLiteral("--sysroot"), m_root} + extraArgs);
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
            if (out.contains("ready"))
                return true;
        }
        if (m_process.state() != QProcess::Running)
            break;
    }
    m_error = QString::fromUtf8(out + m_process.readAllStandardError());
    stop();
    return false;
}

void BoardSim::stop()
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

QString BoardSim::say(const QString &command)
{
    if (!m_socket) {
        m_socket = new QLocalSocket();
        m_socket->connectToServer(m_root + QStringLiteral("/var/run/boardsim.sock"));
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
    while (!m_socket->canReadLine() && timer.elapsed() < 20000)
        m_socket->waitForReadyRead(100);
    return QString::fromUtf8(m_socket->readLine()).trimmed();
}

int BoardSim::count(const QString &key)
{
    const QString reply = say(QStringLiteral("count ") + key);
    // "ok N" or "ok KEY=N"
    const QString last = reply.section(' ', -1).section('=', -1);
    return last.toInt();
}

QList<QJsonObject> BoardSim::frameLog(int since) const
{
    QList<QJsonObject> out;
    QFile file(m_root + QStringLiteral("/var/log/boardsim.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    int n = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        if (n++ < since)
            continue;
        out.append(QJsonDocument::fromJson(line).object());
    }
    return out;
}

QStringList BoardSim::receivedCommands(int since) const
{
    QStringList out;
    for (const QJsonObject &entry : frameLog(since)) {
        if (entry.value("port").toString() == QLatin1String("ttyS5") &&
            entry.value("dir").toString() == QLatin1String("rx") && !entry.value("cmd").toString().isEmpty())
            out << entry.value("cmd").toString();
    }
    return out;
}
