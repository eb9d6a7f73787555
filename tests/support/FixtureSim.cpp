/*
 * Runs the fixture simulator on the current sandbox's root and reads back what it logged. start()
 * has to succeed first, since it sets the root from which say() builds the socket path and log()
 * the file path. The log is read afresh from disk on each call, and received() filters that
 * result.
 */
#include "FixtureSim.h"

#include "TestSandbox.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

FixtureSim::~FixtureSim()
{
    stop();
}

bool FixtureSim::start()
{
    m_root = TestSandbox::current() ? TestSandbox::current()->root() : QString();
    if (m_root.isEmpty()) {
        m_error = QStringLiteral("no sandbox");
        return false;
    }
    QByteArray ready;
    if (!m_process.start(QStringLiteral(MV410_SOURCE_DIR "/sim/fixturesim/mv410-fixturesim"),
                         QStringList{QStringLiteral("--sysroot"), m_root}, "ready", &ready)) {
        m_error = m_process.error();
        return false;
    }
    m_pty = QRegularExpression(QStringLiteral("ttyXRUSB1=(\\S+)")).match(QString::fromUtf8(ready)).captured(1);
    return true;
}

void FixtureSim::stop()
{
    m_process.stop();
}

QString FixtureSim::say(const QString &command)
{
    return m_process.say(m_root + QStringLiteral("/var/run/fixturesim.sock"), command, 20000);
}

QList<QJsonObject> FixtureSim::log(int since) const
{
    QList<QJsonObject> out;
    QFile file(m_root + QStringLiteral("/var/log/fixturesim.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // Counts only non-empty lines, so an earlier logSize() works as `since`: with since 2 and
    // three entries, n is 0 and 1 for the two skipped and 2 for the one kept.
    int n = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || n++ < since)
            continue;
        out.append(QJsonDocument::fromJson(line).object());
    }
    return out;
}

QStringList FixtureSim::received(int since) const
{
    QStringList out;
    for (const QJsonObject &entry : log(since))
        if (entry.value("dir").toString() == QLatin1String("rx") && !entry.value("error").toBool())
            out << entry.value("hex").toString();
    return out;
}
