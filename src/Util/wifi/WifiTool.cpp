/*
 * Runs a tool in the caller's thread, blocking it until the tool ends.
 */
#include "Util/wifi/WifiTool.h"

#include "Platform/Platform.h"

#include <QProcess>

QByteArray wifitool::run(const QString &program, const QStringList &args, int finishMs)
{
    const int kLimitMs = 30000;
    QProcess process;
    if (!Platform::prepare(process, program, args))
        return QByteArray();
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(kLimitMs))
        return QByteArray();
    // waitForFinished is also false for a process that has already ended, so the state decides
    // whether to kill.
    if (!process.waitForFinished(finishMs) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kLimitMs);
    }
    return process.readAllStandardOutput();
}
