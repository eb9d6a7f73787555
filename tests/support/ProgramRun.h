#pragma once

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QtTest>

// Starts a program of the build (a path under MV410_BUILD_DIR) inside the test's sandbox,
// offscreen, with `extraEnv` added; and stops it, terminating first and killing only when it
// does not end.
namespace ProgramRun {

inline void start(QProcess &program, const QString &buildPath, const QMap<QString, QString> &extraEnv = {},
                  QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    program.setProgram(qEnvironmentVariable("MV410_BUILD_DIR") + QLatin1Char('/') + buildPath);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MV410_SYSROOT"), TestSandbox::current()->root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = extraEnv.cbegin(); it != extraEnv.cend(); ++it)
        env.insert(it.key(), it.value());
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(channels);
    program.start();
    QVERIFY(program.waitForStarted());
}

inline void stop(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished();
    }
}

// A device as after its first start: an empty application folder with the installed start
// script (the program's own copy) and init.ini without cloud and time sync, London time.
inline void freshDevice()
{
    QDir(Platform::path("/root/MV410")).removeRecursively();
    QDir().mkpath(Platform::path("/root/MV410/initFile"));
    QFile embedded(qEnvironmentVariable("MV410_SOURCE_DIR") + QStringLiteral("/src/Resource/Shell/AutoStart.sh"));
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    QFile installed(Platform::path("/root/MV410/AutoStart.sh"));
    QVERIFY(installed.open(QIODevice::WriteOnly));
    installed.write(embedded.readAll());
    installed.close();
    Config::writeIniPara("AreaConfig", {"CloudBussEnable", "TimeSync", "TimeZone"}, {false, false, "Europe/London"},
                         INIT_INI_PATH);
}

// The rows sqlite3 prints for `statement` on the program's database (waiting up to 5 s for a
// lock the program holds).
inline QStringList sqlite(const QString &statement)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                        Platform::appDir() + QStringLiteral("/Database/MV410.db"), statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {QStringLiteral("<sqlite3 failed>")};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace ProgramRun
