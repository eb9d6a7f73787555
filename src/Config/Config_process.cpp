/*
 * Runs commands, unpacking and copies in worker threads while the caller's events keep flowing,
 * and finds, kills and restarts processes. The thread-based calls share waitForWorker, which
 * returns only when the worker has ended, so results are read without a lock. Process search reads
 * /proc directly, and killProcess repeats it until nothing matches. The restart paths flush first,
 * start the start script detached, and then quit the application. The progress callbacks are
 * shared state behind progressLock.
 */
#include "Config/Config.h"

#include "Platform/Platform.h"
#include "SingletonThreads/Cmd/LinuxBlockCmd.h"
#include "SingletonThreads/Copy/CopyFileThread.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <linux/fb.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kPollMs = 100;
const int kProcessWaitMs = 30000;
const int kKillAttempts = 5;
const char *const kStartScript = "/root/MV410/AutoStart.sh";

// Guards restartProgress, which is set by one call and copied by another, possibly on different
// threads.
QMutex progressLock;
Config::RestartProgress restartProgress;

// Starts the worker and polls it every 100 ms with Config::msSleep, at most timeoutMs / 100
// times. At the time-out the worker is cancelled; it ends promptly (a running command is
// killed, a copy stops between chunks), so the caller is not held.
template <typename Worker> bool waitForWorker(Worker &worker, int timeoutMs)
{
    // Whole periods only: 250 ms gives two waits. Below 100 ms there are none, and the worker is
    // started, cancelled and reported as timed out.
    const int waits = timeoutMs / kPollMs;
    worker.start(QThread::InheritPriority);
    for (int i = 0; i < waits && worker.isRunning(); ++i)
        Config::msSleep(kPollMs);
    if (waits > 0 && !worker.isRunning())
        return true;
    worker.cancel();
    worker.quit();
    // The worker is a local object of the caller, and destroying a QThread that still runs aborts
    // the program, so this wait must stay.
    worker.wait();
    return false;
}

// Failed and TimedOut are kept apart because a worker that ended has output worth logging, while a
// cancelled one hands none over.
enum class WorkerEnd
{
    Done,
    Failed,
    TimedOut
};

// Callers fill either lines or argvs and leave the other empty. The output is copied before m_ok
// is checked, so a failed run delivers its text too; at a time-out it stays untouched.
WorkerEnd runWorker(const QStringList &lines, const QList<QStringList> &argvs, int timeoutMs, const char *timeoutText,
                    QString *output)
{
    LinuxBlockCmd worker;
    worker.m_cmdList = lines;
    worker.m_argvList = argvs;
    worker.m_timeout = timeoutMs;
    if (!waitForWorker(worker, timeoutMs)) {
        LOG_INFO("main", QString::fromLatin1(timeoutText));
        return WorkerEnd::TimedOut;
    }
    if (output)
        *output = worker.m_result;
    if (!worker.m_ok) {
        LOG_INFO("main", QStringLiteral("linux cmd failed"));
        return WorkerEnd::Failed;
    }
    return WorkerEnd::Done;
}

bool unzipWorker(const QStringList &lines, const QList<QStringList> &argvs, int timeoutMs)
{
    QString output;
    const WorkerEnd end = runWorker(lines, argvs, timeoutMs, "unzip timeout", &output);
    if (end == WorkerEnd::TimedOut)
        return false;
    LOG_INFO("main", QStringLiteral("unzip info:") + output);
    // The text is searched even after a run that ended as Done, so a message in the output can
    // still turn it into a failure.
    if (end == WorkerEnd::Failed || output.contains(QLatin1String("invalid")) ||
        output.contains(QLatin1String("short read"))) {
        LOG_INFO("main", QStringLiteral("unzip error"));
        return false;
    }
    return true;
}

// True means that the program started, not that it succeeded: the exit code is not looked at, and
// a process killed after 30 s still returns what it had printed.
bool runProcess(const QString &program, const QStringList &args, QByteArray &output)
{
    QProcess process;
    if (!Platform::prepare(process, program, args))
        return false;
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(kProcessWaitMs))
        return false;
    if (!process.waitForFinished(kProcessWaitMs)) {
        process.kill();
        process.waitForFinished(100);
    }
    output = process.readAllStandardOutput();
    return true;
}

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // Files in /proc report no size, so a fixed amount is asked for. A longer command line is cut,
    // which spares argv[0] at its start. A process that ended meanwhile gives an empty array, and
    // processIds skips it.
    return file.read(4096);
}

bool startStartScript()
{
    QProcess process;
    if (!Platform::prepare(process, QStringLiteral("sh"), {Platform::path(QString::fromLatin1(kStartScript))}))
        return false;
    // Detached, so the script outlives this program, which is about to quit.
    const bool started = process.startDetached();
    LOG_INFO("main", QStringLiteral("start ") + QString::fromLatin1(kStartScript) + (started ? "" : " failed"));
    return started;
}

// Writes zeros over the visible framebuffer memory, and only to a framebuffer device.
void clearFramebuffer()
{
    const QByteArray device = QFile::encodeName(Platform::path(QStringLiteral("/dev/fb0")));
    struct stat st;
    // A plain file at this path, as a sandbox may have, must not be filled with zeros.
    if (::stat(device.constData(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        LOG_INFO("main", QStringLiteral("fb0 is not a framebuffer device, screen not cleared"));
        return;
    }
    const int fd = ::open(device.constData(), O_WRONLY);
    if (fd < 0)
        return;
    size_t size = 0;
    struct fb_fix_screeninfo fix;
    struct fb_var_screeninfo var;
    if (::ioctl(fd, FBIOGET_FSCREENINFO, &fix) == 0)
        size = fix.smem_len;
    // Used only when the driver gave no memory length. For example, 800 x 1280 virtual pixels at
    // 32 bits make 800 * 1280 * 4 = 4096000 bytes. If both requests fail, size stays 0 and nothing
    // is written.
    if (size == 0 && ::ioctl(fd, FBIOGET_VSCREENINFO, &var) == 0)
        size = size_t(var.xres_virtual) * var.yres_virtual * (var.bits_per_pixel / 8);
    const QByteArray zeros(64 * 1024, '\0');
    while (size > 0) {
        const size_t n = qMin(size, size_t(zeros.size()));
        const ssize_t written = ::write(fd, zeros.constData(), n);
        if (written <= 0)
            break;
        // A short write is normal: the loop goes on from where the device stopped. An error or a
        // write of 0 bytes ends it.
        size -= size_t(written);
    }
    ::close(fd);
}

} // namespace

bool Config::runCmdInThread(const QStringList &cmds, int timeoutMs)
{
    return runWorker(cmds, {}, timeoutMs, "linux cmd run timeout", nullptr) == WorkerEnd::Done;
}

bool Config::runArgvInThread(const QList<QStringList> &commands, int timeoutMs)
{
    return runWorker({}, commands, timeoutMs, "linux cmd run timeout", nullptr) == WorkerEnd::Done;
}

bool Config::upzipInThread(const QStringList &cmds, int timeoutMs)
{
    return unzipWorker(cmds, {}, timeoutMs);
}

bool Config::upzipArgvInThread(const QList<QStringList> &commands, int timeoutMs)
{
    return unzipWorker({}, commands, timeoutMs);
}

bool Config::copyInThread(const QStringList &src, const QStringList &dst, int timeoutMs)
{
    CopyFileThread worker;
    worker.setPath(src, dst);
    if (!waitForWorker(worker, timeoutMs)) {
        LOG_INFO("main", QStringLiteral("copy run timeout"));
        return false;
    }
    // Also runs when a copy failed, since other files may have been copied; after a time-out it is
    // skipped.
    Config::sync();
    return worker.result();
}

QList<qint64> Config::processIds(const QString &name)
{
    QList<qint64> pids;
    if (name.isEmpty())
        return pids;
    const QString root = Platform::sysroot();
    const qint64 self = qint64(::getpid());
    // The machine's own process table: in a sandbox only programs started from inside it count.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        // Leaves out entries that are not processes, and this program itself, so killProcess
        // cannot end its own caller.
        if (!numeric || pid == self)
            continue;
        const QString base = QStringLiteral("/proc/") + entry;
        const QByteArray cmdline = readProcFile(base + QStringLiteral("/cmdline"));
        const QString argv0 =
            QFile::decodeName(cmdline.left(cmdline.indexOf('\0') < 0 ? cmdline.size() : cmdline.indexOf('\0')));
        if (argv0.isEmpty())
            continue; // kernel threads and zombies
        // Empty when the link cannot be read, as with another user's process; argv[0] alone then
        // decides.
        const QString exe = QFile::symLinkTarget(base + QStringLiteral("/exe"));
        if (!root.isEmpty()) {
            // The closing slash keeps a neighbour out: with root /tmp/box, a program under
            // /tmp/box2 does not match.
            const QString inside = root + '/';
            if (!argv0.startsWith(inside) && !exe.startsWith(inside))
                continue;
        }
        // Either name is enough, as argv[0] can be set freely by the starter. A script run by an
        // interpreter appears under the interpreter's name.
        if (QFileInfo(argv0).fileName() == name || (!exe.isEmpty() && QFileInfo(exe).fileName() == name))
            pids.append(pid);
    }
    return pids;
}

bool Config::killProcess(const QString &name)
{
    LOG_INFO("main", QStringLiteral("kill ") + name);
    for (int attempt = 0; attempt < kKillAttempts; ++attempt) {
        // Read anew for each attempt, so processes started in the meantime are caught as well. An
        // empty name finds nothing, and the call returns true at once.
        const QList<qint64> pids = processIds(name);
        if (pids.isEmpty())
            return true;
        for (qint64 pid : pids) {
            LOG_INFO("main", QStringLiteral("kill -9 %1").arg(pid));
            ::kill(pid_t(pid), SIGKILL);
        }
        Config::msSleep(100);
    }
    LOG_INFO("main", QStringLiteral("kill ") + name + QStringLiteral(" failed"));
    return false;
}

bool Config::isModExist(const QString &name)
{
    QByteArray output;
    // A failed start of lsmod looks the same to the caller as an absent module.
    if (!runProcess(QStringLiteral("lsmod"), {}, output))
        return false;
    return QString::fromUtf8(output).contains(name);
}

namespace {

// QCoreApplication::quit acts on the GUI thread's event loops; from another thread (the cloud
// thread's night reboot) it is handed over to the GUI thread.
void quitApplication()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        QCoreApplication::quit();
    else
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

void Config::reboot()
{
    LOG_INFO("main", QStringLiteral("reboot"));
    Platform::system(QStringLiteral("reboot"));
    Config::msSleep(500);
    quitApplication();
}

void Config::restartApp()
{
    // Comes first so that settings just written are on the storage before the new instance reads
    // them.
    Config::sync();
    startStartScript();
    Config::msSleep(200);
    quitApplication();
}

void Config::setRestartProgress(const RestartProgress &progress)
{
    QMutexLocker lock(&progressLock);
    restartProgress = progress;
}

void Config::restartInbar()
{
    Config::sync();
    RestartProgress progress;
    {
        QMutexLocker lock(&progressLock);
        // Copied under the lock and called outside it: the callbacks may take long, and one that
        // called setRestartProgress would otherwise block on the mutex forever.
        progress = restartProgress;
    }
    if (progress.start)
        progress.start(QObject::tr("仪器重启中，请稍侯..."), 4000);
    startStartScript();
    // 3500 ms here and 500 ms after finish add up to the 4000 ms announced to start; change them
    // together.
    Config::msSleep(3500);
    if (progress.finish)
        progress.finish();
    Config::msSleep(500);
    clearFramebuffer();
    QCoreApplication::quit();
}
