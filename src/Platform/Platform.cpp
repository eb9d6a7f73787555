/*
 * Redirects device paths, program names and child processes into the directory tree that an
 * environment variable names, and passes them through when it is empty. The variable is read again
 * on each call, so no mapping state is kept here. prepare() and prepareShell() check first and
 * configure the QProcess only on success, recording a refusal in the log. system() builds on
 * prepareShell() and blocks until the shell ends.
 */
#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace {

const char *const kSysrootVariable = "MV410_SYSROOT";

} // namespace

bool Platform::isSandbox()
{
    return !sysroot().isEmpty();
}

QString Platform::sysroot()
{
    QString root = qEnvironmentVariable(kSysrootVariable);
    // path() and devicePath() compare against root + '/', so "/tmp/sim//" has to become "/tmp/sim"
    // first. A lone "/" is kept.
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    return root;
}

void Platform::crashPoint(const char *point)
{
    if (!isSandbox())
        return;
    QFile file(sysroot() + QStringLiteral("/etc/sim/crash-at"));
    // The trim lets the file end in a newline. SIGKILL cannot be caught, so no destructor or exit
    // handler runs.
    if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == point)
        std::raise(SIGKILL);
}

QString Platform::path(const QString &devicePath)
{
    const QString root = sysroot();
    if (root.isEmpty() || !devicePath.startsWith('/'))
        return devicePath;
    // The added slash keeps siblings apart: with root "/tmp/sim", "/tmp/sim2/x" is not taken as
    // already mapped.
    if (devicePath == root || devicePath.startsWith(root + '/'))
        return devicePath;
    return root + devicePath;
}

QString Platform::devicePath(const QString &mappedPath)
{
    const QString root = sysroot();
    if (root.isEmpty())
        return mappedPath;
    if (mappedPath == root)
        return QStringLiteral("/");
    // Cutting only the root keeps the leading slash: "/tmp/sim/etc/x" gives "/etc/x".
    if (mappedPath.startsWith(root + '/'))
        return mappedPath.mid(root.size());
    return mappedPath;
}

QString Platform::appDir()
{
    return path(QStringLiteral("/root/MV410"));
}

QString Platform::program(const QString &program)
{
    const QString root = sysroot();
    if (root.isEmpty())
        return program;
    // Only the base name counts, so "/sbin/ifconfig" and "ifconfig" start the same file.
    return root + QStringLiteral("/bin/") + QFileInfo(program).fileName();
}

QString Platform::commandFolder()
{
    if (!isSandbox())
        return QString();
    const QString app = appDir();
    // A child cannot start in a missing working directory, hence the fallback to the root.
    return QFileInfo(app).isDir() ? app : sysroot();
}

QProcessEnvironment Platform::processEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (isSandbox()) {
        env.insert(QStringLiteral("PATH"), sysroot() + QStringLiteral("/bin"));
        // A line's cd is judged by the folder it names, never one of a search list.
        env.remove(QStringLiteral("CDPATH"));
    }
    return env;
}

bool Platform::prepare(QProcess &process, const QString &program, const QStringList &args)
{
    if (!checkArguments(program, args)) {
        recordEscape(program + ' ' + args.join(' '));
        return false;
    }
    // The qualifier is needed because the parameter hides the method of the same name.
    process.setProgram(Platform::program(program));
    process.setArguments(args);
    process.setProcessEnvironment(processEnvironment());
    process.setWorkingDirectory(commandFolder());
    return true;
}

bool Platform::prepareShell(QProcess &process, const QString &line)
{
    if (!checkCommandLine(line)) {
        recordEscape(line);
        return false;
    }
    QString script = line;
    // kill is a shell built-in that would reach the machine's processes: in a sandbox it
    // becomes the stand-in (a function takes precedence over a regular built-in).
    if (isSandbox())
        script = QStringLiteral("kill() { '%1/bin/kill' \"$@\"; }\n").arg(sysroot()) + line;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), script});
    process.setProcessEnvironment(processEnvironment());
    process.setWorkingDirectory(commandFolder());
    return true;
}

int Platform::system(const QString &line)
{
    QProcess process;
    if (!prepareShell(process, line))
        return 127;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    // -1 means no time limit here and below, so the calling thread blocks for as long as the
    // command runs.
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void Platform::recordEscape(const QString &what)
{
    // A text log: a NUL would end what its readers see.
    QFile log(sysroot() + QStringLiteral("/var/log/calls.log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write("escape: program\t" + QString(what).replace(QChar(0), QLatin1String("\\0")).toUtf8() + '\n');
}
