// Replays fuzz inputs through a target's LLVMFuzzerTestOneInput, as the normal test run does
// for every corpus: replay_<name> <file or folder>... An input that takes longer than a second
// counts as a hang and fails the run, as it does for the fuzzer.

#include "FuzzSupport.h"

#include "TestSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

const qint64 kHangMs = 1000;

int replay(int argc, char **argv)
{
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QFileInfoList files = QDir(arg).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
            for (const QFileInfo &file : files)
                inputs.append(file.filePath());
        } else {
            inputs.append(arg);
        }
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "replay: no inputs (give corpus files or folders)\n");
        return 2;
    }
    int failures = 0;
    qint64 slowest = 0;
    for (const QString &path : qAsConst(inputs)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        const QByteArray data = file.readAll();
        QElapsedTimer timer;
        timer.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        const qint64 ms = timer.elapsed();
        slowest = qMax(slowest, ms);
        if (ms > kHangMs) {
            std::fprintf(stderr, "replay: %s took %lld ms (a hang)\n", qPrintable(path), static_cast<long long>(ms));
            ++failures;
        }
    }
    std::fprintf(stderr, "replay: %d inputs, slowest %lld ms, %d failed\n", int(inputs.size()),
                 static_cast<long long>(slowest), failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    return mv410test::runTests(argc, argv, mv410test::AppKind::Core, replay);
}
