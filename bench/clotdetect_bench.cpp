// CPU cost of the clot-detection analysis over a whole 350 s four-channel run.

#include "AlgoRig.h"
#include "BenchSupport.h"
#include "Global/TestVarSingleton.h"
#include "SignalModel.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace signalmodel;

namespace {

// 350 s at 50 records a second gives 17500 records. runScenario divides by the same 350 s for its
// percentage, so the two must change together.
constexpr int kRunRecords = 350 * 50;
bool g_withLog = true;

// CPU time of the whole process, summed over its threads: waiting costs nothing here, but work
// done on any other thread during an interval is counted too.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

Wave freeWave(double amplitude)
{
    return triangle(
        300, 80, 1000, [amplitude](int) { return amplitude; }, -1);
}

struct Scenario
{
    const char *name;
    QList<Wave> waves;
};

// The records are made once, outside the timed part, and each run gets a fresh host and rig so
// that no analysis state carries over.
void runScenario(const Scenario &s, int runs)
{
    const QList<SampleRawData> recs = records(s.waves, kRunRecords);
    long passes = 0;
    double maxPass = 0.0;
    double passTime = 0.0;
    double total = 0.0;
    for (int r = 0; r < runs; ++r) {
        RecordingHost host;
        host.keepLog = false;
        host.toAlgoLog = g_withLog; // through the program's logger to the "algo" log file
        AlgoRig rig(&host);
        const double start = cpuSeconds();
        for (const SampleRawData &rec : recs) {
            const double t0 = cpuSeconds();
            // The return value is the number of passes this record set off. A record with none
            // adds nothing to the pass figures, but its cost still counts in the run's total.
            const int n = rig.analyseRecord(rec, rig.points);
            if (n > 0) {
                const double spent = cpuSeconds() - t0;
                passes += n;
                passTime += spent;
                // When one record sets off several passes, their mean is compared: 6 ms over 3
                // passes enters as 2 ms.
                maxPass = std::max(maxPass, spent / n);
            }
        }
        // Inside the run's total, but not in the time per pass.
        rig.finish();
        total += cpuSeconds() - start;
        if (r == 0) {
            std::printf("%-10s results:", s.name);
            for (int ch = 0; ch < 4; ++ch)
                std::printf(" %.2f s (code %d)", rig.time(ch), rig.code(ch));
            std::printf("\n");
        }
    }
    // runsArgument gives at least 1 for a --runs value and main's fallback is 3, so this never
    // divides by zero. A run of 0.0875 s CPU prints as 87.5 ms and 0.025 %. The max with 1 below
    // covers a scenario without a single pass.
    const double perRun = total / runs;
    std::printf("%-10s %ld passes per run, CPU per pass %.3f ms mean, %.3f ms largest; "
                "CPU per run %.1f ms = %.3f %% of the run's 350 s\n",
                s.name, passes / runs, 1e3 * passTime / std::max(1L, passes), 1e3 * maxPass, 1e3 * perRun,
                100.0 * perRun / 350.0);
}

// Bytes of the "algo" log files in the sandbox.
qint64 algoLogBytes(const QString &root)
{
    qint64 bytes = 0;
    QDirIterator it(root, {QStringLiteral("*algo*")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // The bench's own device sandbox (sim/make-sysroot): logs land there, nothing outside it
    // is touched.
    TestSandbox sandbox;
    if (!bench::sandboxReady(sandbox))
        return 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 3);
    const bool withLog = !args.contains("--no-log");
    g_withLog = withLog;
    if (withLog)
        spdlog_init();

    // Set on the shared singleton before the first rig is made, so all scenarios run with the same
    // item name.
    TestVarSingleton::getInstance()->sampleVar.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
    const Wave clot30 = SimChannel::make(SimChannel::Block, 30.0, 600.0);
    const QList<Scenario> scenarios{
        {"free", {freeWave(600), freeWave(600), freeWave(600), freeWave(600)}},
        {"clot 30 s", {clot30, clot30, clot30, clot30}},
        {"mixed",
         {SimChannel::make(SimChannel::Block, 12.0, 600.0), SimChannel::make(SimChannel::Calm, 60.0, 1400.0),
          freeWave(90), freeWave(600)}},
    };
    std::printf("%d run(s) per scenario, %s\n", runs, withLog ? "logging to the algo log" : "without log files");
    for (const Scenario &s : scenarios)
        runScenario(s, runs);
    if (withLog) {
        // The logger is shut down first, then the files are measured.
        spdlog_deinit();
        const qint64 bytes = algoLogBytes(sandbox.root());
        std::printf("algo log written: %lld bytes\n", bytes);
    }
    return bench::sandboxVerdict(sandbox);
}
