#pragma once

#include "TestSandbox.h"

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

} // namespace ProgramRun
