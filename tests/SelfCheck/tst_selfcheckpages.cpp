// The self-check pages through the main window, without the boards: the self-checking page's
// outcome table and roads (the thread's result handed to the page), the self-check card page's
// answers to the scanner, the fault list, the self-check records and the error page of a QC run
// and of a self-check. The sandbox takes the reboot; its database is read with sqlite3.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Screen.h"
#include "Screenshot.h"
#include "SelfCheckFixture.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/SelfCheck/SelfCheckInsertCardDialog.h"
#include "Widget/SelfCheck/SelfCheckingWidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace selfcheck;

namespace {

// This order fixes the positions used throughout: 0 card, 1 camera, 2 heating, 3 optics, 4 pump.
// The first two are known when the page shows; mid(2) picks the three that wait for the board's
// result.
const char *const kItems[] = {"label_insertCard", "label_camera", "label_heat", "label_light", "label_airtightness"};
const QString kSelfCheckCard = QStringLiteral("1993AA0112"
                                              "20260105");

} // namespace

// No board answers here, so the tests play its part: they set the card state and the code flag,
// emit the board's and the scanner's signals, and queue the thread's result into the page. Window,
// log and dialog watcher live through all cases, while init and cleanup reset the database, device
// state, dialog answers, recorded calls and language between them.
class TestSelfCheckPages : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    TestVarSingleton *var() const { return TestVarSingleton::getInstance(); }

    // Config::reboot ends by asking the application to quit, which makes every later event loop
    // return at once; the application's own loop, run once, takes the request back.
    static void takeBackQuit()
    {
        // The timer is queued before the loop starts, so exec returns as soon as it has handled it
        // and the test does not hang here.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    int current() const { return m_window->getStackCurWidget(); }
    BaseWidget *page(int n) const { return m_window->page(n); }
    ElecFrame *board() const { return ElecThreadCtrl::getInstance()->elecFrame(); }

    // The detour over page 4, or page 0 when the settings page is the target, makes the target
    // show anew even if it is the current page. Cases that check what a page does on showing need
    // this, such as the two go(40) in a row in selfCheckCardCode. A failed check returns from this
    // helper alone, not from the calling case.
    void go(int number, const QVariant &param = QVariant())
    {
        m_window->slotSwithPage(number == BaseWidget::SettingWidgetPage ? 0 : 4);
        m_window->slotSwithPage(number, param);
        QCOMPARE(current(), number);
    }
    QString text(int number, const char *name) const
    {
        return page(number)->findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(int number, const char *name) const
    {
        return page(number)->findChild<QPushButton *>(QLatin1String(name));
    }
    QStringList items() const
    {
        QStringList out;
        for (const char *name : kItems)
            out << itemStatus(page(26)->findChild<QLabel *>(QLatin1String(name)));
        return out;
    }
    // Text that is no number becomes 0, so a caller waiting for a positive count keeps polling.
    int reports() const { return sqlite("select count(*) from DeviceSelfCheckReport").value(0).toInt(); }

    // Page 26 from daily maintenance, with or without the card's code, until the run started.
    void startSelfChecking(bool codeRead, bool clearing = false)
    {
        // The flags have to be set before the switch, because showing the page starts the run and
        // marks the camera item from selfCheckCodeOk. solveFaultCheck decides later whether a
        // passed run may ask for a reboot. Device state 2 is the sign that the run has started.
        go(BaseWidget::DailyMaintenanceWidgetPage);
        var()->cardState = 1;
        var()->selfCheckCodeOk = codeRead;
        var()->solveFaultCheck = clearing;
        m_window->slotSwithPage(BaseWidget::SelfCheckingWidgetPage);
        QTRY_COMPARE_WITH_TIMEOUT(var()->devState.load(), 2, 2000);
        QCOMPARE(var()->testType.load(), 2);
    }
    SelfCheckingWidget *selfChecking() const { return static_cast<SelfCheckingWidget *>(page(26)); }
    // The thread's result of run `run` (default: the run the page waits for), queued as the
    // thread delivers it.
    void report(const QStringList &codes, int run = -1)
    {
        // The slot is found by name, so its name and argument types must match the page's. The
        // call is queued and nothing happens until the caller runs the event loop. A negative run
        // is replaced by the run the page waits for at this moment, not at delivery, while an
        // explicit 0 is passed on as 0.
        QMetaObject::invokeMethod(page(26), "slotSelfCheckEnd", Qt::QueuedConnection, Q_ARG(QStringList, codes),
                                  Q_ARG(int, run < 0 ? selfChecking()->selfCheckRun() : run));
    }
    void pull()
    {
        // The state changes before the signal goes out, so a slot that asks whether a card is in
        // already gets the new answer.
        var()->cardState = 0;
        emit board()->sigPullCard();
    }
    SelfCheckInsertCardDialog *scanFailDialog() const { return m_window->findChild<SelfCheckInsertCardDialog *>(); }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // The pages start the board's self-check; without a board its result is left out here
        // and handed to the page by the tests.
        SelfCheckThread::getInstance()->blockSignals(true);
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
        delete m_log;
    }
    void init()
    {
        // The records go first, so the device state is worked out without the faults of the case
        // before. The stored answer and the language are put back because several cases change
        // them.
        clearRecords();
        ErrorCodeInterface::updateDevState();
        m_dialogs->seen.clear();
        m_dialogs->answerOk = true;
        TestSandbox::current()->clearCalls();
        MultiLanguage::getInstance()->m_curLan = CHN;
    }
    // Runs after failed cases too: the card counts as out, an open dialog is hidden, and moving to
    // page 18 leaves whatever page the case ended on, so the next case does not start in the
    // middle of a run.
    void cleanup()
    {
        var()->cardState = 0;
        DialogSingleton::getInstance()->hideDlg();
        go(BaseWidget::DailyMaintenanceWidgetPage);
    }

    // Codes are what the thread reports, items what the page must show for them, stored the report
    // row as kind, result and detail. A faults entry has three fields, or four when the
    // description is checked too.
    void selfCheckingOutcome_data()
    {
        QTest::addColumn<bool>("codeRead");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("items"); // card, camera, heating, optics, pump
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("faults");
        const QString p = "passed", f = "failed";
        QTest::newRow("all passed") << true << QStringList() << QStringList{p, p, p, p, p} << "0|1|" << QStringList();
        QTest::newRow("optics and heating")
            << true << QStringList{"E002.2", "E002.7"} << QStringList{p, p, f, f, p}
            << QString::fromUtf8("0|0|E002.2:自检卡反射值超出范围;E002.7:加热组件温升异常;")
            << QStringList{"0|E002.2|0", "0|E002.7|0"};
        // The thread reports no code in this row. E002.4 comes from the page itself because the
        // card's code was not read, and it alone turns the run into a failed one.
        QTest::newRow("code not read") << false << QStringList() << QStringList{p, f, p, p, p}
                                       << QString::fromUtf8("0|0|E002.4:自检卡二维码解析错误;")
                                       << QStringList{"0|E002.4|0"};
        // E001.1 belongs to none of the five items, so all of them show passed although the stored
        // result is 0 and a fault is opened. The items alone do not tell whether the run passed.
        QTest::newRow("pump voltage") << true << QStringList{"E001.1"} << QStringList{p, p, p, p, p}
                                      << QString::fromUtf8("0|0|E001.1:泵组件电压异常;")
                                      << QStringList{QString::fromUtf8("0|E001.1|泵组件电压异常|0")};
        QTest::newRow("pump pressure") << true << QStringList{"E002.1"} << QStringList{p, p, p, p, f}
                                       << QString::fromUtf8("0|0|E002.1:自检卡压力值异常;")
                                       << QStringList{"0|E002.1|0"};
    }
    void selfCheckingOutcome()
    {
        QFETCH(bool, codeRead);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, items);
        QFETCH(QString, stored);
        QFETCH(QStringList, faults);
        startSelfChecking(codeRead);
        QCOMPARE(this->items(),
                 (QStringList{"passed", codeRead ? "passed" : "failed", "running", "running", "running"}));

        // The three items a second apart: heating, optics, pump.
        QList<QPair<qint64, QStringList>> seen{{0, this->items().mid(2)}};
        QElapsedTimer clock;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            const QStringList now = this->items().mid(2);
            if (seen.last().second != now)
                seen.append({clock.elapsed(), now});
        });
        clock.start();
        probe.start(20);
        report(codes);
        // The report is stored at the end of the reveal, so its arrival also tells that all items
        // have their final status.
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        probe.stop();
        QCOMPARE(this->items(), items);
        // The last item and the report come close together, and the probe may be stopped before it
        // has seen the last change. That step is added by hand, or the trace would be one short.
        if (seen.last().second != items.mid(2))
            seen.append({clock.elapsed(), items.mid(2)});
        QStringList trace;
        for (const auto &step : seen)
            trace << QString::number(step.first) + ":" + step.second.join(',');
        QVERIFY2(seen.size() == 4, qPrintable(trace.join(" ")));
        // After the first change optics and pump must still run, and after the second the pump
        // alone, which proves the order and that no two items appear together.
        QCOMPARE(seen.at(1).second.mid(1), (QStringList{"running", "running"}));
        QCOMPARE(seen.at(2).second.mid(2), QStringList{"running"});
        // Both times are late by up to a probe interval or more, so the limit is below a full
        // second. Heating seen at 1015 ms and optics at 2001 ms, for example, are 986 ms apart and
        // pass.
        QVERIFY2(seen.at(2).first - seen.at(1).first >= 900, qPrintable(trace.join(" ")));

        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport order by "
                        "check_id desc limit 1"),
                 QStringList{stored});
        // Three bars mean four fields, as in the pump voltage row, and choose the query that also
        // reads the description. The entry "0|E002.1|0" has two bars and is compared without it.
        const bool withText = !faults.isEmpty() && faults.first().count('|') == 3;
        QCOMPARE(sqlite(withText ? "select checkType,faultCode,faultDesc,isSolve from FaultInfoTable"
                                 : "select checkType,faultCode,isSolve from FaultInfoTable order by faultCode"),
                 faults);
        // An open fault decides the state: 1 when the run left none, 3 when it opened one.
        QCOMPARE(var()->devState.load(), faults.isEmpty() ? 1 : 3);
        QVERIFY(m_dialogs->seen.isEmpty());
        if (QTest::currentDataTag() == QLatin1String("optics and heating"))
            saveScreenshot("selfchecking_result", Screen::picture(m_window));
        QCOMPARE(current(), 26);
    }

    void pullWhileRunningEndsOnTheErrorPage()
    {
        startSelfChecking(true);
        // Noted while the run is alive, because the page resets its own number to 0 when it is
        // left. The log check and the late result below need the old number.
        const int run = selfChecking()->selfCheckRun();
        saveScreenshot("selfchecking_running", Screen::picture(m_window));
        m_log->mark();
        pull();
        QTRY_COMPARE_WITH_TIMEOUT(current(), 56, 2000);
        QCOMPARE(text(56, "label_error"), QString::fromUtf8("错误代码:  E015"));
        QCOMPARE(text(56, "label_information"), QString::fromUtf8("仪器测试过程中检测卡被拔出"));
        saveScreenshot("selfcheck_error56", Screen::picture(m_window));
        // Leaving gave the run up; a late result finds the page hidden.
        QVERIFY(m_log->contains(QStringLiteral("SelfCheckThread run:%1 abandoned").arg(run)));
        QCOMPARE(selfChecking()->selfCheckRun(), 0);
        report({"E002.2"}, run);
        // That something does not happen cannot be polled for, so the queued result gets a fixed
        // time to arrive before the empty tables are checked.
        QTest::qWait(300);
        QCOMPARE(reports(), 0);
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        // The folder must be empty altogether: the error page writes no QC file for a self-check.
        // qcErrorPage does leave a file there, so this case has to run before it.
        QVERIFY(QDir(Platform::path("/root/MV410/qcCsvFile")).entryList({"*.csv"}, QDir::Files).isEmpty());
        button(56, "pushButton_Finish")->click();
        QCOMPARE(current(), 18);
        QVERIFY(m_dialogs->seen.isEmpty());
    }

    void backWhileRunning_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    // The same result for the same run is delivered after both answers. Confirming gave the run
    // up, so nothing is stored and the device is ready again; declining keeps the run, and its
    // report must still arrive.
    void backWhileRunning()
    {
        QFETCH(bool, confirm);
        startSelfChecking(true);
        const int run = selfChecking()->selfCheckRun();
        m_dialogs->answerOk = confirm;
        button(26, "pushButton_back")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("确定要取消自检测试")});
        QCOMPARE(current(), confirm ? 18 : 26);
        report({}, run);
        if (confirm) {
            QTest::qWait(300);
            QCOMPARE(reports(), 0);
            QCOMPARE(var()->devState.load(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        }
    }

    // While the page shows, a result of any other run is not this showing's: nothing is shown
    // or stored until its own run reports.
    void resultOfAnotherRunIsDropped()
    {
        startSelfChecking(true);
        const int run = selfChecking()->selfCheckRun();
        // Needed for the next step as well: with run 0, run - 1 would be negative, and report
        // would replace it with the run the page waits for.
        QVERIFY(run > 0);
        m_log->mark();
        report({"E002.2"}, run - 1);
        report({"E002.7"}, 0);
        const QString dropped =
            QStringLiteral("SelfCheckingWidget::slotSelfCheckEnd run:%1 dropped, the page waits for run:%2");
        // Queued calls arrive in the order sent. Once the message for run 0 is in the log, the one
        // for run - 1 must be there too, so the second check needs no waiting. If the page waits
        // for run 1, both results carry 0.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(dropped.arg(0).arg(run)), 2000);
        QVERIFY(m_log->contains(dropped.arg(run - 1).arg(run)));
        QCOMPARE(items(), (QStringList{"passed", "passed", "running", "running", "running"}));
        QCOMPARE(reports(), 0);
        report({});
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{"0|1|"});
        // Its own result is taken once.
        report({"E002.2"}, run);
        QTest::qWait(300);
        QCOMPARE(reports(), 1);
    }

    // A pull while the items are revealed still stores that run's report; a showing started
    // meanwhile keeps its own items, its own run and the busy device.
    void pullDuringTheRevealThenANewRun()
    {
        startSelfChecking(true);
        // The pull has to hit the second between the first and the second reveal, so the script
        // ties each action to what the page shows instead of to a fixed delay.
        TouchScript script;
        script.act("the run's result", [this] { report({"E002.2"}); })
            .then(
                "heating revealed", [this] { return items().at(2) == "passed" && items().at(3) == "running"; },
                [this] { pull(); })
            .then(
                "the error page", [this] { return current() == 56; },
                [this] {
                    // pull() set the card to out, so it is put back before the page is shown
                    // again. The switch goes straight from the error page to 26, with the code
                    // flag still set from the first showing, and so the camera item passes again.
                    var()->cardState = 1;
                    m_window->slotSwithPage(BaseWidget::SelfCheckingWidgetPage);
                })
            .then("the new showing's run", [this] { return selfChecking()->selfCheckRun() != 0; });
        QVERIFY2(script.run(5000), qPrintable(script.failure()));
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        // One row alone, and it carries E002.2: this is the report of the pulled run, as the new
        // run has been given no result.
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{QString::fromUtf8("0|0|E002.2:自检卡反射值超出范围;")});
        QTest::qWait(100);
        QCOMPARE(current(), 26);
        // The old run's failed optics must not reach the new showing's items, and the fault it
        // stored must not turn the device state from 2 to 3 while the new run is going.
        QCOMPARE(items(), (QStringList{"passed", "passed", "running", "running", "running"}));
        QCOMPARE(var()->devState.load(), 2);
        QVERIFY(m_dialogs->seen.isEmpty());
    }

    void backAfterTheResultWantsTheCardOut()
    {
        startSelfChecking(true);
        report({});
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        button(26, "pushButton_back")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请拔出自检卡")});
        QCOMPARE(current(), 26);
        pull(); // after the result a pull changes nothing here
        QTest::qWait(100);
        QCOMPARE(current(), 26);
        button(26, "pushButton_back")->click();
        QCOMPARE(current(), 18);
        // Still the one message from the first Back: with the card out, the second Back left
        // without asking.
        QCOMPARE(m_dialogs->seen.size(), 1);
    }

    // The question needs two things at once, a run started to clear faults and an open power-on
    // fault. The last two rows each take one of them away, and the reboot follows only from OK.
    void rebootQuestion_data()
    {
        QTest::addColumn<bool>("clearing");
        QTest::addColumn<bool>("powerOnFault");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("rebooted");
        QTest::newRow("clearing, power-on fault, OK") << true << true << true << true << true;
        QTest::newRow("clearing, power-on fault, Cancel") << true << true << false << true << false;
        QTest::newRow("clearing, no power-on fault") << true << false << true << false << false;
        QTest::newRow("from daily maintenance") << false << true << true << false << false;
    }
    void rebootQuestion()
    {
        QFETCH(bool, clearing);
        QFETCH(bool, powerOnFault);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, rebooted);
        // Faults are stored before the run starts, so they are open when its result is handled. An
        // insert-card fault is there in each row, which shows that a passed run solves that kind
        // with or without the question.
        if (powerOnFault)
            openFault(DeviceSelfCheckReport::BootSelfCheck, "E001.3");
        openFault(DeviceSelfCheckReport::InsertCardSelfCheck, "E002.2");
        startSelfChecking(true, clearing);
        // Set before the result is queued, because the watcher answers the question while the page
        // is still handling that result.
        m_dialogs->answerOk = answer;
        report({});
        QTRY_COMPARE_WITH_TIMEOUT(reports(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), asked ? 1 : 0, 1000);
        if (asked)
            QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("仪器发生故障,请重启仪器清除故障?")});
        // The passed run solved the insert-card fault; only a reboot solves a power-on one.
        QCOMPARE(sqlite("select faultCode from FaultInfoTable where isSolve = 0"),
                 powerOnFault ? QStringList{"E001.3"} : QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(),
                                  rebooted ? 1 : 0, 2000);
        if (rebooted)
            takeBackQuit();
        QCOMPARE(current(), 26);
    }

    void selfCheckCardCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("self-check card") << kSelfCheckCard << 26 << QStringList();
        QTest::newRow("test card") << QString("1023AA0112"
                                              "112501112501112501112501"
                                              "20260105")
                                   << 40 << QStringList{QString::fromUtf8("此卡为检测卡,请插入自检卡")};
        // A code of two characters gets the same message as a test card, although it begins like
        // the self-check card's code.
        QTest::newRow("too short") << QString("19") << 40
                                   << QStringList{QString::fromUtf8("此卡为检测卡,请插入自检卡")};
    }
    void selfCheckCardCode()
    {
        QFETCH(QString, code);
        QFETCH(int, page);
        QFETCH(QStringList, messages);
        go(40);
        // Sets a stale flag on purpose. Without it, the check after the second show would pass
        // even if showing the page did not clear anything.
        var()->selfCheckCodeOk = true; // cleared by the show before
        go(40);
        QVERIFY(!var()->selfCheckCodeOk);
        var()->cardState = 1;
        // The scanner's signal is sent directly, so the answer to a code is tested without a
        // camera image.
        emit QRCodeSingleton::getInstance()->sigSendCode(code);
        // Either outcome makes the sum 1: a message, or the change to page 26. Both together would
        // make 2 and fail, and the checks below tell which one it was.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size() + (current() == 26 ? 1 : 0), 1, 3000);
        QCOMPARE(current(), page);
        QCOMPARE(m_dialogs->texts(), messages);
        QCOMPARE(var()->selfCheckCodeOk.load(), page == 26);
        if (page == 26) {
            QCOMPARE(items().at(1), QString("passed"));
        } else {
            // A refused card leaves the page at 40, and taking it out leads back to daily
            // maintenance.
            pull();
            QTRY_COMPARE_WITH_TIMEOUT(current(), 18, 2000);
        }
    }

    // An insertion scans the camera; the sandbox's camera holds no image, so the scan fails and
    // the page asks whether to go on.
    void scanFailed_data()
    {
        // The name of the button to click; an empty name stands for pulling the card while the
        // question is open.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("page");
        QTest::newRow("Continue") << "pushButton_Continue" << 26;
        QTest::newRow("Cancel") << "pushButton_Cancel" << 18;
        QTest::newRow("card pulled") << "" << 18;
    }
    void scanFailed()
    {
        QFETCH(QString, answer);
        QFETCH(int, page);
        go(40);
        m_log->mark();
        // The question runs modally: it is answered from a timer, which also runs in its wait.
        bool shown = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [&] {
            if (shown || !scanFailDialog()->isVisible())
                return;
            // Set before the answer is given, so a further tick of the timer during the click or
            // the pull does not answer a second time.
            shown = true;
            if (answer.isEmpty()) {
                saveScreenshot("selfcheck_scanfailed", Screen::picture(m_window));
                pull();
            } else {
                QTest::mouseClick(scanFailDialog()->findChild<QPushButton *>(answer), Qt::LeftButton);
            }
        });
        answerer.start(50);
        // The insertion is played in the board's order: the card is in, then the signal that makes
        // the page scan.
        var()->cardState = 1;
        emit board()->sigInsertCard();
        QTRY_COMPARE_WITH_TIMEOUT(current(), page, 10000);
        QVERIFY(shown);
        QVERIFY(m_log->contains("slotInsertCard"));
        QVERIFY(m_log->contains("SelfCheckInsertCardWidget::scanCode"));
        // The question must be gone after a pull too, where no button of it was clicked.
        QVERIFY(!scanFailDialog()->isVisible());
        if (page == 26)
            QCOMPARE(items().at(1), QString("failed"));
    }

    void cardInBeforeTheShowStartsNothing()
    {
        // The card is in but no insertion signal follows, and the scan hangs on that signal. A
        // card left in from before must not start a self-check by itself.
        var()->cardState = 1;
        m_log->mark();
        go(40);
        QTest::qWait(300);
        QVERIFY(!m_log->contains("SelfCheckInsertCardWidget::scanCode"));
        QCOMPARE(current(), 40);
        saveScreenshot("selfcheck_insertcard40", Screen::picture(m_window));
    }

    void cancelButton_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void cancelButton()
    {
        QFETCH(bool, confirm);
        go(40);
        m_dialogs->answerOk = confirm;
        button(40, "pushButton_cancel")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("确定要取消检测吗？")});
        QCOMPARE(current(), confirm ? 18 : 40);
        // Whichever answer was given, the button has to be usable afterwards, or a declined cancel
        // would leave page 40 without this way out.
        QVERIFY(button(40, "pushButton_cancel")->isEnabled());
    }

    // The kinds are the check types of the open faults. A reboot is offered when power-on faults
    // (1) are the only ones open; with any other kind among them, or with none, the button leads
    // to the self-check on page 40.
    void faultClear_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("rebooted");
        QTest::newRow("power-on only, OK") << QList<int>{1} << true << 27 << true << true;
        QTest::newRow("power-on only, Cancel") << QList<int>{1} << false << 27 << true << false;
        QTest::newRow("insert-card and power-on") << QList<int>{0, 1} << true << 40 << false << false;
        QTest::newRow("test error") << QList<int>{2} << true << 40 << false << false;
        QTest::newRow("none") << QList<int>{} << true << 40 << false << false;
    }
    void faultClear()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, answer);
        QFETCH(int, page);
        QFETCH(bool, asked);
        QFETCH(bool, rebooted);
        // The code is built from the kind, so kind 0 gives E001.1 and kind 1 gives E002.1. Here
        // the kind decides the road, not the code.
        for (int kind : kinds)
            openFault(kind, QStringLiteral("E00%1.1").arg(kind + 1));
        // Cleared first, so that a set flag afterwards comes from the button. It must be set on
        // the way to page 40, as the self-check uses it to decide about the reboot question, and
        // stay off when the page does not change.
        var()->solveFaultCheck = false;
        go(27, 18);
        m_dialogs->answerOk = answer;
        button(27, "pushButton_solve")->click();
        // Checked without waiting, because the question is asked and answered within the click.
        QCOMPARE(m_dialogs->seen.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("仪器发生故障,请重启仪器清除故障?")});
        QCOMPARE(current(), page);
        QCOMPARE(var()->solveFaultCheck.load(), page == 40);
        QTRY_COMPARE_WITH_TIMEOUT(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(),
                                  rebooted ? 1 : 0, 2000);
        if (rebooted)
            takeBackQuit();
    }

    // The parameter is the page that opened the fault list. Back returns there, except that 26, 40
    // and 56 lead to 18 so that nobody lands in a finished run or an old error. What does not hold
    // a number leads to 0.
    void faultBack_data()
    {
        QTest::addColumn<QVariant>("param");
        QTest::addColumn<int>("page");
        QTest::newRow("from 26") << QVariant(26) << 18;
        QTest::newRow("from 40") << QVariant(40) << 18;
        QTest::newRow("from 56") << QVariant(56) << 18;
        QTest::newRow("from 5") << QVariant(5) << 5;
        QTest::newRow("no int") << QVariant(QString("five")) << 0;
        QTest::newRow("empty") << QVariant() << 0;
    }
    void faultBack()
    {
        QFETCH(QVariant, param);
        QFETCH(int, page);
        go(27, param);
        button(27, "pushButton_back")->click();
        QCOMPARE(current(), page);
        // The local page hides the method of that name, hence this->. The page returned to must
        // have been opened without a parameter.
        QVERIFY(!this->page(page)->m_param.isValid());
    }

    void faultList_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pixels");
        QTest::newRow("Chinese") << int(CHN) << 24;
        QTest::newRow("English") << int(EN) << 20;
    }
    void faultList()
    {
        QFETCH(int, language);
        QFETCH(int, pixels);
        // Has to be set before the page is shown, since the font size of the description depends
        // on it: 24 pixels in Chinese, 20 in English.
        MultiLanguage::getInstance()->m_curLan = LanguageType(language);
        // Ages fall as the codes rise: E100 is nine minutes old, E108 one minute. Newest first
        // therefore puts E108 down to E101 on the first page and leaves E100 alone on the second.
        for (int i = 0; i < 9; ++i)
            openFault(i % 3, QStringLiteral("E%1").arg(100 + i), QStringLiteral("description %1").arg(i), 9 - i);
        // Newer than all the others, so it would take the first row if solved faults were not
        // filtered out. It is stored open and then marked solved through sqlite.
        openFault(0, "E999", "solved");
        sqlite("update FaultInfoTable set isSolve = 1 where faultCode = 'E999'");
        m_log->mark();
        go(27, 18);
        auto *table = page(27)->findChild<TableFrame *>("table_fault_code");
        // faultCount is the number of rows on this page and allCount that of all open faults; nine
        // faults at eight to a page give "1/2".
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("faultCount:8"), 2000);
        QCOMPARE(text(27, "label_Page"), QString("1/2"));
        QVERIFY(m_log->contains("query:WHERE isSolve = :isSolve ORDER BY occurTime DESC LIMIT 8 OFFSET 0"));
        QVERIFY(m_log->contains("allCount:9"));
        // Newest first; the header row stays.
        QCOMPARE(table->getTableRow(0).at(0)->text(), QString("E108"));
        QCOMPARE(table->getTableRow(7).at(0)->text(), QString("E101"));
        QCOMPARE(table->getTableRow(0).at(1)->text(), QString("description 8"));
        QCOMPARE(table->getTableRow(0).at(1)->font().pixelSize(), pixels);
        QVERIFY(table->getTableRow(0).at(2)->text().contains('\n'));
        QCOMPARE(table->findChild<QLabel *>("label_Row0_Col0")->text(), QString::fromUtf8("故障编号"));
        QVERIFY(!button(27, "pushButton_Previous")->isEnabled());
        QVERIFY(button(27, "pushButton_Next")->isEnabled());
        if (language == CHN)
            saveScreenshot("selfcheck_faults27", Screen::picture(m_window));

        button(27, "pushButton_Next")->click();
        QCOMPARE(text(27, "label_Page"), QString("2/2"));
        QCOMPARE(table->getTableRow(0).at(0)->text(), QString("E100"));
        // The rows the second page does not fill must be emptied, or faults of the first page
        // would stay visible beneath E100.
        QVERIFY(table->getTableRow(1).at(0)->text().isEmpty());
        QVERIFY(button(27, "pushButton_Previous")->isEnabled());
        QVERIFY(!button(27, "pushButton_Next")->isEnabled());

        // Solved meanwhile: the next visit shows the last page there is.
        go(18);
        // The list was left on its second page and one fault remains. The remembered page no
        // longer exists, so the next visit must fall back to 1/1 and not show an empty table.
        sqlite("update FaultInfoTable set isSolve = 1 where faultCode <> 'E100'");
        go(27, 18);
        QTRY_COMPARE_WITH_TIMEOUT(text(27, "label_Page"), QString("1/1"), 2000);
        QCOMPARE(table->getTableRow(0).at(0)->text(), QString("E100"));
        go(18);
        clearRecords();
        go(27, 18);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->find("faultCount:0") >= 0, 2000);
        // Without faults there is no page number at all, not "0/0", and both buttons are off.
        QCOMPARE(text(27, "label_Page"), QString());
        QVERIFY(!button(27, "pushButton_Previous")->isEnabled());
        QVERIFY(!button(27, "pushButton_Next")->isEnabled());
    }

    void recordList()
    {
        go(25);
        // The empty table comes first: no page number and no way to turn pages.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("resultCount:0"), 2000);
        QCOMPARE(text(25, "label_Page"), QString());
        QVERIFY(!button(25, "pushButton_Previous")->isEnabled());
        QVERIFY(!button(25, "pushButton_Next")->isEnabled());
        go(18);

        // Nine reports, newest first: kinds 0, 1, 2, 3 again and again, every second one failed.
        QList<int> ids;
        // Report i is i minutes old, so index 0 is the newest, and table row and index agree on
        // the first page. The keys are kept for the checks on the details button and for the
        // delete below.
        for (int i = 0; i < 9; ++i)
            ids << storeReport(i % 4, i % 2 == 0, i);
        go(25);
        auto *table = page(25)->findChild<TableFrame *>("table_self_check");
        QTRY_COMPARE_WITH_TIMEOUT(text(25, "label_Page"), QString("1/2"), 2000);
        // Kind 3 has no name, and its cell stays empty.
        const QStringList kinds{QString::fromUtf8("插卡自检"), QString::fromUtf8("开机自检"),
                                QString::fromUtf8("测试自检"), QString()};
        for (int row = 0; row < 8; ++row) {
            const QList<QLabel *> cells = table->getTableRow(row);
            QCOMPARE(cells.at(0)->text(), QString::number(row + 1));
            QCOMPARE(cells.at(1)->text(), kinds.at(row % 4));
            QCOMPARE(cells.at(3)->text(), row % 2 == 0 ? QString::fromUtf8("成功") : QString::fromUtf8("失败"));
            // The button sits inside the cell's label. It is there for each report but enabled for
            // the failed ones alone, which have a detail stored.
            auto *details = cells.at(4)->findChild<QPushButton *>();
            QVERIFY(details);
            QCOMPARE(details->isEnabled(), row % 2 == 1);
        }
        saveScreenshot("selfcheck_records25", Screen::picture(m_window));
        m_log->mark();
        table->getTableRow(1).at(4)->findChild<QPushButton *>()->click();
        // The whole log since the mark is compared, so the click does this one thing. The number
        // is the report's database key, not its row in the table.
        QCOMPARE(m_log->messages(), QStringList{QStringLiteral("row id:%1").arg(ids.at(1))});
        QCOMPARE(current(), 25);

        button(25, "pushButton_Next")->click();
        QCOMPARE(text(25, "label_Page"), QString("2/2"));
        // Numbering starts again on each page: the ninth report is number 1 of the second page.
        QCOMPARE(table->getTableRow(0).at(0)->text(), QString("1"));
        QCOMPARE(table->getTableRow(0).at(1)->text(), kinds.at(0));
        QVERIFY(table->getTableRow(1).at(0)->text().isEmpty());
        // An unused row must lose its details button along with its text, or a click would refer
        // to a report of the page before.
        QVERIFY(!table->getTableRow(1).at(4)->findChild<QPushButton *>());

        // The page left last is shown again; when reports went meanwhile, the last one left.
        go(18);
        go(25);
        QTRY_COMPARE_WITH_TIMEOUT(text(25, "label_Page"), QString("2/2"), 2000);
        go(18);
        // Seven of nine reports are left and fit one page, so the remembered second page is gone
        // and the list must show 1/1 with its last row numbered 7.
        sqlite(QStringLiteral("delete from DeviceSelfCheckReport where check_id in (%1, %2)")
                   .arg(ids.at(0))
                   .arg(ids.at(1)));
        go(25);
        QTRY_COMPARE_WITH_TIMEOUT(text(25, "label_Page"), QString("1/1"), 2000);
        QCOMPARE(table->getTableRow(6).at(0)->text(), QString("7"));

        button(25, "pushButton_instrumentSelfCheck")->click();
        QCOMPARE(current(), 40);
        go(25);
        button(25, "pushButton_back")->click();
        QCOMPARE(current(), 18);
    }

    void qcErrorPage()
    {
        // Type and lot make this a QC run and have to be set before the error page is shown, as
        // the page acts on them when it appears.
        var()->testType = 1;
        var()->qcVar.qcLot = "QC1";
        var()->cardState = 1;
        const QString qcFolder = Platform::path("/root/MV410/qcCsvFile");
        // The folder is not cleared between cases, so the test counts from what is there already.
        const int before = QDir(qcFolder).entryList({"*.csv"}, QDir::Files).size();
        go(56, QStringLiteral("E015"));
        QCOMPARE(text(56, "label_error"), QString::fromUtf8("错误代码:  E015"));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(qcFolder).entryList({"*.csv"}, QDir::Files).size(), before + 1, 5000);
        // A broken-off QC run leaves its CSV file but no record in the QC table, and no self-check
        // report either.
        QCOMPARE(sqlite("select count(*) from QCReport"), QStringList{"0"});
        QCOMPARE(reports(), 0);
        // As long as the card is in, Finish asks for it and stays. After the pull the same button
        // leads to page 20, where a self-check's error would lead to 18, and the lot is cleared
        // for the next run.
        button(56, "pushButton_Finish")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请拔出无效的检测卡")});
        QCOMPARE(current(), 56);
        pull();
        button(56, "pushButton_Finish")->click();
        QCOMPARE(current(), 20);
        QVERIFY(var()->qcVar.qcLot.isEmpty());
    }
};

MV410_TEST_MAIN(TestSelfCheckPages)
#include "tst_selfcheckpages.moc"
