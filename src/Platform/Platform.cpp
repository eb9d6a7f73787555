#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

const char *const kSysrootVariable = "MV410_SYSROOT";

// Device files a command line may name in a sandbox without mapping.
bool isHarmlessDeviceFile(const QString &path)
{
    static const QStringList harmless = {"/dev/null", "/dev/zero", "/dev/urandom", "/bin/sh"};
    return harmless.contains(path);
}

// The folder commands run in: on the device the program's own (the application folder); in a
// sandbox the mapped application folder, so that relative names stay inside the sandbox
// whatever folder the process was started from. Empty keeps the current folder.
QString commandFolder()
{
    if (!Platform::isSandbox())
        return QString();
    const QString app = Platform::appDir();
    return QFileInfo(app).isDir() ? app : Platform::sysroot();
}

} // namespace

bool Platform::isSandbox()
{
    return !sysroot().isEmpty();
}

QString Platform::sysroot()
{
    QString root = qEnvironmentVariable(kSysrootVariable);
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    return root;
}

QString Platform::path(const QString &devicePath)
{
    const QString root = sysroot();
    if (root.isEmpty() || !devicePath.startsWith('/'))
        return devicePath;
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
    return root + QStringLiteral("/bin/") + QFileInfo(program).fileName();
}

QProcessEnvironment Platform::processEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (isSandbox())
        env.insert(QStringLiteral("PATH"), sysroot() + QStringLiteral("/bin"));
    return env;
}

bool Platform::prepare(QProcess &process, const QString &program, const QStringList &args)
{
    if (!checkCommandLine(args.join(' '))) {
        recordEscape(program + ' ' + args.join(' '));
        return false;
    }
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
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

bool Platform::checkCommandLine(const QString &text)
{
    const QString root = sysroot();
    if (root.isEmpty())
        return true;
    // An absolute path starts a word or follows an "=" (dd of=/x), a redirection or a quote.
    static const QRegularExpression absolutePath(QStringLiteral("(?:^|[\\s;|&<>()='\"`])(/[^\\s;|&<>()'\"`]*)"));
    auto it = absolutePath.globalMatch(text);
    while (it.hasNext()) {
        const QString found = it.next().captured(1);
        const QString clean = QDir::cleanPath(found);
        if (isHarmlessDeviceFile(clean))
            continue;
        if (clean == root || clean.startsWith(root + '/'))
            continue;
        return false;
    }
    // A relative name climbs out of the folder the command runs in only through "..".
    static const QRegularExpression climbing(QStringLiteral("(?:^|[\\s;|&<>()='\"`])((?:[^\\s;|&<>()'\"`/]*/)*\\.\\.(?:/[^\\s;|&<>()'\"`]*)?)(?=$|[\\s;|&<>()'\"`])"));
    auto climb = climbing.globalMatch(text);
    while (climb.hasNext()) {
        const QString found = climb.next().captured(1);
        const QString clean = QDir::cleanPath(commandFolder() + '/' + found);
        if (clean == root || clean.startsWith(root + '/'))
            continue;
        return false;
    }
    return true;
}

void Platform::recordEscape(const QString &what)
{
    QFile log(sysroot() + QStringLiteral("/var/log/calls.log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write("escape: program\t" + what.toUtf8() + '\n');
}
