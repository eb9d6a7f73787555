#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QHostAddress;
class QProcess;

// The one door to the device: every absolute device path and every external program
// goes through here.
//
// On the device MV410_SYSROOT is unset and everything is the identity. Elsewhere it names
// a device sandbox (see sim/make-sysroot): paths map into it, and programs are the sandbox's
// stand-ins in $MV410_SYSROOT/bin, never the machine's own.
class Platform
{
public:
    static bool isSandbox();
    static QString sysroot();

    // "/root/MV410/x" -> "$MV410_SYSROOT/root/MV410/x". Relative paths and paths already
    // inside the sandbox are returned unchanged.
    static QString path(const QString &devicePath);
    // The reverse of path(): the device path of a mapped path (for display and logs).
    static QString devicePath(const QString &mappedPath);
    // The application folder, /root/MV410 on the device.
    static QString appDir();

    // The program to start for `program` (a base name or an absolute device path).
    static QString program(const QString &program);
    // Environment for child processes (PATH limited to the stand-ins in sandbox mode).
    static QProcessEnvironment processEnvironment();
    // Prepares `process` to run `program` with `args`; false (and the process untouched)
    // when an argument names a device path outside the sandbox.
    static bool prepare(QProcess &process, const QString &program, const QStringList &args);
    // Runs a shell command line like system(3): /bin/sh -c, waits, returns the exit code
    // (-1 when it could not run or crashed, 127 when refused).
    static int system(const QString &line);
    // Prepares `process` to run a shell command line; false when the line is refused.
    static bool prepareShell(QProcess &process, const QString &line);

    // A socket that the device binds on every local address binds to listenAddress() on
    // listenPort(devicePort): on the device the any-address and devicePort; in a sandbox the
    // loopback address only, on the port that the file etc/sim/port-<devicePort> names when it
    // holds one (so parallel runs never collide and never hear a real peer). In PlatformNet.cpp.
    static QHostAddress listenAddress();
    static quint16 listenPort(quint16 devicePort);
    // The IPv4 address (other than 127.0.0.1), netmask and hardware address of the network card
    // `card`; empty texts for what it has not. On the device the kernel's (QNetworkInterface);
    // in a sandbox what the ifconfig stand-in answers to "ifconfig <card>" (busybox or net-tools
    // layout), never a card of the machine itself. In PlatformNet.cpp.
    static void cardAddress(const QString &card, QString &ip, QString &mask, QString &mac);

    // The folder commands run in: on the device the program's own (empty: the current one);
    // in a sandbox the mapped application folder, so that relative names stay inside it
    // whatever folder the process was started from.
    static QString commandFolder();

    // True when a shell command line (checkCommandLine) or a program with its arguments
    // (checkArguments) stays inside the sandbox (always true on the device): every name it
    // holds, in every spelling the tools take (an absolute path, a relative name climbing with
    // "..", --opt=value, a short option's value written right after it), lies inside, and no
    // option makes a tool run another program, change the machine itself or read names that
    // cannot be judged (tar's long options only as spelled in full). A shell line is judged as
    // the shell runs it: nothing it would expand before running (a parameter, a command's output,
    // ~), its redirections and cd by where they really lead, a shell it starts by that shell's
    // line. In CommandGuard.cpp.
    // prepare() and prepareShell() record their refusals as "escape:" lines in the call log.
    static bool checkCommandLine(const QString &text);
    static bool checkArguments(const QString &program, const QStringList &args);

    // In a sandbox the file etc/sim/crash-at may name one such point of the program: reaching
    // it kills the process hard, as a power cut there would stop it. Nothing on the device.
    static void crashPoint(const char *point);

private:
    static void recordEscape(const QString &what);
};
