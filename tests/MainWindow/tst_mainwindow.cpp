// The main window on its own: the page registry, the page switch and its tidying, the
// navigation bar's locks, the fault icon and the clock.

#include "Database/DeviceSelfCheckReport.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "UpgradePackage.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace mainwindow;

namespace {

// The registry in the order of the stack.
const QList<QPair<int, const char *>> kPages = {
    {0, "InsertCardWidget"},
    {1, "CardInfoCheckWidget"},
    {2, "InputPidWidget"},
    {3, "HeatingWidget"},
    {4, "SettingWidget"},
    {5, "ResultWidget"},
    {6, "AddAntiBloodWidget"},
    {7, "AddSampleWidget"},
    {8, "TestingWidget"},
    {9, "TestResultWidget"},
    {10, "TestErrorWidget"},
    {11, "TestErrorDetailWidget"},
    {12, "QueryWidget"},
    {13, "ResultCheckWidget"},
    {14, "WiredNetworkWidget"},
    {15, "WirelessNetworkWidget"},
    {16, "OrbisSettingWidget"},
    {17, "AdvancedMaintenancePasswordWidget"},
    {18, "DailyMaintenanceWidget"},
    {19, "ExportWidget"},
    {20, "QCResultWidget"},
    {21, "QCQueryWidget"},
    {22, "QCqueryResultsWidget"},
    {23, "QCInputInformationWidget"},
    {25, "SelfCheckResultWidget"},
    {26, "SelfCheckingWidget"},
    {27, "SelfCheckFaultWidget"},
    {28, "AdvancedMaintenanceWidget"},
    {29, "CloudServerTestCloudServerWidget"},
    {30, "HospitalInformationWidget"},
    {31, "SystemSettingWidget"},
    {32, "PersonaliseWidget"},
    {33, "AboutInformationWidget"},
    {35, "QCTestInsertCardWidget"},
    {36, "QCHeatingWidget"},
    {37, "QCAddSampleWidget"},
    {38, "QCTestingWidget"},
    {39, "QCTestResultWidget"},
    {40, "SelfCheckInsertCardWidget"},
    {42, "QueryDetailsWidget"},
    {43, "QCResultDetailWidget"},
    {44, "VersionInformationWidget"},
    {47, "RNDWidget"},
    {48, "DebugWidget"},
    {50, "SystemTimeWidget"},
    {52, "HeatTestWidget"},
    {51, "McuParamWidget"},
    {53, "ScreenCaliWidget"},
    {54, "ProductionMain"},
    {55, "QCCardInfoCheckWidget"},
    {56, "QCTestErrorWidget"},
    {57, "WifiConfigWigdet"},
    {58, "ListSettingWidget"},
};

// Counts the calls of "date" in the sandbox's record. A line counts when it is the bare name or
// the name followed by a tab, so a tool whose name only starts with "date" stays out. Nothing here
// clears the record, so callers take a count first and compare the difference.
int dateCalls()
{
    int n = 0;
    for (const QString &line : TestSandbox::current()->calls())
        if (line.startsWith(QLatin1String("date\t")) || line == QLatin1String("date"))
            ++n;
    return n;
}

// A "date" stand-in that answers `output` after `seconds`.
void stageDate(const QString &output, int seconds = 0)
{
    // An immediate answer goes through the sandbox's own staging; only a delayed one needs the
    // script written below.
    if (seconds == 0) {
        TestSandbox::current()->stageTool(QStringLiteral("date"), output);
        return;
    }
    const QString path = TestSandbox::current()->root() + QStringLiteral("/etc/sim/date");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Qt fills the numbered markers only, so the %s stays for the shell's printf, which prints the
    // answer as plain text. With 3 seconds the script sleeps 3, then prints. The answer stands in
    // single quotes and so must not hold one itself, and no newline is added to it.
    file.write(QStringLiteral("#!/bin/sh\nsleep %1\nprintf '%s' '%2'\n").arg(seconds).arg(output).toUtf8());
    // Closed before anything can run it: the text may still sit in the buffer, and Linux refuses
    // to execute a file that is open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// One window serves the whole run, and Qt Test calls the slots in the order they are declared.
// Page, checked button, parameters and the values in TestVarSingleton therefore carry over from
// test to test, which is why the tests first bring the window to a known page.
class TestMainWindow : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    // Tests call mark() just before the step they look at, so that lines from their own
    // preparation do not count.
    LogLines *m_log = nullptr;

    int current() const { return m_window->getStackCurWidget(); }

private slots:
    void initTestCase()
    {
        // Created before the window, so that it is there for what the constructor logs.
        m_log = new LogLines;
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        // clockMark checks the clock's text against this very format.
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // A winter answer: the clock starts without its summer time mark.
        stageDate(QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
        // The version page searches the stick whenever it shows: an accepted package keeps it on
        // its page without a message.
        QVERIFY(UpgradePackage::insertStickWithPackage(TestSandbox::current()->root()));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // The log is deleted last, so it outlives whatever the window does while it is destroyed. Both
    // pointers start as null, so deleting them does no harm when initTestCase stopped early.
    void cleanupTestCase()
    {
        delete m_window;
        delete m_log;
    }
    // Runs after each test and each data row, so a message left open by one does not stand over
    // the window in the next.
    void cleanup() { DialogSingleton::getInstance()->hideDlg(); }

    // Runs first: the state the constructor leaves.
    void constructionEndsOnPageZero()
    {
        QVERIFY(m_window->m_bInitEnd);
        QCOMPARE(current(), 0);
        // The page number and the position in the stack agree only up to 23. Number 24 has no
        // page, so page 25 sits at index 24.
        QCOMPARE(stack(m_window)->currentIndex(), 0);
        QVERIFY(radio(m_window, "radioButton_Detect")->isChecked());
        for (const char *name : {"radioButton_Detect", "radioButton_Review", "radioButton_Setting"})
            QVERIFY2(radio(m_window, name)->isEnabled(), name);
        // Status icons wait for the poller; the printer never shows.
        QVERIFY(label(m_window, "label_printer")->isHidden());
        QCOMPARE(m_window->objectName(), QStringLiteral("MV410"));
        QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_window->size(), QSize(800, 1280));
        // The page area takes all that is left below the top bars: 216 + 1064 = 1280, the height
        // of the window.
        QCOMPARE(stack(m_window)->geometry(), QRect(0, 216, 800, 1064));
        saveScreenshot(QStringLiteral("mainwindow"), Screen::picture(m_window));
    }

    void picturesOfTheFormExist_data()
    {
        QTest::addColumn<QString>("path");
        QStringList paths = {":/Icon/overall Background_grey.png",   ":/Icon/statusBar_Udisk.png",
                             ":/Icon/statusBar_network.png",         ":/Icon/20230302/Lis_state.png",
                             ":/Icon/navigation_Divider_Dotted.png", ":/Icon/wifi-failed.png",
                             ":/Icon/20230302/fault_level_stop.png", ":/Icon/20230302/fault_level_warning.png"};
        // Five signal levels, 0 to 4. With the eight paths above and the three buttons times four
        // states below, this makes 25 rows.
        for (int level = 0; level <= 4; ++level)
            paths << QStringLiteral(":/Icon/wifi-%1.png").arg(level);
        for (const char *name : {"Detection", "Review", "Settings"})
            for (const char *state : {"clickBackground", "normalBackground", "click", "normal"})
                paths << QStringLiteral(":/Icon/navigation_%1_%2.png").arg(QLatin1String(name), QLatin1String(state));
        for (const QString &path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }
    void picturesOfTheFormExist()
    {
        QFETCH(QString, path);
        // QPixmap reports a missing resource only by being null; on the form it would just leave
        // an empty spot.
        QVERIFY(!QPixmap(path).isNull());
    }

    void registryHoldsTheFiftyThreePagesInOrder()
    {
        QStackedWidget *pages = stack(m_window);
        QCOMPARE(pages->count(), kPages.size());
        QCOMPARE(kPages.size(), 53);
        // Compares by position, not by number: the two differ after the first gap, and page 52
        // stands before page 51.
        for (int i = 0; i < kPages.size(); ++i) {
            BaseWidget *page = m_window->page(kPages.at(i).first);
            QVERIFY2(page, qPrintable(QString::number(kPages.at(i).first)));
            QCOMPARE(pages->widget(i), page);
            QCOMPARE(page->metaObject()->className(), kPages.at(i).second);
            QCOMPARE(page->objectName(), QLatin1String(kPages.at(i).second));
            // The stack is the parent of the pages, so they are destroyed together with it.
            QCOMPARE(page->parentWidget(), pages);
        }
        // Gaps inside the range and numbers beyond both ends give null, not a neighbouring page.
        for (int missing : {24, 34, 41, 45, 46, 49, -1, 59, 99})
            QVERIFY(!m_window->page(missing));
    }

    void pageWithoutPageKeepsTheCurrentPage_data()
    {
        QTest::addColumn<int>("number");
        for (int n : {24, 34, 41, 45, 46, 49, 99, -1})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void pageWithoutPageKeepsTheCurrentPage()
    {
        QFETCH(int, number);
        // Only the first row really switches here. In the later rows page 5 is already shown, the
        // request changes nothing, and the 7 of the first row is still stored.
        m_window->slotSwithPage(5, 7);
        // Set after the preparation, whose own switch may log "Current page" and would spoil the
        // last check.
        m_log->mark();
        m_window->slotSwithPage(number, 3);
        QCOMPARE(current(), 5);
        QCOMPARE(m_window->page(5)->m_param, QVariant(7));
        QVERIFY(m_log->contains(QStringLiteral("No page %1, page 5 stays").arg(number)));
        QVERIFY(!m_log->contains(QStringLiteral("Current page")));
    }

    void switchLogsAndStoresTheParameter()
    {
        // Leaves page 9 in case it is shown, since a request for the current page would neither
        // log nor store anything.
        m_window->slotSwithPage(0);
        m_log->mark();
        m_window->slotSwithPage(9, 42);
        QCOMPARE(current(), 9);
        QCOMPARE(m_window->page(9)->m_param, QVariant(42));
        QVERIFY(m_log->contains(QStringLiteral("Current page 9")));
        // A page's own request reaches the window the same way.
        emit m_window->page(9)->sigSwithPage(20, QVariant());
        // Read straight after the emit, so the window must have handled the signal before the emit
        // returned.
        QCOMPARE(current(), 20);
        // The parameter is replaced even when the request brings none: an invalid value is stored.
        QVERIFY(!m_window->page(20)->m_param.isValid());
    }

    void radioStateAfterASwitch_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("checked"); // empty: as before (settings, from page 27)
        // The two labels beside the buttons follow the checked one: left shows with Setting, right
        // with Detect, and neither with Review.
        QTest::addColumn<bool>("leftShown");
        QTest::addColumn<bool>("rightShown");
        QTest::addColumn<QString>("enabled"); // D R S of the buttons that may be pressed
        const QString detect = QStringLiteral("radioButton_Detect");
        const QString review = QStringLiteral("radioButton_Review");
        const QString setting = QStringLiteral("radioButton_Setting");
        // These pages check Detect themselves. Page 0 leaves all three buttons open; the others
        // lock Review and Setting.
        for (int page : {0, 1, 2, 3, 6, 7, 8, 9})
            QTest::newRow(qPrintable(QStringLiteral("detect %1").arg(page)))
                << 27 << page << detect << false << true << (page == 0 ? "DRS" : "D");
        for (int page : {5, 12, 13})
            QTest::newRow(qPrintable(QStringLiteral("review %1").arg(page)))
                << 27 << page << review << false << false << "DRS";
        // Starts from 5, where Review is checked, so that the change to Setting can be seen.
        QTest::newRow("fault page") << 5 << 27 << setting << true << false << "DRS";
        // Page 10 leaves only Detect enabled although Setting stays checked, unlike the run pages
        // below, where the checked button is the one left enabled.
        QTest::newRow("test error locks, keeps the button") << 27 << 10 << QString() << true << false << "D";
        QTest::newRow("error detail unlocks") << 27 << 11 << QString() << true << false << "DRS";
        // Setting is enabled here because page 27 left it checked; these pages keep the checked
        // button and lock the other two.
        for (int page : {23, 26, 35, 36, 37, 38, 39, 40, 54, 55, 56})
            QTest::newRow(qPrintable(QStringLiteral("run %1").arg(page)))
                << 27 << page << QString() << true << false << "S";
        for (int page : {4, 18, 20, 44, 58})
            QTest::newRow(qPrintable(QStringLiteral("other %1").arg(page)))
                << 27 << page << QString() << true << false << "DRS";
    }
    void radioStateAfterASwitch()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, checked);
        QFETCH(bool, leftShown);
        QFETCH(bool, rightShown);
        QFETCH(QString, enabled);
        // A card check page scans on showing; a failed scan's buttonless message would wait for
        // a card pull that never comes here.
        DialogWatcher dialogs;
        // A detour over another page makes the next request a real switch, as a request for the
        // page already shown does nothing. For 27 the way is 0, 27; for 5 it is 27, 5.
        m_window->slotSwithPage(from == 27 ? 0 : 27);
        m_window->slotSwithPage(from);
        QCOMPARE(current(), from);
        // The production page opens only on the access-code page's request.
        if (to == BaseWidget::ProductionMainPage)
            emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(to, QVariant());
        else
            m_window->slotSwithPage(to);
        QCOMPARE(current(), to);
        // No toggled handler ran: no further switch followed.
        QCOMPARE(current(), to);
        // An empty name stands for the button that page 27 left checked.
        const QString expected = checked.isEmpty() ? QStringLiteral("radioButton_Setting") : checked;
        for (const char *name : {"radioButton_Detect", "radioButton_Review", "radioButton_Setting"})
            QCOMPARE(radio(m_window, name)->isChecked(), expected == QLatin1String(name));
        // isHidden() tells whether the label itself was hidden, whatever the state of its parents.
        QCOMPARE(!label(m_window, "label_left")->isHidden(), leftShown);
        QCOMPARE(!label(m_window, "label_right")->isHidden(), rightShown);
        QCOMPARE(radio(m_window, "radioButton_Detect")->isEnabled(), enabled.contains('D'));
        QCOMPARE(radio(m_window, "radioButton_Review")->isEnabled(), enabled.contains('R'));
        QCOMPARE(radio(m_window, "radioButton_Setting")->isEnabled(), enabled.contains('S'));
    }

    void navigationButtons_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("leftShown");
        QTest::addColumn<bool>("rightShown");
        QTest::newRow("review") << 0 << "radioButton_Review" << 5 << false << false;
        QTest::newRow("settings") << 0 << "radioButton_Setting" << 4 << true << false;
        QTest::newRow("test") << 5 << "radioButton_Detect" << 0 << false << true;
        QTest::newRow("settings from a sub-page") << 31 << "radioButton_Review" << 5 << false << false;
        // Locked while a run goes on: nothing happens.
        QTest::newRow("review while testing") << 8 << "radioButton_Review" << 8 << false << true;
        // Page 38 keeps the button that was checked on page 0, so Detect is already checked, and
        // pressing it must not lead back to page 0.
        QTest::newRow("test during a QC run") << 38 << "radioButton_Detect" << 38 << false << true;
    }
    void navigationButtons()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        QFETCH(bool, leftShown);
        QFETCH(bool, rightShown);
        m_window->slotSwithPage(0);
        m_window->slotSwithPage(from);
        // Planted so that the last check can tell a parameter cleared by the button from one that
        // was never set. Rows that stay on their page skip that check.
        m_window->page(to)->m_param = QStringLiteral("old");
        // click() does nothing on a disabled button, just as a finger would get no answer from it.
        radio(m_window, qPrintable(button))->click();
        QCOMPARE(current(), to);
        QCOMPARE(!label(m_window, "label_left")->isHidden(), leftShown);
        QCOMPARE(!label(m_window, "label_right")->isHidden(), rightShown);
        if (to != from)
            QVERIFY(!m_window->page(to)->m_param.isValid());
    }

    void pressingTheCheckedButtonDoesNothing()
    {
        m_window->slotSwithPage(0);
        radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(current(), 4);
        // Page 31 leaves Setting checked. Pressing it again toggles nothing, so the window does
        // not go back to page 4 and the parameter 5 stays.
        m_window->slotSwithPage(31, 5);
        radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(current(), 31);
        QCOMPARE(m_window->page(31)->m_param, QVariant(5));
    }

    void switchToTheCurrentPageChangesNothing()
    {
        m_window->slotSwithPage(0);
        m_window->slotSwithPage(5, 1);
        // This message does not wait for an answer: the test goes on while it is open.
        DialogSingleton::getInstance()->showOkDlg(QStringLiteral("note"), BaseDialog::Warning, true, false);
        BaseDialog *note = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        QVERIFY(note->isVisible());
        m_log->mark();
        // The new parameter 2 is dropped with the request, and the tidying, which would close the
        // message, does not run either.
        m_window->slotSwithPage(5, 2);
        QCOMPARE(m_window->page(5)->m_param, QVariant(1));
        QVERIFY(note->isVisible());
        QVERIFY(!m_log->contains(QStringLiteral("Current page")));
        // Any other page closes it.
        m_window->slotSwithPage(12);
        QVERIFY(!note->isVisible());
    }

    void switchClosesTheCalendarAndTakesTheFocusFromLineEdits()
    {
        m_window->slotSwithPage(0);
        // This edit lies on the page that is switched to. Hiding the page that is left therefore
        // cannot be what takes its focus; the switch has to do it.
        auto *edit = new QLineEdit(m_window->page(12));
        auto *date = new QLineEdit(m_window->page(0));
        GlobalCalendar::GetInstance()->setCalendarLineEdit(date);
        GlobalCalendar::GetInstance()->showCalendar();
        QVERIFY(GlobalCalendar::GetInstance()->calendar()->isVisible());
        m_window->activateWindow();
        // The window itself, not a dialog of it that was just hidden.
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        m_window->slotSwithPage(12);
        QVERIFY(!GlobalCalendar::GetInstance()->calendar()->isVisible());
        QVERIFY(!edit->hasFocus());
        // The pages live until the end of the run, so the edits added to them are removed by hand.
        delete edit;
        delete date;
    }

    void switchEndsAModalQuestionAsCancel()
    {
        m_window->slotSwithPage(0);
        // Started before the question opens, because showInfoDlg returns only once it is answered.
        // The timer fires inside the dialog's own event loop, and the switch ends the question
        // with 0.
        QTimer::singleShot(50, m_window, [this] { m_window->slotSwithPage(4); });
        const int answer = DialogSingleton::getInstance()->showInfoDlg(QStringLiteral("?"), QStringLiteral("确定"),
                                                                       QStringLiteral("取消"));
        QCOMPARE(answer, 0);
        QCOMPARE(current(), 4);
        QVERIFY(!DialogSingleton::getInstance()->isOtherDlgShow());
    }

    void faultIconOpensTheFaultPage()
    {
        QLabel *fault = label(m_window, "label_fault");
        m_window->slotSwithPage(0);
        m_window->slotSwithPage(5);
        // No fault open: a press does nothing.
        QTest::mousePress(fault, Qt::LeftButton);
        QCOMPARE(current(), 5);

        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::BootSelfCheck, {QStringLiteral("E001.3")},
                                              {{QStringLiteral("E001.3"), QStringLiteral("text")}});
        // The state changes within the save itself, while the icon follows only when the poller
        // comes round, hence the long wait below.
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
        // The poller shows the icon within a pass or two.
        QTRY_VERIFY_WITH_TIMEOUT(!fault->isHidden(), 15000);
        saveScreenshot(QStringLiteral("mainwindow_fault"), Screen::picture(m_window));
        QTest::mousePress(fault, Qt::LeftButton);
        QCOMPARE(current(), 27);
        // The fault page is given the number of the page the press came from, here 5.
        QCOMPARE(m_window->page(27)->m_param, QVariant(5));
        QVERIFY(radio(m_window, "radioButton_Setting")->isChecked());
        for (const char *name : {"radioButton_Detect", "radioButton_Review", "radioButton_Setting"})
            QVERIFY2(radio(m_window, name)->isEnabled(), name);

        // Solved: the icon goes and a press (sent directly) does nothing.
        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::BootSelfCheck, {}, {});
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(fault->isHidden(), 15000);
        m_window->slotSwithPage(12);
        QTest::mousePress(fault, Qt::LeftButton);
        QCOMPARE(current(), 12);
    }

    void clockMark_data()
    {
        QTest::addColumn<bool>("showDst");
        QTest::addColumn<QString>("dateOutput");
        QTest::addColumn<bool>("marked");
        // The mark reads "(BST)" for any summer time it knows, so an EDT answer shows it too.
        QTest::newRow("EDT shown") << true << "Sun Jul  5 10:00:00 EDT 2026\n" << true;
        QTest::newRow("BST shown") << true << "Sun Jul  5 15:00:00 BST 2026\n" << true;
        QTest::newRow("EDT, mark off") << false << "Sun Jul  5 10:00:00 EDT 2026\n" << false;
        QTest::newRow("no summer time") << true << "Sun Dec 27 17:00:00 UTC 2026\n" << false;
        QTest::newRow("edt is not EDT") << true << "Sun Jul  5 10:00:00 edt 2026\n" << false;
        // Without an answer the clock still shows date and time, only without the mark.
        QTest::newRow("no answer") << true << "" << false;
    }
    void clockMark()
    {
        QFETCH(bool, showDst);
        QFETCH(QString, dateOutput);
        QFETCH(bool, marked);
        TestVarSingleton::getInstance()->showDst = showDst;
        stageDate(dateOutput);
        const int before = dateCalls();
        // Two questions after the staging: the second tick painted the first new answer.
        QTRY_VERIFY_WITH_TIMEOUT(dateCalls() >= before + 2, 6000);
        const QString text = m_window->clockText();
        QCOMPARE(text.endsWith(QLatin1String("(BST)")), marked);
        static const QRegularExpression shape(
            QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}(\\(BST\\))?$"));
        // The mark follows the seconds without a space, as in 2026/07/05 10:00:00(BST).
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        TestVarSingleton::getInstance()->showDst = false;
    }

    // The R&D page switches the camera bypass on when it hides; while it is on, the status bar
    // says so, so that results made with the built-in card code are not taken for real ones.
    void cameraBypassMarker_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void cameraBypassMarker()
    {
        QFETCH(bool, ticked);
        QWidget *marker = m_window->findChild<QLabel *>(QStringLiteral("label_cameraBypass"));
        QVERIFY(marker);
        // The R&D page opens once the access-code page has let the production page in.
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)
            ->sigSwithPage(BaseWidget::ProductionMainPage, QVariant());
        m_window->slotSwithPage(BaseWidget::RNDWidgetPage);
        QCOMPARE(current(), int(BaseWidget::RNDWidgetPage));
        // The box is looked up inside its own page, so one of the same name elsewhere cannot be
        // picked.
        auto *box = m_window->findChild<QWidget *>(QStringLiteral("RNDWidget"))
                        ->findChild<QCheckBox *>(QStringLiteral("checkBox_closeCamera"));
        QVERIFY(box);
        box->setChecked(ticked);
        // Leaving the page is what applies the tick. The flag is set by the time the switch
        // returns; the marker follows a little later, hence the wait. The unticked row comes last
        // and so leaves the bypass off for the tests after it.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        QCOMPARE(TestVarSingleton::getInstance()->closeCamera.load(), ticked);
        QTRY_COMPARE_WITH_TIMEOUT(marker->isVisible(), ticked, 3000);
        // An empty intersection means that the marker does not cover the clock.
        QVERIFY(marker->geometry().intersected(label(m_window, "label_sys_time")->geometry()).isEmpty());
    }

    void slowDateDoesNotHoldTheClock()
    {
        TestVarSingleton::getInstance()->showDst = true;
        stageDate(QStringLiteral("Sun Jul  5 10:00:00 EDT 2026"), 3);
        const int before = dateCalls();
        QStringList texts;
        QElapsedTimer timer;
        timer.start();
        // While one "date" takes 3 s the clock goes on each second and no second question starts.
        while (timer.elapsed() < 2600) {
            const QString text = m_window->clockText();
            // The text is read about every 50 ms, but only a changed one is added. In 2.6 s the
            // second changes at least twice, which gives three texts or more; a clock waiting for
            // "date" would give fewer.
            if (texts.isEmpty() || texts.last() != text)
                texts.append(text);
            // qWait keeps the event loop going; a plain sleep would stop the clock's own timer as
            // well.
            QTest::qWait(50);
        }
        QVERIFY2(texts.size() >= 3, qPrintable(texts.join(" | ")));
        // With a question each second there would be two or more by now if a new one did not wait
        // for the one still running.
        QVERIFY(dateCalls() - before <= 1);
        // Its answer arrives and shows.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->clockText().endsWith(QLatin1String("(BST)")), 8000);
        // Puts the quick winter answer of initTestCase back, so that nothing after this meets the
        // slow script.
        stageDate(QStringLiteral("Sun Dec 27 17:00:00 UTC 2026\n"));
        TestVarSingleton::getInstance()->showDst = false;
    }
};

// The class is declared in a .cpp file, so the code that moc generates for it has to be included
// at the end.
MV410_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
