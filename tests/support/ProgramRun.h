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

// The demo operator's whole patient test (sim/demo/mv410-demo with the given clotting times,
// pictures in the sandbox's var/demo): waits up to `timeoutMs` for its end and returns its
// output; `ended` tells whether it ended by itself (else it was killed).
inline QString runDemo(QProcess &program, bool &ended, const QString &clot = QStringLiteral("35.0 18.0 10.0 20.0"),
                       int timeoutMs = 175000)
{
    ended = false;
    start(program, QStringLiteral("sim/demo/mv410-demo"),
          {{QStringLiteral("MV410_DEMO_SHOTS"), TestSandbox::current()->root() + QStringLiteral("/var/demo")},
           {QStringLiteral("MV410_DEMO_CLOT"), clot},
           {QStringLiteral("MV410_DEMO_TIMEOUT"), QString::number(timeoutMs / 1000 - 5)}},
          QProcess::MergedChannels);
    if (program.state() == QProcess::NotRunning)
        return QString();
    ended = program.waitForFinished(timeoutMs);
    const QString output = QString::fromUtf8(program.readAll());
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    return output;
}

} // namespace ProgramRun
