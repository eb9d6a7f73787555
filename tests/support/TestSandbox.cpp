/*
 * Makes a throwaway device root with the make-sysroot script, exports its path as MV410_SYSROOT
 * and runs a test program against it. The order in runTests matters: the sandbox and the
 * environment come first, then the fork into supervisor and test, then the application object. The
 * test process runs the tests and looks for escapes in calls.log, while the supervisor deletes the
 * folder once the test and its leftovers are gone. Tools staged under etc/sim are shell scripts
 * written on the fly.
 */
#include "TestSandbox.h"

#include "TestSupervisor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include <sys/mount.h>

namespace {
TestSandbox *g_current = nullptr;
}

TestSandbox::TestSandbox()
{
    m_keep = qEnvironmentVariableIsSet("MV410_KEEP_SANDBOX");
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/mv410-test-XXXXXX"));
    if (!dir.isValid())
        return;
    // The QTemporaryDir ends with this constructor and would take the folder along; remove()
    // deletes it instead.
    dir.setAutoRemove(false);
    const QString root = dir.path();
    QProcess make;
    make.setProgram(QStringLiteral(MV410_SOURCE_DIR "/sim/make-sysroot"));
    make.setArguments({root});
    make.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    make.start();
    // A start failure, a run over 30 s, a crash or a nonzero exit code leaves m_root empty, which
    // is what isReady() tests.
    if (!make.waitForFinished(30000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
        QDir(root).removeRecursively();
        return;
    }
    m_root = root;
    qputenv("MV410_SYSROOT", QFile::encodeName(m_root));
    g_current = this;
}

TestSandbox::~TestSandbox()
{
    if (g_current == this)
        g_current = nullptr;
    remove();
}

void TestSandbox::remove()
{
    // m_keep is set by MV410_KEEP_SANDBOX and also by leaveDeletion() in the forked test, which
    // holds its own copy of this object with the same path.
    if (m_root.isEmpty() || m_keep)
        return;
    // What a failed or crashed test left inside: a file system mounted over a folder (a stick of
    // its own, a full tmpfs), immutable files. Released, then the sandbox goes.
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (mounts.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(mounts.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            // The second field is the mount point, with blanks written as \040: "tmpfs /tmp/a\040b
            // tmpfs rw 0 0" gives "/tmp/a b". The slash appended to the root below keeps out a
            // neighbour whose name merely starts the same.
            const QString point = line.section(' ', 1, 1).replace(QStringLiteral("\\040"), QStringLiteral(" "));
            if (point.startsWith(m_root + '/'))
                ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
        }
    }
    if (QDir(m_root).removeRecursively())
        return;
    QProcess chattr; // quiet: it cannot judge the stand-ins' symbolic links
    chattr.setStandardOutputFile(QProcess::nullDevice());
    chattr.setStandardErrorFile(QProcess::nullDevice());
    chattr.start(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("-R"), QStringLiteral("-i"), m_root});
    chattr.waitForFinished(30000);
    QDir(m_root).removeRecursively();
}

TestSandbox *TestSandbox::current()
{
    return g_current;
}

QStringList TestSandbox::calls() const
{
    QFile file(m_root + QStringLiteral("/var/log/calls.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList TestSandbox::escapes() const
{
    return calls().filter(QRegExp(QStringLiteral("^escape:")));
}

void TestSandbox::clearCalls() const
{
    QFile file(m_root + QStringLiteral("/var/log/calls.log"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void TestSandbox::stageTool(const QString &tool, const QString &output, int exitCode) const
{
    const QString path = m_root + QStringLiteral("/etc/sim/") + tool;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    QString quoted = output;
    // A single quote cannot stand inside a single-quoted shell word, so it's becomes it'\''s:
    // close, escaped quote, reopen. Passing the text through '%s' keeps its percent signs and
    // backslashes literal.
    quoted.replace('\'', QStringLiteral("'\\''"));
    out << "#!/bin/sh\nprintf '%s' '" << quoted << "'\nexit " << exitCode << "\n";
    out.flush();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther);
}

QString mv410test::sourceDir()
{
    return qEnvironmentVariable("MV410_SOURCE_DIR", QStringLiteral(MV410_SOURCE_DIR));
}

QString mv410test::buildDir()
{
    return qEnvironmentVariable("MV410_BUILD_DIR", QStringLiteral(MV410_BUILD_DIR));
}

int mv410test::runTests(int argc, char **argv, AppKind kind, int (*run)(int, char **))
{
    TestSandbox sandbox;
    if (!sandbox.isReady()) {
        std::fprintf(stderr, "refusing to run: no device sandbox could be made\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("MV410_SOURCE_DIR"))
        qputenv("MV410_SOURCE_DIR", QFile::encodeName(sourceDir()));
    if (!qEnvironmentVariableIsSet("MV410_BUILD_DIR"))
        qputenv("MV410_BUILD_DIR", QFile::encodeName(buildDir()));
    if (!qEnvironmentVariableIsSet("MV410_TEST_UNSUPERVISED")) {
        int status = 0;
        switch (TestSupervisor::split(status)) {
        case TestSupervisor::Role::Supervisor:
            // Deleted here and not left to the destructor: endLikeTest may end this process by a
            // signal, which runs no destructors.
            sandbox.remove();
            return TestSupervisor::endLikeTest(status);
        case TestSupervisor::Role::Test:
            // Otherwise the child's return would delete the folder under processes the supervisor
            // has yet to stop.
            sandbox.leaveDeletion();
            break;
        case TestSupervisor::Role::Alone:
            break;
        }
    }
    // QApplication picks its platform plugin while it is constructed, so this has to be set
    // before.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (kind == AppKind::Widgets)
        app.reset(new QApplication(argc, argv));
    else if (kind == AppKind::Core)
        app.reset(new QCoreApplication(argc, argv));
    int rc = run(argc, argv);
    const QStringList escapes = sandbox.escapes();
    if (!escapes.isEmpty()) {
        std::fprintf(stderr, "FAIL: the code under test tried to leave the sandbox %s:\n", qPrintable(sandbox.root()));
        for (const QString &line : escapes)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        // A failure code from the tests is kept; an escape turns only a pass into 1.
        if (rc == 0)
            rc = 1;
    }
    return rc;
}
