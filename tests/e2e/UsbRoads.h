#pragma once

// The USB roads between devices: a device folder ready for a start, the stick simulator, a
// program of the build run to its end in a sandbox, sqlite3 on a device's database.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace UsbRoads {

inline QString source()
{
    return qEnvironmentVariable("MV410_SOURCE_DIR");
}

// A device folder ready for a start: the installed start script and no cloud or time sync.
inline void prepareDevice(const QString &sysroot, const QString &serial)
{
    const QString app = sysroot + "/root/MV410";
    QDir(app).removeRecursively();
    QVERIFY(QDir().mkpath(app + "/initFile"));
    QVERIFY(QFile::copy(source() + "/src/Resource/Shell/AutoStart.sh", app + "/AutoStart.sh"));
    QFile ini(app + "/initFile/init.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[AreaConfig]\nCloudBussEnable=false\nTimeSync=false\nTimeZone=Europe/London\n[DeviceOption]\nSNcode=" +
              serial.toLatin1() + "\n");
}

// sim/usb-stick on the sandbox `sysroot`.
inline bool stick(const QString &sysroot, const QStringList &args)
{
    return QProcess::execute(source() + "/sim/usb-stick", QStringList{sysroot} + args) == 0;
}

// Runs a program of the build in `sysroot` to its end; its "prefix" lines.
inline QStringList runProgram(const QString &program, const QString &sysroot, const QMap<QString, QString> &env,
                              const QString &prefix, int timeoutMs, int &exitCode)
{
    QProcess process;
    QMap<QString, QString> all = env;
    all.insert("MV410_SYSROOT", sysroot);
    ProgramRun::start(process, program, all, QProcess::MergedChannels);
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended)
        ProgramRun::stop(process);
    exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll()).split('\n').filter(QRegularExpression("^" + prefix));
}

inline QStringList sqlite(const QString &db, const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {db, statement});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace UsbRoads
