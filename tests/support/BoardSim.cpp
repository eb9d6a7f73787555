/*
 * Runs the board simulator as a child process and gives tests two views of it: replies over its
 * control socket and the frame log it writes. start() fixes the sandbox root that both the socket
 * and log paths are built from, so it comes before say(), count() and frameLog().
 */
#include "BoardSim.h"

#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

BoardSim::BoardSim() = default;

BoardSim::~BoardSim()
{
    stop();
}

bool BoardSim::start(const QStringList &extraArgs, const QString &sysroot)
{
    // An explicit sysroot wins over the current sandbox. With neither, the root stays empty and
    // start() fails below.
    m_root = sysroot.isEmpty() && TestSandbox::current() ? TestSandbox::current()->root() : sysroot;
    if (m_root.isEmpty()) {
        m_error = QStringLiteral("no sandbox");
        return false;
    }
    if (m_process.start(QStringLiteral(MV410_SOURCE_DIR "/sim/boardsim/mv410-boardsim"),
                        QStringList{QStringLiteral("--sysroot"), m_root} + extraArgs, "ready"))
        return true;
    m_error = m_process.error();
    return false;
}

void BoardSim::stop()
{
    m_process.stop();
}

QString BoardSim::say(const QString &command)
{
    return m_process.say(m_root + QStringLiteral("/var/run/boardsim.sock"), command, 20000);
}

int BoardSim::count(const QString &key)
{
    // "ok 3" and "ok CD01=3" both give 3. An empty reply gives 0, the same as a true zero count.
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
        // Blank lines are not counted, so `since` matches an earlier logSize(): with 2, the first
        // two entries are skipped.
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
