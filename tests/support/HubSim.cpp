/*
 * Runs the hub simulator on the current sandbox's root, takes its TCP port from the ready line and
 * answers questions about its log. start() sets the root that say() and log() build their paths
 * from; received() and count() filter a fresh read of the log file, so they can be polled while
 * the simulator runs.
 */
#include "HubSim.h"

#include "TestSandbox.h"

#include <QFile>
#include <QJsonDocument>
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
    QByteArray ready;
    if (!m_process.start(QStringLiteral(MV410_SOURCE_DIR "/sim/hubsim/mv410-hubsim"),
                         QStringList{QStringLiteral("--sysroot"), m_root} + args, "ready ", &ready)) {
        m_error = m_process.error();
        return false;
    }
    // The port is the number after the ready word: "ready 4711" gives 4711. Text that is not a
    // plain number gives 0.
    m_tcpPort = ready.mid(ready.indexOf("ready ") + 6).trimmed().toInt();
    return true;
}

void HubSim::stop()
{
    m_process.stop();
}

QString HubSim::say(const QString &command)
{
    return m_process.say(m_root + QStringLiteral("/var/run/hubsim.sock"), command, 10000);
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
        // Entries without a "cmd" are left out even when a negative `cmd` asks for all commands,
        // because toInt() would turn the missing value into 0.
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
    // Binding to port 0 lets the system pick a free port; the probe is closed again so that the
    // program can bind it. Returns 0 when the bind or the file's opening fails.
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
