#pragma once

#include "log/log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QtTest>

// File helpers shared by the tests: write a fixture file (making its folder), read a file
// back ("<missing>" when it cannot be read), a lasting refusal of the storage, and the running
// logging's main log.
namespace TestFiles {

inline void write(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The storage's lasting refusal of a file or folder (its immutable attribute), as a flash that
// turns read-only gives it; `on` false lifts it again. For the test's own sandbox only.
inline bool setImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("/usr/bin/chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Lifts every such refusal below `folder`, so that a failed test leaves a removable sandbox.
inline void liftImmutable(const QString &folder)
{
    QProcess::execute(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("-R"), QStringLiteral("-i"), folder});
}

inline QString mainLog()
{
    return QString::fromUtf8(read(mv410log::currentLogFolder() + "/main.txt"));
}

} // namespace TestFiles
