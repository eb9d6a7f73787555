#include "Util/Network/ToolCmdWorker.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

const int kStartLimitMs = 30000;
const int kWaitSliceMs = 50;

QString describe(const ToolCall &call)
{
    return (QStringList{call.program} + call.args).join(' ');
}

} // namespace

ToolCmdWorker::ToolCmdWorker(const QList<ToolCall> &calls, int finishLimitMs, QObject *parent)
    : QThread(parent), m_calls(calls), m_finishLimitMs(finishLimitMs)
{
}

ToolCmdWorker::~ToolCmdWorker()
{
    abort();
    wait();
}

void ToolCmdWorker::abort()
{
    m_abort = true;
}

QString ToolCmdWorker::output() const
{
    QMutexLocker lock(&m_outputLock);
    return m_output;
}

bool ToolCmdWorker::waitPolling(int timeoutMs)
{
    const int polls = timeoutMs / 100;
    for (int i = 0; i < polls && isRunning(); ++i)
        Config::msSleep(100);
    if (!isRunning())
        return m_allEnded;
    abort();
    wait();
    return false;
}

void ToolCmdWorker::run()
{
    {
        QMutexLocker lock(&m_outputLock);
        m_output.clear();
    }
    m_allEnded = false;
    bool allEnded = true;
    for (const ToolCall &call : m_calls) {
        if (m_abort) {
            allEnded = false;
            break;
        }
        LOG_INFO("main", QStringLiteral("run linux cmd:") + describe(call));
        QProcess process;
        if (!Platform::prepare(process, call.program, call.args)) {
            allEnded = false;
            continue;
        }
        process.start(QIODevice::ReadWrite);
        if (!process.waitForStarted(kStartLimitMs)) {
            LOG_INFO("main", QStringLiteral("linux cmd did not start:") + describe(call));
            allEnded = false;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && !m_abort && clock.elapsed() < m_finishLimitMs)
            process.waitForFinished(kWaitSliceMs);
        if (process.state() != QProcess::NotRunning) {
            // Cut at its finish time (or by abort): it did not end by itself.
            LOG_INFO("main", QStringLiteral("linux cmd cut:") + describe(call));
            allEnded = false;
            process.kill();
            process.waitForFinished(100);
        }
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        if (!out.isEmpty())
            LOG_INFO("main", QStringLiteral("cmd info:") + out);
        if (!err.isEmpty())
            LOG_INFO("main", QStringLiteral("cmd error:") + err);
        QMutexLocker lock(&m_outputLock);
        m_output += out;
        m_output += err;
    }
    m_allEnded = allEnded;
    LOG_INFO("main", "run linux cmd end");
}
