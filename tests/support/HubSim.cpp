#include "HubSim.h"

#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QUdpSocket>

HubSim::~HubSim()
{
    stop();
}

bool HubSim::start(const QStringList &args)
{
    m_root = TestSandbox::current() ? TestSandbox::current()->root() : QString();
    if (m_root.isEmpty()) {
        m_error = QStringLiteral("no sandbox");
        return false;
    }
    m_process.setProgram(QStringLiteral(MV410_SOURCE_DIR "/sim/hubsim/mv410-hubsim"));
    m_process.setArguments(QStringList{QStringLiteral("--sysroot"), m_root} + args);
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
            const int at = out.indexOf("ready ");
            if (at >= 0 && out.endsWith('\n')) {
                m_tcpPort = out.mid(at + 6).trimmed().toInt();
                return true;
            }
        }
        if (m_process.state() != QProcess::Running)
            break;
    }
    m_error = QString::fromUtf8(out + m_process.readAllStandardError());
    stop();
    return false;
}

void HubSim::stop()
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

QString HubSim::say(const QString &command)
{
    if (!m_socket) {
        m_socket = new QLocalSocket();
        m_socket->connectToServer(m_root + QStringLiteral("/var/run/hubsim.sock"));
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
    while (!m_socket->canReadLine() && timer.elapsed() < 10000)
        m_socket->waitForReadyRead(100);
    return QString::fromUtf8(m_socket->readLine()).trimmed();
}

QList<QJsonObject> HubSim::log() const
{
    QList<QJsonObject> out;
    QFile file(m_root + QStringLiteral("/var/log/hubsim.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            out.append(QJsonDocument::fromJson(line).object());
    }
    return out;
}

QList<QJsonObject> HubSim::received(int cmd) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &entry : log()) {
        if (entry.value("kind").toString() == QLatin1String("rx") && entry.contains("cmd") &&
            (cmd < 0 || entry.value("cmd").toInt() == cmd))
            out.append(entry);
    }
    return out;
}

int HubSim::count(const QString &kind, const QString &text) const
{
    int n = 0;
    for (const QJsonObject &entry : log()) {
        if (entry.value("kind").toString() == kind && (text.isEmpty() || entry.value("text").toString() == text))
            ++n;
    }
    return n;
}

int HubSim::stageAnnouncePort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    const int port = probe.localPort();
    probe.close();
    QFile file(TestSandbox::current()->root() + QStringLiteral("/etc/sim/port-52055"));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(QByteArray::number(port) + '\n');
    return port;
}
