#pragma once

#include "Platform/Platform.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "TestSandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// The sandbox's USB stick through sim/usb-stick, and the stick path the status-bar poller
// publishes (one pass of its stick step, run by the test while the poller's loop is off).
namespace UsbFixture {

inline QString root()
{
    return TestSandbox::current()->root();
}

inline QString stick()
{
    return root() + "/mnt/usb/sda1";
}

inline bool tool(const QStringList &args)
{
    QProcess process;
    process.start(qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/usb-stick", QStringList{root()} + args);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline void publish()
{
    StatusBarThread::getInstance()->getDiskIcon();
}

// `options`: the stick's kind ("--size", BYTES; "--read-only").
inline bool insert(const QString &from = QString(), const QStringList &options = {})
{
    const bool ok = tool((from.isEmpty() ? QStringList{"insert"} : QStringList{"insert", "--from", from}) + options);
    publish();
    return ok;
}

inline bool pull()
{
    const bool ok = tool({"pull"});
    publish();
    return ok;
}

// Relative path -> MD5 of every file below `folder` (hidden ones and links too, unless
// `visibleOnly`).
inline QMap<QString, QByteArray> digests(const QString &folder, bool visibleOnly = false)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder,
                    visibleOnly ? QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot
                                : QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sums.insert(QDir(folder).relativeFilePath(path),
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    }
    return sums;
}

// Relative paths of the visible files below `folder` (no links), sorted.
inline QStringList files(const QString &folder)
{
    return digests(folder, true).keys();
}

// A standard tool's output (stdout), run on files of the sandbox.
inline QByteArray output(const QString &program, const QStringList &args, const QString &folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

} // namespace UsbFixture
