// Memory of the program over a day's use, and the cost of painting one animation frame.
//
// Memory: the whole-device road (scripts/run --demo all) and one program run of 12 patient tests
// (scripts/run --demo with MV410_DEMO_PLAN), side by side, each in a device sandbox of its own,
// offscreen. The demo prints the program's /proc/self/status at its moments; this bench gathers
// them: page 0, after the first and the twelfth test, the road's end, and the growth per test
// over the second half of the 12 tests.
//
// Painting: a 720 x 480 label showing an animation, one frame after the other repainted, with
// the shared frames (SharedMovie) against a QMovie whose every frame is in its CacheAll cache,
// measured in the same run; and the frames each plays in a few seconds of running.

#include "BenchSupport.h"
#include "Resource/EmbeddedResources.h"
#include "Widget/RedefineWidget/SharedMovie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMap>
#include <QMovie>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>

#include <cstdio>

namespace {

const QStringList kAnimations{QStringLiteral(":/Icon/detect_insertCard.gif"),
                              QStringLiteral(":/Icon/detect_heating.gif"),
                              QStringLiteral(":/Icon/detect_addSample.gif")};
constexpr int kPlanTests = 12;

struct Memory
{
    double rss = -1, anon = 0, file = 0, hwm = 0;
    bool known() const { return rss >= 0; }
};

using Moments = QVector<QPair<QString, Memory>>;

Memory at(const Moments &moments, const QString &moment)
{
    for (const auto &m : moments) {
        if (m.first == moment)
            return m.second;
    }
    return Memory();
}

// The "demo: memory MOMENT: VmRSS .. MB (anon .., file .., shmem ..), VmHWM .. MB" lines, in
// their order.
Moments memoryLines(const QString &text)
{
    static const QRegularExpression line(
        QStringLiteral("^demo: memory (.+): VmRSS ([0-9.]+) MB \\(anon ([0-9.]+), file ([0-9.]+), shmem [0-9.]+\\), "
                       "VmHWM ([0-9.]+) MB$"),
        QRegularExpression::MultilineOption);
    Moments out;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.append(
            {m.captured(1),
             {m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble()}});
    }
    return out;
}

void printMemory(const char *what, const Memory &m)
{
    if (!m.known()) {
        std::printf("  %-34s not reached\n", what);
        return;
    }
    std::printf("  %-34s VmRSS %6.1f  RssAnon %5.1f  RssFile %5.1f  VmHWM %6.1f\n", what, m.rss, m.anon, m.file, m.hwm);
}

// scripts/run with `args` in a sandbox at `sandbox`, started now; `extra` on top of this
// process's environment.
QProcess *startRun(const QStringList &args, const QString &sandbox, const QMap<QString, QString> &extra)
{
    auto *run = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MV410_RUN_BUILT"), QStringLiteral("1"));
    env.insert(QStringLiteral("MV410_BUILD_DIR"), mv410test::buildDir());
    env.insert(QStringLiteral("MV410_SANDBOX"), sandbox);
    env.remove(QStringLiteral("MV410_DEMO_STRETCHES"));
    env.remove(QStringLiteral("MV410_DEMO_PLAN"));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        env.insert(it.key(), it.value());
    run->setProcessEnvironment(env);
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->setStandardOutputFile(sandbox + QStringLiteral(".out"));
    run->start(QStringLiteral("bash"), QStringList{mv410test::sourceDir() + QStringLiteral("/scripts/run")} + args);
    return run;
}

bool finished(QProcess *run, int limitS, const char *what)
{
    const bool ended = run->waitForFinished(limitS * 1000);
    if (!ended) {
        run->kill();
        run->waitForFinished();
    }
    if (!ended || run->exitCode() != 0)
        std::printf("  (%s: %s, exit code %d)\n", what, ended ? "ended with a failure" : "timed out", run->exitCode());
    return ended && run->exitCode() == 0;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int memoryRuns()
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bench_memory-XXXXXX"));
    if (qEnvironmentVariableIsSet("MV410_KEEP_SANDBOX"))
        folder.setAutoRemove(false);
    const QString road = folder.path() + QStringLiteral("/road");
    const QString plan = folder.path() + QStringLiteral("/plan");
    QStringList tests;
    for (int i = 1; i <= kPlanTests; ++i)
        tests << QStringLiteral("test %1||0||").arg(i);

    std::printf("memory (MB): the whole-device road and %d patient tests in one program run, side by side\n",
                kPlanTests);
    std::fflush(stdout);
    QProcess *roadRun = startRun({QStringLiteral("--demo"), QStringLiteral("all")}, road,
                                 {{QStringLiteral("MV410_DEMO_TIMEOUT"), QStringLiteral("1200")}});
    QProcess *planRun = startRun({QStringLiteral("--demo")}, plan,
                                 {{QStringLiteral("MV410_DEMO_PLAN"), tests.join('\n')},
                                  {QStringLiteral("MV410_DEMO_CLOT"), QStringLiteral("14.0 12.0 10.0 16.0")},
                                  {QStringLiteral("MV410_ELEC_PAUSE_SCALE"), QStringLiteral("0.1")},
                                  {QStringLiteral("MV410_DEMO_TIMEOUT"), QString::number(90 * kPlanTests)}});
    const bool planDone = finished(planRun, 90 * kPlanTests + 120, "the patient tests");
    const bool roadDone = finished(roadRun, 1400, "the road");
    delete planRun;
    delete roadRun;

    const Moments tested = memoryLines(readText(plan + QStringLiteral("/var/log/demo.out")));
    const Moments walked = memoryLines(readText(road + QStringLiteral("/var/demo/road.log")));
    const Memory first = at(tested, QStringLiteral("after test 1"));
    const Memory half = at(tested, QStringLiteral("after test %1").arg(kPlanTests / 2));
    const Memory last = at(tested, QStringLiteral("after test %1").arg(kPlanTests));
    const Memory end = walked.isEmpty() ? Memory() : walked.last().second;
    printMemory("patient tests: page 0", at(tested, QStringLiteral("page 0")));
    printMemory("patient tests: after the first", first);
    printMemory("patient tests: after the sixth", half);
    printMemory("patient tests: after the twelfth", last);
    for (const auto &moment : walked)
        printMemory(qPrintable(QStringLiteral("road: ") + moment.first), moment.second);
    const double growth = half.known() && last.known() ? (last.rss - half.rss) / (kPlanTests - kPlanTests / 2) : -1;
    if (growth > -1)
        std::printf("  growth per test over tests %d-%d: %.2f MB (RssAnon %.2f)\n", kPlanTests / 2 + 1, kPlanTests,
                    growth, (last.anon - half.anon) / (kPlanTests - kPlanTests / 2));
    std::printf("  bounds: after the first test <= 80 (%s), road's end <= 100 (%s), growth <= 0.5 a test (%s)\n",
                first.known() && first.rss <= 80 ? "kept" : "MISSED", end.known() && end.rss <= 100 ? "kept" : "MISSED",
                growth > -1 && growth <= 0.5 ? "kept" : "MISSED");
    if (!planDone || !roadDone)
        std::printf("  the runs' output: %s.out and %s.out (kept with MV410_KEEP_SANDBOX=1)\n", qPrintable(plan),
                    qPrintable(road));
    return planDone && roadDone ? 0 : 1;
}

QString delaysText(const QVector<int> &delays)
{
    QStringList out;
    for (int d : delays)
        out << QString::number(d);
    return out.join(',');
}

// A label of the pages' animation box, shown as a window of its own.
std::unique_ptr<QLabel> animationBox()
{
    auto label = std::make_unique<QLabel>();
    label->setAlignment(Qt::AlignCenter);
    label->resize(720, 480);
    label->show();
    if (!QTest::qWaitForWindowExposed(label.get()))
        std::fprintf(stderr, "the animation box did not show\n");
    return label;
}

// Microseconds a frame: `frames` frames shown one after the other, each repainted at once.
template <typename Movie> double paintTime(Movie &movie, QLabel &label, int frames)
{
    const int n = movie.frameCount();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < frames; ++i) {
        movie.jumpToFrame(i % n);
        label.repaint();
    }
    return clock.nsecsElapsed() / 1000.0 / frames;
}

int paintRuns(int runs)
{
    std::printf("painting one frame of a 720 x 480 animation into its label (us, median of %d runs)\n", runs);
    bool same = true;
    for (const QString &file : kAnimations) {
        // Today's form: a QMovie per page with every frame in its cache (32-bit pixmaps).
        QMovie cached(file);
        cached.setCacheMode(QMovie::CacheAll);
        auto oldBox = animationBox();
        oldBox->setMovie(&cached);
        // Decoding: the QMovie's first pass over its frames against the shared frames' decode.
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < cached.frameCount(); ++i)
            cached.jumpToFrame(i);
        const double oldDecodeMs = clock.nsecsElapsed() / 1e6;
        // The file's delays, as a movie times its frames by them.
        QVector<int> oldDelays;
        QImageReader reader(file);
        while (!reader.read().isNull())
            oldDelays << reader.nextImageDelay();
        clock.restart();
        SharedMovie shared(file);
        shared.frames(); // the file's first decode in this program
        const double newDecodeMs = clock.nsecsElapsed() / 1e6;
        auto newBox = animationBox();
        shared.showIn(newBox.get());
        const bool delaysSame = shared.frames() && shared.frames()->delays == oldDelays;
        if (!delaysSame)
            std::printf("  %s: delays %s against %s\n", qPrintable(file),
                        qPrintable(delaysText(shared.frames()->delays)), qPrintable(delaysText(oldDelays)));
        same = same && delaysSame;

        cached.start();
        shared.start();
        QVector<double> before, now;
        const int frames = 10 * cached.frameCount();
        for (int run = 0; run < runs; ++run) {
            before << paintTime(cached, *oldBox, frames);
            now << paintTime(shared, *newBox, frames);
        }
        const double b = bench::median(before), a = bench::median(now);

        // The frame rate: both played side by side for a few seconds.
        int oldFrames = 0, newFrames = 0;
        QObject::connect(&cached, &QMovie::frameChanged, [&] { ++oldFrames; });
        QObject::connect(&shared, &SharedMovie::frameChanged, [&] { ++newFrames; });
        cached.stop();
        shared.stop();
        cached.start();
        shared.start();
        QTest::qWait(3000);
        std::printf("  %-28s QMovie cache %7.1f  shared %7.1f  ratio %.2f; frames in 3 s %d / %d; delays %s; "
                    "held %lld KB shared against %lld KB a QMovie; decoded in %.1f ms against a QMovie's first pass "
                    "%.1f ms\n",
                    qPrintable(file.mid(7)), b, a, a / b, oldFrames, newFrames, delaysSame ? "equal" : "DIFFER",
                    shared.frames()->bytes() / 1024,
                    qint64(cached.frameCount()) * cached.currentPixmap().width() * cached.currentPixmap().height() *
                        cached.currentPixmap().depth() / 8 / 1024,
                    newDecodeMs, oldDecodeMs);
    }
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    TestSandbox sandbox;
    if (!bench::sandboxReady(sandbox))
        return 2;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EmbeddedResources::init();
    const QStringList args = app.arguments();
    int rc = paintRuns(bench::runsArgument(args, 7));
    if (!args.contains(QStringLiteral("--paint-only")))
        rc |= memoryRuns();
    return rc | bench::sandboxVerdict(sandbox);
}
