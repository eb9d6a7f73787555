/*
 * Walks the program through a whole run by pressing its own buttons, while commands to a board
 * simulator insert and pull the card and set the clot values. A start-up hook creates the driver,
 * and a 200 ms timer then calls step(), which finds the visible page and acts on its number. Flags
 * record what is already done, so an action that is not yet possible is simply tried again on a
 * later tick. Three roads share this loop: a single test, a plan of several tests, and the
 * self-check.
 */
#include "DemoDriver.h"
#include "DemoMemory.h"
#include "DemoOperator.h"
#include "DemoRoadAll.h"

#include "Database/DeviceSelfCheckReport.h"
#include "Database/TestReport.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Util/result/ResultInterface.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"

#include "Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMetaEnum>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString &line)
{
    // Qt::endl flushes, so each line is out at once even if the process stops soon after.
    out() << "demo: " << line << Qt::endl;
}

// A page's object name plus "Page" is its key in the WidgetPage enum: "TestResultWidget" gives
// TestResultWidgetPage. A name without such a key gives -1, by which currentPage() tells pages
// from other stacked widgets.
int pageNumber(const QString &objectName)
{
    const QMetaEnum pages = QMetaEnum::fromType<BaseWidget::WidgetPage>();
    bool ok = false;
    const int value = pages.keyToValue(QString(objectName + QStringLiteral("Page")).toLatin1().constData(), &ok);
    return ok ? value : -1;
}

// Runs inside the QApplication constructor, before main() goes on: a demo outside a device
// sandbox would run the device's start-up on this machine, so it stops here.
void startDemo()
{
    if (!Platform::isSandbox()) {
        std::fputs("mv410-demo: MV410_SYSROOT is not set; the demo runs only in a device sandbox\n", stderr);
        std::fflush(stderr);
        // _exit() ends the process without running exit handlers or destructors while the
        // application is still under construction, so the message is flushed first.
        _exit(3);
    }
    // The value "all" hands the run to DemoRoadAll and creates no DemoDriver; "selfcheck" is read
    // later, in the constructor.
    if (qEnvironmentVariable("MV410_DEMO_ROAD") == QLatin1String("all")) {
        DemoRoadAll::start(QCoreApplication::instance());
        return;
    }
    // Owned by the application, which deletes it when it goes.
    new DemoDriver(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDemo)

DemoDriver::DemoDriver(QObject *parent) : QObject(parent)
{
    m_shots = qEnvironmentVariable("MV410_DEMO_SHOTS", Platform::sysroot() + QStringLiteral("/var/demo"));
    QDir().mkpath(m_shots);
    // An unset or non-numeric variable reads as 0 and keeps the default limit. The value is in
    // seconds: 90 gives 90000 ms.
    const int timeout = qEnvironmentVariableIntValue("MV410_DEMO_TIMEOUT");
    if (timeout > 0)
        m_timeoutMs = timeout * 1000;
    // One value for each channel in order, so by default channel 1 gets 35.0 and channel 4 gets
    // 20.0.
    m_clot =
        qEnvironmentVariable("MV410_DEMO_CLOT", QStringLiteral("35.0 18.0 10.0 20.0")).split(' ', Qt::SkipEmptyParts);
    m_selfCheckRoad = qEnvironmentVariable("MV410_DEMO_ROAD") == QLatin1String("selfcheck");
    // Each plan line reads label|before|delay|commands|after, with ';' between commands. "A|clot 1
    // 50.0|2.5|card pull|" is test A with one command before the card goes in, and one sent 2.5 s
    // into the testing page. Missing fields read as empty, so "A" alone is a test with no extra
    // commands and a delay of 0.
    for (const QString &line : qEnvironmentVariable("MV410_DEMO_PLAN").split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('|');
        PlanStep step;
        step.label = parts.value(0).trimmed();
        step.before = parts.value(1).split(';', Qt::SkipEmptyParts);
        step.delay = parts.value(2).toDouble();
        step.commands = parts.value(3).split(';', Qt::SkipEmptyParts);
        step.after = parts.value(4).split(';', Qt::SkipEmptyParts);
        m_plan << step;
    }
    // m_clock times the whole run, while m_onPage is restarted at each page change.
    m_clock.start();
    m_onPage.start();
    connect(&m_tick, &QTimer::timeout, this, &DemoDriver::step);
    m_tick.start(200);
    // Stops the ticks at quit, so step() does not look for pages while the application is being
    // taken down.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &m_tick, &QTimer::stop);
    say(QStringLiteral("pictures in ") + m_shots);
}

void DemoDriver::sayLine(const QString &line)
{
    say(line);
}

// For 5 March 2024 the code starts with 1073CC0512 and ends with 20240305. The year letter needs a
// year from 2022 on, since an earlier one would give a character before 'A'. 'A' plus a number is
// an int in C++, so QChar() turns it back into a letter.
QString DemoDriver::cardCode(const QDate &made)
{
    // Lot: platform 1, project 07 (four items), sample type 3 (plasma), production date as
    // year letter (A = 2022), month letter (A = January) and day, 12 months' validity.
    const QString lot = QStringLiteral("1073") + QChar('A' + (made.year() - 2022)) + QChar('A' + (made.month() - 1)) +
                        QStringLiteral("%1").arg(made.day(), 2, 10, QLatin1Char('0')) + QStringLiteral("12");
    // Groups of six digits: sign, three mantissa digits, exponent sign, exponent.
    // aPTT a x^2 + b x + c = 0, 1, 0; PT a x + b = 1, 0; FIB e^(a + b ln x) = 3, -1;
    // TT1 a x + b = 1, 0; TT2 (a cat's FIB) e^(a + b ln x) = 3, -1, as the FIB group.
    const QString groups = QStringLiteral("100000110000100000"
                                          "110000100000"
                                          "130000010000"
                                          "110000100000"
                                          "130000010000");
    return lot + groups + made.toString(QStringLiteral("yyyyMMdd"));
}

// Compares with animalName(), so the names are kept in one place. An unset or unknown name means
// dog.
int DemoDriver::animal()
{
    const QString name = qEnvironmentVariable("MV410_DEMO_ANIMAL");
    for (int kind : {eCat, eDog, eHorse, eOther}) {
        if (name == animalName(kind))
            return kind;
    }
    return eDog;
}

QString DemoDriver::animalName(int kind)
{
    switch (kind) {
    case eCat:
        return QStringLiteral("cat");
    case eHorse:
        return QStringLiteral("horse");
    case eOther:
        return QStringLiteral("other");
    default:
        return QStringLiteral("dog");
    }
}

// The same lot layout as cardCode() with another prefix and no coefficient groups: 5 March 2024
// gives 1993CC051220240305.
QString DemoDriver::selfCheckCardCode(const QDate &made)
{
    return QStringLiteral("1993") + QChar('A' + (made.year() - 2022)) + QChar('A' + (made.month() - 1)) +
           QStringLiteral("%1").arg(made.day(), 2, 10, QLatin1Char('0')) + QStringLiteral("12") +
           made.toString(QStringLiteral("yyyyMMdd"));
}

void DemoDriver::switchFrom(QWidget *page, int number, const QVariant &param)
{
    say(QStringLiteral("open page %1").arg(number));
    // Fires the page's own signal, so whatever is connected to it reacts as if the page had asked
    // for the switch. The member is looked up by name at run time, so the string must match its
    // spelling exactly.
    QMetaObject::invokeMethod(page, "sigSwithPage", Q_ARG(int, number), Q_ARG(QVariant, param));
}

void DemoDriver::printSelfCheckReport()
{
    QList<QSharedPointer<DeviceSelfCheckReport>> reports;
    qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("ORDER BY check_id DESC LIMIT 1")), reports);
    if (reports.isEmpty()) {
        say(QStringLiteral("no stored self-check report"));
        return;
    }
    const QSharedPointer<DeviceSelfCheckReport> r = reports.first();
    say(QStringLiteral("stored self-check report %1: kind %2, passed %3, detail \"%4\"")
            .arg(r->check_id)
            .arg(int(r->checkType))
            .arg(r->selfCheckResult)
            .arg(r->selfCheckDetail));
}

// Leads from the insert-card page through settings and daily maintenance to the self-check, then
// back to show the fault page and the result page. Daily maintenance is reached three times, and
// m_selfCheckDone and m_faultsSeen decide which way to go on. Each wait on m_onPage counts from
// the moment step() first saw the page.
void DemoDriver::selfCheckStep(QWidget *page, int number)
{
    switch (number) {
    case BaseWidget::InsertCardWidgetPage:
        if (!m_selfCheckDone && m_onPage.elapsed() > 2000) {
            // The button is searched for in the whole main window, not just in the page. step()
            // has already made sure that the window exists.
            if (auto *settings = mainWindow()->findChild<QRadioButton *>(QStringLiteral("radioButton_Setting"))) {
                say(QStringLiteral("press radioButton_Setting"));
                settings->click();
            }
        }
        break;
    case BaseWidget::SettingWidgetPage:
        if (!m_selfCheckDone)
            click(page, "pushButton_dailyMaintenance");
        break;
    case BaseWidget::DailyMaintenanceWidgetPage:
        if (!m_selfCheckDone) {
            click(page, "pushButton_cali");
        } else if (!m_faultsSeen) {
            switchFrom(page, BaseWidget::SelfCheckFaultWidgetPage, int(BaseWidget::DailyMaintenanceWidgetPage));
        } else {
            switchFrom(page, BaseWidget::SelfCheckResultWidgetPage);
        }
        break;
    case BaseWidget::SelfCheckInsertCardWidgetPage:
        if (!m_cardIn && m_onPage.elapsed() > 1000) {
            // A production date ten days back lies well within the 12 months' validity written
            // into the code.
            const QString code = selfCheckCardCode(QDate::currentDate().addDays(-10));
            say(QStringLiteral("self-check card code ") + code);
            if (!sim(QStringLiteral("card insert ") + code)) {
                finish(3, QStringLiteral("the board simulator refused the card insert"));
                return;
            }
            // Set only after the simulator accepted the card, so the insert is not sent again on
            // later ticks.
            m_cardIn = true;
        }
        break;
    case BaseWidget::SelfCheckingWidgetPage: {
        TestVarSingleton *var = TestVarSingleton::getInstance();
        // The result is stored once the run no longer keeps the device busy.
        if (m_onPage.elapsed() < 3000 || var->devState == 2)
            break;
        // One stage for each tick: picture and print the result, pull the card, then leave once
        // the card state reads 0.
        if (!m_resultShown) {
            m_resultShown = true;
            shoot(mainWindow(), QStringLiteral("page26-result"));
            printSelfCheckReport();
        } else if (!m_pulled) {
            m_pulled = sim(QStringLiteral("card pull"));
            if (!m_pulled) {
                finish(3, QStringLiteral("the board simulator refused the card pull"));
                return;
            }
        } else if (var->cardState == 0 && !m_selfCheckDone) {
            // Stays false while the button cannot be pressed, so the next tick tries again.
            m_selfCheckDone = click(page, "pushButton_back");
        }
        break;
    }
    case BaseWidget::SelfCheckFaultWidgetPage:
        if (m_onPage.elapsed() > 1000) {
            m_faultsSeen = true;
            click(page, "pushButton_back");
        }
        break;
    case BaseWidget::SelfCheckResultWidgetPage:
        if (m_onPage.elapsed() > 1000)
            finish(0, QStringLiteral("the self-check ended; back on daily maintenance, faults and records shown"));
        break;
    case BaseWidget::QCTestErrorWidgetPage:
        finish(1, QStringLiteral("the self-check ended on the error page"));
        break;
    default:
        break;
    }
}

QWidget *DemoDriver::mainWindow() const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A hidden window does not count, so the result is null until the main window shows.
        if (w->objectName() == QLatin1String("MV410") && w->isVisible())
            return w;
    }
    return nullptr;
}

QWidget *DemoDriver::currentPage() const
{
    QWidget *window = mainWindow();
    if (!window)
        return nullptr;
    // The window can hold several stacked widgets; the first whose current widget has a page
    // number is taken.
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        if (stack->currentWidget() && pageNumber(stack->currentWidget()->objectName()) >= 0)
            return stack->currentWidget();
    }
    return nullptr;
}

void DemoDriver::shoot(QWidget *window, const QString &name)
{
    // The running number keeps the files in the order they were taken: a third picture named
    // "boot" becomes 03-boot.png.
    const QString path =
        QStringLiteral("%1/%2-%3.png").arg(m_shots).arg(++m_shotCount, 2, 10, QLatin1Char('0')).arg(name);
    if (Screen::picture(window).save(path))
        say(QStringLiteral("picture ") + path);
    else
        say(QStringLiteral("picture failed ") + path);
}

// Presses a button only if a user could, and otherwise returns false without a message. Callers
// keep the result as their "done" flag, which turns a button that is not ready into a retry on the
// next tick.
bool DemoDriver::click(QWidget *page, const char *button)
{
    auto *b = page->findChild<QAbstractButton *>(QLatin1String(button));
    if (!b || !b->isEnabled() || !b->isVisible())
        return false;
    say(QStringLiteral("press %1 on %2").arg(QLatin1String(button), page->objectName()));
    // click() runs directly connected slots before it returns, so the page may already have
    // changed afterwards.
    b->click();
    return true;
}

// True only if the reply starts with "ok". A simulator that cannot be reached counts as a refusal,
// with the reason printed here.
bool DemoDriver::sim(const QString &command)
{
    QString error;
    const QString text = DemoOperator::askBoard(command, &error);
    if (!error.isEmpty()) {
        say(QStringLiteral("board simulator not reachable: ") + error);
        return false;
    }
    say(QStringLiteral("simulator: %1 -> %2").arg(command, text));
    return text.startsWith(QLatin1String("ok"));
}

// Exit codes used with it: 0 for a completed road, 1 for a test or page that went wrong, 2 for the
// time-out and 3 for a simulator refusal. exit() only tells the event loop to stop, so the calling
// code goes on running and has to return by itself.
void DemoDriver::finish(int code, const QString &why)
{
    m_tick.stop();
    say(why);
    out().flush();
    QCoreApplication::exit(code);
}

void DemoDriver::printResult()
{
    QList<QSharedPointer<TestReport>> reports;
    qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("ORDER BY id DESC LIMIT 1")), reports);
    if (reports.isEmpty()) {
        say(QStringLiteral("no stored report"));
        return;
    }
    const QSharedPointer<TestReport> r = reports.first();
    say(QStringLiteral("stored report %1: sample number %2, %3, %4, item %5, valid %6, error %7")
            .arg(r->id)
            .arg(r->pid, r->animalType, r->sampleType, r->itemName)
            .arg(r->isValid)
            .arg(r->isError));
    // The three fields are lists matched by position: entry i of the results and ranges belongs to
    // item i. value() gives an empty string when a list is shorter than the items.
    const QStringList items = r->subItemName.split(';', Qt::SkipEmptyParts);
    const QStringList results = r->testResult.split(';', Qt::SkipEmptyParts);
    const QStringList ranges = r->referenceRange.split(';', Qt::SkipEmptyParts);
    for (int i = 0; i < items.size(); ++i) {
        const QString result = results.value(i);
        const QString range = ranges.value(i);
        QString number;
        QString unit;
        ResultInterface::getInstance()->grapNumAndUint(result, number, unit);
        // Tip 1 means high and 2 low, and other values print as normal. Without a number the flag
        // is "-", whatever the tip says.
        const int tip = ResultInterface::getInstance()->getResultTip(number.trimmed(), range);
        const QString flag = number.trimmed().isEmpty() ? QStringLiteral("-")
                             : tip == 1                 ? QStringLiteral("high")
                             : tip == 2                 ? QStringLiteral("low")
                                                        : QStringLiteral("normal");
        // Negative widths pad on the right, which lines the columns up from the left.
        say(QStringLiteral("  %1  result %2  reference %3  %4")
                .arg(items.at(i), -5)
                .arg(result, -9)
                .arg(range, -11)
                .arg(flag));
    }
}

// Closes the measured part of a plan test. Setting m_ended first keeps step() from reporting the
// same page twice. The printed time is when step() first saw the page, so it can lag the real
// change by about a tick. Tests are counted from 1 in the output, while m_planAt starts at 0.
void DemoDriver::endOfTest(const QString &code)
{
    m_ended = true;
    say(QStringLiteral("test %1 %2 ended %3 at unix %4")
            .arg(m_planAt + 1)
            .arg(m_plan.at(m_planAt).label, code)
            .arg(m_pageShownUnix / 1000.0, 0, 'f', 3));
    printResult();
    startAfterSteps(m_plan.at(m_planAt).after);
}

// Clears the flags that belong to one test. The index may now equal the plan's size, so the caller
// must check it before using m_plan.at().
void DemoDriver::nextTest()
{
    ++m_planAt;
    m_cardIn = m_inputDone = m_started = m_resultShown = m_pulled = m_finishing = false;
    m_injected = m_ended = m_afterRunning = m_cardOutSeen = false;
    // Forgetting the page makes the next tick treat the insert-card page as new, which restarts
    // its clock and the two-second wait before the next card.
    m_page.clear();
}

// True means that the press is queued, not that it has worked.
bool DemoDriver::tapFinish(QWidget *page)
{
    auto *b = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Finish"));
    if (!b || !b->isEnabled() || !b->isVisible())
        return false;
    say(QStringLiteral("press pushButton_Finish on %1").arg(page->objectName()));
    // The tap runs from the event loop after step() has returned. The button could be deleted in
    // between, which the QPointer turns into a null and a skipped tap.
    QPointer<QAbstractButton> target(b);
    QTimer::singleShot(0, this, [target] {
        if (target)
            Screen::tap(target);
    });
    return true;
}

// Takes a plan test from its result or error page back to the insert-card page, at most one stage
// a tick: pull the card, wait for card state 0, press Finish, then watch for a message. Success is
// not seen here; step() notices it when the insert-card page appears with m_finishing set.
void DemoDriver::planEndStep(QWidget *page)
{
    if (m_afterRunning)
        return; // the plan's steps after the test have the page
    const int cardState = TestVarSingleton::getInstance()->cardState;
    BaseDialog *message = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    if (!m_pulled) {
        m_pulled = sim(QStringLiteral("card pull"));
        // Started at the pull, this clock serves both the reported delay and the 20 s limit below.
        m_sincePull.start();
        if (!m_pulled)
            finish(3, QStringLiteral("the board simulator refused the card pull"));
    } else if (m_finishing) {
        // step() skips its own message check while m_finishing is set, so a dialog raised by
        // Finish has to be caught here.
        if (message && message->isVisible()) {
            const QLabel *text = message->findChild<QLabel *>(QStringLiteral("label_Message"));
            finish(1,
                   QStringLiteral("Finish with the card out showed a message: ") + (text ? text->text() : QString()));
        }
    } else if (cardState == 0) {
        if (!m_cardOutSeen) {
            m_cardOutSeen = true;
            say(QStringLiteral("card state 0 %1 s after the pull").arg(m_sincePull.elapsed() / 1000.0, 0, 'f', 1));
        }
        m_finishing = tapFinish(page);
    } else if (m_sincePull.elapsed() > 20000) {
        finish(1, QStringLiteral("the card state still reads %1 20 s after the pull").arg(cardState));
    }
}

// The order of the checks matters: the time limit comes first so that it also ends a run with no
// window or a stuck page. Page changes are noted next, and plan results are reported before the
// settling wait, which would delay them. Only a settled page is pictured, checked for messages and
// acted on.
void DemoDriver::step()
{
    if (m_clock.elapsed() > m_timeoutMs) {
        if (QWidget *window = mainWindow())
            shoot(window, QStringLiteral("timeout"));
        finish(2, QStringLiteral("time-out on page ") + m_page);
        return;
    }
    if (!m_bootShot) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The boot screen is a top-level window of its own and shows before the main window,
            // so it is handled ahead of the return below.
            if (w->objectName() == QLatin1String("BootWidget") && w->isVisible() && m_clock.elapsed() > 1500) {
                shoot(w, QStringLiteral("boot"));
                m_bootShot = true;
            }
        }
    }
    QWidget *window = mainWindow();
    QWidget *page = currentPage();
    if (!window || !page)
        return;
    const QString name = page->objectName();
    // A new page is only logged and timed on this tick; actions on it start with a later one.
    if (name != m_page) {
        m_page = name;
        m_onPage.restart();
        m_pageShownUnix = QDateTime::currentMSecsSinceEpoch();
        m_seen << name;
        say(QStringLiteral("page %1 %2 at %3 s")
                .arg(pageNumber(name))
                .arg(name)
                .arg(m_clock.elapsed() / 1000.0, 0, 'f', 1));
        return;
    }
    const int number = pageNumber(name);
    // A test of the plan ends as soon as its result or error page shows.
    if (!m_plan.isEmpty() && !m_selfCheckRoad && !m_ended &&
        (number == BaseWidget::TestResultWidgetPage || number == BaseWidget::TestErrorWidgetPage)) {
        if (number == BaseWidget::TestResultWidgetPage) {
            m_resultShown = true;
            endOfTest(QStringLiteral("result"));
        } else {
            const QLabel *code = page->findChild<QLabel *>(QStringLiteral("label_error"));
            const QLabel *text = page->findChild<QLabel *>(QStringLiteral("label_information"));
            // The code is the last word of the label, so "Error 12" gives "12".
            endOfTest(code ? code->text().section(' ', -1) : QString());
            say(QStringLiteral("error text: ") + (text ? text->text() : QString()));
        }
        return;
    }
    // A page is pictured once it settled (its animations and 10 ms loads have run).
    if (m_onPage.elapsed() < 800)
        return;
    // A star on the last entry marks this visit as pictured. Coming back to the page later adds a
    // fresh name without a star, and so a new picture.
    if (m_seen.last() == name && !m_seen.last().endsWith(QLatin1Char('*'))) {
        shoot(window, QStringLiteral("page%1-%2").arg(pageNumber(name)).arg(name));
        m_seen.last() += QLatin1Char('*');
    }

    BaseDialog *message = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    // An OK dialog at this point ends the run as failed. Once Finish has been pressed in a plan,
    // planEndStep() judges the dialog instead.
    if (message && message->isVisible() && !m_finishing && !m_afterRunning) {
        const QLabel *text = message->findChild<QLabel *>(QStringLiteral("label_Message"));
        shoot(window, QStringLiteral("message"));
        finish(1, QStringLiteral("a message stopped the test: ") + (text ? text->text() : QString()));
        return;
    }

    if (m_selfCheckRoad) {
        selfCheckStep(page, number);
        return;
    }
    switch (number) {
    case BaseWidget::InsertCardWidgetPage:
        // Being back on this page after Finish means that the plan's current test is complete.
        if (m_finishing && !m_plan.isEmpty()) {
            say(DemoMemory::line(QStringLiteral("after test %1").arg(m_planAt + 1)));
            nextTest();
            if (m_planAt >= m_plan.size())
                finish(0, QStringLiteral("every test of the plan ended; back on the insert-card page"));
            return;
        }
        if (m_finishing) {
            reviewStep(window, page, number);
            return;
        }
        if (!m_cardIn && m_onPage.elapsed() > 2000) {
            if (!m_plan.isEmpty() && m_planAt == 0)
                say(DemoMemory::line(QStringLiteral("page 0")));
            bool ok = true;
            // Channels count from 1 while the list counts from 0, and a missing value becomes
            // 20.0. The loop ends at the first refusal.
            for (int ch = 0; ch < 4 && ok; ++ch)
                ok = sim(QStringLiteral("clot %1 %2").arg(ch + 1).arg(m_clot.value(ch, QStringLiteral("20.0"))));
            if (!m_plan.isEmpty()) {
                // These go out after the default clot values and before the card. Once one is
                // refused, the short-circuit keeps the rest from being sent.
                for (const QString &command : m_plan.at(m_planAt).before)
                    ok = ok && sim(command.trimmed());
            }
            const QString code = cardCode(QDate::currentDate().addDays(-10));
            say(QStringLiteral("card code ") + code);
            if (!ok || !sim(QStringLiteral("card insert ") + code)) {
                finish(3, QStringLiteral("the board simulator refused a command"));
                return;
            }
            m_cardIn = true;
        }
        break;
    case BaseWidget::InputPidWidgetPage:
        if (!m_inputDone) {
            // The animal radios share one button group whose ids are the animal kinds.
            QAbstractButton *choice = nullptr;
            // One grouped radio button is enough to reach the whole group, and button() then finds
            // the choice by its id.
            for (QRadioButton *radio : page->findChildren<QRadioButton *>()) {
                if (radio->group()) {
                    choice = radio->group()->button(animal());
                    break;
                }
            }
            if (!choice) {
                finish(1, QStringLiteral("no animal buttons on the sample input page"));
                return;
            }
            choice->click();
            say(QStringLiteral("animal: ") + animalName(animal()));
            // If the next button is not ready, the flag stays false and the animal is chosen again
            // on the following tick.
            m_inputDone = click(page, "pushButton_next");
        }
        break;
    case BaseWidget::AddAntiBloodWidgetPage:
    case BaseWidget::AddSampleWidgetPage:
        // One flag serves both pages, so the start button is pressed once in a test, on whichever
        // page comes first.
        if (!m_started)
            m_started = click(page, "pushButton_startDetect");
        break;
    case BaseWidget::TestingWidgetPage:
        if (!m_plan.isEmpty() && !m_injected) {
            // The delay is in seconds from the first sight of the testing page: 2.5 means 2500 ms.
            if (m_onPage.elapsed() >= m_plan.at(m_planAt).delay * 1000) {
                // Set before sending, so the commands go out once. A refusal is printed by sim()
                // but does not end the run.
                m_injected = true;
                for (const QString &command : m_plan.at(m_planAt).commands)
                    sim(command.trimmed());
            }
        }
        break;
    case BaseWidget::TestResultWidgetPage:
        if (!m_plan.isEmpty()) {
            // endOfTest() has already printed the result, so only the way back is left.
            planEndStep(page);
        } else if (!m_resultShown) {
            // Without a plan the same stages run here on separate ticks: print, pull the card,
            // then press Finish once the card state reads 0.
            m_resultShown = true;
            printResult();
        } else if (!m_pulled) {
            m_pulled = sim(QStringLiteral("card pull"));
            if (!m_pulled) {
                finish(3, QStringLiteral("the board simulator refused the card pull"));
                return;
            }
        } else if (TestVarSingleton::getInstance()->cardState == 0 && !m_finishing) {
            m_finishing = tapFinish(page);
        }
        break;
    case BaseWidget::TestErrorWidgetPage: {
        if (!m_plan.isEmpty()) {
            planEndStep(page);
            break;
        }
        const QLabel *code = page->findChild<QLabel *>(QStringLiteral("label_error"));
        const QLabel *text = page->findChild<QLabel *>(QStringLiteral("label_information"));
        // Without a plan an error page is final: the stored report is printed and the run ends
        // with code 1.
        printResult();
        finish(1, QStringLiteral("the test ended on the error page: %1 %2")
                      .arg(code ? code->text() : QString(), text ? text->text() : QString()));
        return;
    }
    default:
        // Other pages matter only after Finish, when reviewStep() takes over; before that the
        // driver just waits for the next page.
        if (m_finishing)
            reviewStep(window, page, number);
        break;
    }
}
