// Start of a libFuzzer program: a private device sandbox, then the application object, before
// the first input reaches any program code.

#include "FuzzSupport.h"

#include "log/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString g_sandbox;

void removeSandbox()
{
    if (!g_sandbox.isEmpty() && !qEnvironmentVariableIsSet("MV410_KEEP_SANDBOX"))
        QDir(g_sandbox).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/mv410-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "fuzz: no temporary folder for the sandbox: %s\n", std::strerror(errno));
        std::exit(2);
    }
    const QString root = QFile::decodeName(pattern);
    const int made = QProcess::execute(QStringLiteral(MV410_SOURCE_DIR "/sim/make-sysroot"), {root});
    if (made != 0) {
        std::fprintf(stderr, "fuzz: sim/make-sysroot %s failed (%d)\n", pattern.constData(), made);
        QDir(root).removeRecursively();
        std::exit(2);
    }
    g_sandbox = root;
    std::atexit(removeSandbox);
    qputenv("MV410_SYSROOT", pattern);

    static QCoreApplication app(*argc, *argv);
    // As the program does: Qt's messages go to the "main" log.
    qInstallMessageHandler(qDebugHandler);
    return 0;
}
