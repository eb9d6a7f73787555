/*
 * Works through a queue of external commands on the worker thread, gathering their output and one
 * shared success flag. run() turns the command lines and the ready argument lists into one queue
 * and hands each entry to runOne(), which starts the process, polls it and kills it on timeout or
 * cancel. Only the cancel flag is atomic, so the other fields belong to the worker from start()
 * until the thread has ended.
 */
#include "SingletonThreads/Cmd/LinuxBlockCmd.h"

#include "Platform/Platform.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

const int kStartWaitMs = 30000;
const int kPollMs = 50;
const int kPauseMs = 100;

QString textUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

bool exitedWell(const QString &program, int exitCode)
{
    // unzip's status 1 means warnings only; the files are there. tar's status 1 means that a
    // file changed while it was read (a log being written): the archive is written all the same.
    const QString name = QFileInfo(program).fileName();
    if (name == QLatin1String("unzip") || name == QLatin1String("tar"))
        return exitCode < 2;
    return exitCode == 0;
}

} // namespace

LinuxBlockCmd::~LinuxBlockCmd()
{
    cancel();
    wait();
}

QString LinuxBlockCmd::joined(const QStringList &argv)
{
    return argv.join(' ');
}

void LinuxBlockCmd::run()
{
    m_result.clear();
    m_ok = true;
    QList<QStringList> commands;
    for (const QString &line : qAsConst(m_cmdList))
        commands.append(QProcess::splitCommand(line));
    commands.append(m_argvList);
    for (const QStringList &argv : qAsConst(commands)) {
        if (m_cancel) {
            m_ok = false;
            break;
        }
        // A failed command marks the whole run as failed, yet the later ones still run; only a
        // cancel skips them.
        if (!runOne(argv))
            m_ok = false;
    }
    // Emptied so that another start() does not repeat these commands.
    m_cmdList.clear();
    m_argvList.clear();
    LOG_INFO("main", QStringLiteral("run linux cmd end"));
}

bool LinuxBlockCmd::runOne(const QStringList &argv)
{
    LOG_INFO("main", QStringLiteral("run linux cmd:") + joined(argv));
    if (argv.isEmpty())
        return false;
    QProcess process;
    if (!Platform::prepare(process, argv.first(), argv.mid(1))) {
        LOG_INFO("main", QStringLiteral("cmd refused:") + joined(argv));
        return false;
    }
    process.start(QIODevice::ReadWrite);
    bool started = process.waitForStarted(kStartWaitMs);
    QElapsedTimer clock;
    clock.start();
    bool finished = !started;
    // Waits in slices of at most 50 ms so that a cancel is noticed soon. With m_timeout 30000 and
    // 29980 ms gone, the slice is 20 ms. The lower bound of 1 keeps out negative values, which
    // waitForFinished() takes as no limit.
    while (started && !finished && !m_cancel && clock.elapsed() < m_timeout)
        finished = process.waitForFinished(qBound(1, int(m_timeout - clock.elapsed()), kPollMs));
    const QString out = textUpToNul(process.readAllStandardOutput());
    const QString err = textUpToNul(process.readAllStandardError());
    if (!out.isEmpty())
        LOG_INFO("main", QStringLiteral("cmd info:") + out);
    if (!err.isEmpty())
        LOG_INFO("main", QStringLiteral("cmd error:") + err);
    // Error output follows standard output per command, whatever order the program wrote them in.
    m_result += out;
    m_result += err;
    bool ok = started && finished && process.exitStatus() == QProcess::NormalExit &&
              exitedWell(argv.first(), process.exitCode());
    if (!started)
        LOG_INFO("main", QStringLiteral("cmd not started:") + argv.first());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(100);
        ok = false;
    }
    if (!m_cancel)
        QThread::msleep(kPauseMs);
    return ok;
}
