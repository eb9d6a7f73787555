// Start-up cost of the main window: building its 53 pages (the whole MV410 constructor) and
// its first showing, offscreen, in a device sandbox of its own.

#include "Database/SqlInit.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "log/log.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    TestSandbox sandbox;
    if (!sandbox.isReady()) {
        std::fprintf(stderr, "no device sandbox could be made\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 10;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());
    const bool withLog = !args.contains(QStringLiteral("--no-log"));

    if (withLog)
        spdlog_init();
    sqlInit(QStringLiteral("MV410.db"));
    AppFont::getInstance()->init();
    MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");

    QVector<double> build;
    QVector<double> show;
    int pages = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new MV410;
        const double built = timer.nsecsElapsed() / 1e6;
        timer.restart();
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "the window did not show\n");
            return 1;
        }
        const double shown = timer.nsecsElapsed() / 1e6;
        pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->count();
        delete window;
        QCoreApplication::processEvents();
        if (run == 0) {
            std::printf("first build (singletons, keyboard, dialogs, poller start): %.2f ms, first show %.2f ms\n",
                        built, shown);
            continue;
        }
        build.append(built);
        show.append(shown);
    }
    std::printf("pages: %d, runs: %d\n", pages, runs);
    std::printf("build  median %.2f ms  min %.2f ms  max %.2f ms  (%.3f ms a page)\n", median(build),
                *std::min_element(build.begin(), build.end()), *std::max_element(build.begin(), build.end()),
                median(build) / qMax(1, pages));
    std::printf("show   median %.2f ms  min %.2f ms  max %.2f ms\n", median(show),
                *std::min_element(show.begin(), show.end()), *std::max_element(show.begin(), show.end()));
    if (withLog)
        spdlog_deinit();
    const QStringList escapes = sandbox.escapes();
    if (!escapes.isEmpty()) {
        std::fprintf(stderr, "the program tried to leave the sandbox:\n%s\n", qPrintable(escapes.join('\n')));
        return 1;
    }
    return 0;
}
