// Start-up cost of the main window: building its 53 pages (the whole MV410 constructor) and
// its first showing, offscreen, in a device sandbox of its own.

#include "BenchSupport.h"
#include "Database/SqlInit.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "log/log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The widget counts of one page: labels, buttons, line edits and all other widgets.
struct PageCounts
{
    int labels = 0;
    int buttons = 0;
    int edits = 0;
    int others = 0;
};

PageCounts countsOf(const QWidget *page)
{
    PageCounts c;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (qobject_cast<const QLabel *>(w))
            ++c.labels;
        else if (qobject_cast<const QAbstractButton *>(w))
            ++c.buttons;
        else if (qobject_cast<const QLineEdit *>(w))
            ++c.edits;
        else
            ++c.others;
    }
    return c;
}

// The anchor: a plain Qt window of the same shape, a top bar and a stack of pages with the same
// count of labels, buttons, line edits and other widgets as the real window's, and no style
// sheets.
__attribute__((noipa)) QWidget *buildProbe(const PageCounts &bar, const QVector<PageCounts> &pages)
{
    auto *window = new QWidget;
    window->resize(800, 1280);
    auto *top = new QFrame(window);
    top->setGeometry(0, 0, 800, 216);
    const auto fill = [](QWidget *parent, const PageCounts &c) {
        int y = 0;
        const auto place = [&](QWidget *w) { w->setGeometry((y % 4) * 190, 10 + (y / 4) % 20 * 50, 180, 40), ++y; };
        for (int i = 0; i < c.labels; ++i)
            place(new QLabel(QStringLiteral("label %1").arg(i), parent));
        for (int i = 0; i < c.buttons; ++i)
            place(new QPushButton(QStringLiteral("button %1").arg(i), parent));
        for (int i = 0; i < c.edits; ++i)
            place(new QLineEdit(parent));
        for (int i = 0; i < c.others; ++i)
            place(new QWidget(parent));
    };
    fill(top, bar);
    auto *stack = new QStackedWidget(window);
    stack->setGeometry(0, 216, 800, 1064);
    for (const PageCounts &c : pages) {
        auto *page = new QWidget;
        fill(page, c);
        stack->addWidget(page);
    }
    return window;
}

// Shows a window and waits until it is exposed.
bool showWindow(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// The events a build leaves pending, chiefly a polish request for every widget made: the event
// loop handles them before it shows anything. In the program the main window is built behind
// the boot screen, whose waits handle them, so its first showing finds its pages polished.
void settle()
{
    QCoreApplication::processEvents();
}

// Each phase a function of its own, so that an instruction count can be taken of each alone
// (valgrind --toggle-collect='*settleMainWindow*', '*showMainWindow*', '*settleProbe*', ...).
__attribute__((noipa)) void settleMainWindow()
{
    settle();
}

__attribute__((noipa)) bool showMainWindow(QWidget *window)
{
    return showWindow(window);
}

__attribute__((noipa)) void settleProbe()
{
    settle();
}

__attribute__((noipa)) bool showProbe(QWidget *probe)
{
    return showWindow(probe);
}

// Medians of one window's runs.
struct Figures
{
    double build = 0;
    double settle = 0;
    double show = 0;
};

// One window's run: built, its pending events handled, shown; the times in ms.
struct Run
{
    QWidget *window = nullptr; // null when it did not show
    double build = 0;
    double settle = 0;
    double show = 0;
};

template <class Build> Run timedRun(Build build, void (*settlePhase)(), bool (*showPhase)(QWidget *))
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    QWidget *window = build();
    run.build = timer.nsecsElapsed() / 1e6;
    timer.restart();
    settlePhase();
    run.settle = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const bool shown = showPhase(window);
    run.show = timer.nsecsElapsed() / 1e6;
    if (shown)
        run.window = window;
    else
        delete window;
    return run;
}

// The runs after the first, and their medians.
struct Runs
{
    QVector<double> build;
    QVector<double> settle;
    QVector<double> show;

    void add(const Run &run)
    {
        build.append(run.build);
        settle.append(run.settle);
        show.append(run.show);
    }
    Figures medians() const { return {bench::median(build), bench::median(settle), bench::median(show)}; }
};

void printRatios(const char *against, const Figures &window, const Figures &anchor)
{
    std::printf("ratio main window / %s: build %.2f, first show %.2f (pending events %.2f, show after them %.2f)\n",
                against, window.build / anchor.build, (window.settle + window.show) / (anchor.settle + anchor.show),
                window.settle / anchor.settle, window.show / anchor.show);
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
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 10);
    const bool withLog = !args.contains(QStringLiteral("--no-log"));

    if (withLog)
        spdlog_init();
    sqlInit(QStringLiteral("MV410.db"));
    AppFont::getInstance()->init();
    MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");

    Runs windowRuns;
    int pages = 0;
    PageCounts barCounts;
    QVector<PageCounts> pageCounts;
    for (int run = 0; run <= runs; ++run) {
        const Run timed = timedRun([] { return new MV410; }, settleMainWindow, showMainWindow);
        if (!timed.window) {
            std::fprintf(stderr, "the window did not show\n");
            return 1;
        }
        QWidget *window = timed.window;
        auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        pages = stack->count();
        if (run == 0) {
            // What still carries a sheet of its own (each is parsed and polished one by one).
            int own = 0;
            int widgetCount = 0;
            qint64 bytes = 0;
            for (const QWidget *w : window->findChildren<QWidget *>()) {
                ++widgetCount;
                if (!w->styleSheet().isEmpty()) {
                    ++own;
                    bytes += w->styleSheet().size();
                }
            }
            std::printf("widgets with a style sheet of their own: %d of %d (%.1f kB of sheet text); application "
                        "sheet %.1f kB\n",
                        own, widgetCount, bytes / 1024.0, qApp->styleSheet().size() / 1024.0);
            // The probe's widget counts, taken from the real window.
            const PageCounts all = countsOf(window);
            PageCounts inPages;
            for (int i = 0; i < pages; ++i) {
                pageCounts.append(countsOf(stack->widget(i)));
                inPages.labels += pageCounts.last().labels;
                inPages.buttons += pageCounts.last().buttons;
                inPages.edits += pageCounts.last().edits;
                inPages.others += pageCounts.last().others + 1; // the page itself
            }
            barCounts = {all.labels - inPages.labels, all.buttons - inPages.buttons, all.edits - inPages.edits,
                         all.others - inPages.others};
        }
        delete window;
        QCoreApplication::processEvents();
        if (run == 0) {
            std::printf("first build (singletons, keyboard, dialogs, poller start): %.2f ms, pending events %.2f ms, "
                        "first show %.2f ms\n",
                        timed.build, timed.settle, timed.show);
            continue;
        }
        windowRuns.add(timed);
    }
    // The probe, built and shown the same way in the same run: first under the application style
    // sheet the main window set (every widget of the probe is matched against its rules, none of
    // which names it), then as the anchor, a plain Qt program without it.
    const auto measureProbe = [&]() -> std::optional<Figures> {
        Runs probeRuns;
        for (int run = 0; run <= runs; ++run) {
            const Run timed = timedRun([&] { return buildProbe(barCounts, pageCounts); }, settleProbe, showProbe);
            if (!timed.window) {
                std::fprintf(stderr, "the probe did not show\n");
                return std::nullopt;
            }
            delete timed.window;
            QCoreApplication::processEvents();
            if (run > 0)
                probeRuns.add(timed);
        }
        return probeRuns.medians();
    };
    const std::optional<Figures> styledProbe = measureProbe();
    qApp->setStyleSheet(QString());
    const std::optional<Figures> plainProbe = measureProbe();
    if (!styledProbe || !plainProbe)
        return 1;
    int widgets = barCounts.labels + barCounts.buttons + barCounts.edits + barCounts.others;
    for (const PageCounts &c : pageCounts)
        widgets += c.labels + c.buttons + c.edits + c.others + 1;

    std::printf("pages: %d, widgets: %d, runs: %d\n", pages, widgets, runs);
    const QVector<double> &build = windowRuns.build;
    const QVector<double> &show = windowRuns.show;
    const Figures window = windowRuns.medians();
    std::printf("build  median %.2f ms  min %.2f ms  max %.2f ms  (%.3f ms a page)\n", window.build,
                *std::min_element(build.begin(), build.end()), *std::max_element(build.begin(), build.end()),
                window.build / qMax(1, pages));
    std::printf("pending events after the build median %.2f ms\n", window.settle);
    std::printf("show   median %.2f ms  min %.2f ms  max %.2f ms\n", window.show,
                *std::min_element(show.begin(), show.end()), *std::max_element(show.begin(), show.end()));
    std::printf("probe build  median %.2f ms   pending events %.2f ms   probe show median %.2f ms\n", plainProbe->build,
                plainProbe->settle, plainProbe->show);
    std::printf("probe under the application sheet: build median %.2f ms   pending events %.2f ms   show median "
                "%.2f ms\n",
                styledProbe->build, styledProbe->settle, styledProbe->show);
    printRatios("probe", window, *plainProbe);
    printRatios("probe under the application sheet", window, *styledProbe);
    if (withLog)
        spdlog_deinit();
    return bench::sandboxVerdict(sandbox);
}
