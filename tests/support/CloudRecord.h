#pragma once

#include "TestSandbox.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

// The stand-in cloud library's record of calls (var/log/cloudlinkkit.jsonl in the sandbox):
// one JSON object per call into the library ("kind":"call") and per callback it made
// ("kind":"callback"), with "call", "args", "thread" and, for callbacks, "result" and "out".
namespace CloudRecord {

inline QString path()
{
    return TestSandbox::current()->root() + QStringLiteral("/var/log/cloudlinkkit.jsonl");
}

// The records, oldest first; only those of the call `name` when it is given.
inline QList<QJsonObject> entries(const QString &name = QString())
{
    QList<QJsonObject> out;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (name.isEmpty() || entry.value(QStringLiteral("call")).toString() == name)
            out.append(entry);
    }
    return out;
}

// The names of the calls into the library, oldest first.
inline QStringList calls()
{
    QStringList names;
    for (const QJsonObject &entry : entries())
        if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("call"))
            names.append(entry.value(QStringLiteral("call")).toString());
    return names;
}

inline void clear()
{
    QFile::remove(path());
}

// Runs the library's control CLI (mv410-cloudctl) on the sandbox with `commands`; its replies,
// one JSON line each.
inline QByteArray ctl(const QStringList &commands)
{
    QProcess p;
    p.start(qEnvironmentVariable("MV410_SOURCE_DIR") + QStringLiteral("/platform/CloudLinkKit/mv410-cloudctl"),
            QStringList{QStringLiteral("--sysroot"), TestSandbox::current()->root()} + commands);
    if (!p.waitForFinished(30000))
        return "<cloudctl timed out>";
    return p.readAllStandardOutput();
}

} // namespace CloudRecord
