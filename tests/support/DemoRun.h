#pragma once

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

// The demo operator (sim/demo, built as mv410-demo) run end to end in the test's sandbox: a fresh
// application folder with the embedded start script, no cloud and no time servers; the program
// started with its settings and waited for. The caller checks QTest::currentTestFailed().
namespace DemoRun {

inline void prepareDevice()
{
    ProgramRun::freshDevice();
    TestSandbox::current()->clearCalls();
}

// Runs the demo with `env` for at most `timeoutMs`; its "demo: " lines go to `lines`. Fails when it
// does not end, or ends with another exit code than 0.
inline void run(const QMap<QString, QString> &env, int timeoutMs, QStringList &lines)
{
    QProcess program;
    ProgramRun::start(program, "sim/demo/mv410-demo", env, QProcess::MergedChannels);
    const bool ended = program.waitForFinished(timeoutMs);
    const QString output = QString::fromUtf8(program.readAll());
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    lines = output.split('\n').filter(QRegularExpression("^demo: "));
    QVERIFY2(ended, qPrintable(lines.join('\n')));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(lines.join('\n')));
}

} // namespace DemoRun
