#pragma once

#include "log/log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

// File helpers shared by the tests: write a fixture file (making its folder), read a file
// back ("<missing>" when it cannot be read), and the running logging's main log.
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

inline QString mainLog()
{
    return QString::fromUtf8(read(mv410log::currentLogFolder() + "/main.txt"));
}

} // namespace TestFiles
