// The production page through the main window, with stand-in drivers: its tabs and arrows, the
// relayed advanced-maintenance tab, the access needed for the factory pages, and the
// calibration, check and aging tabs (refusals, page lock, record bytes and value texts). The
// cartridge check's answer is handed to the tabs by the tests; the LED card's code comes from a
// camera picture in the sandbox.

#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "ProductionFixture.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "TestSandbox.h"
#include "Util/Production/ProductionTiming.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/StatusButton.h"
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"
#include "Widget/Setting/Production/AgingWidget.h"
#include "Widget/Setting/Production/DebugWidget.h"
#include "Widget/Setting/Production/ParamCaliWidget.h"
#include "Widget/Setting/Production/ParamCheckWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <atomic>
#include <cstring>

// Nothing here needs a board: the card is present when a test sets cardState, the drivers are
// replaced by fakes that log to m_driverLog, and the results are read back from the status file.
// Qt Test calls init() and cleanup() around each data row, so the rows do not depend on one
// another's records.
class TestProductionPage : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;
    DialogWatcher *m_dialogs = nullptr;
    // Both fakes keep a pointer to this log. As a member of the test object it outlives the window
    // that owns them.
    DriverLog m_driverLog;
    // Points to a driver that its tab owns after replaceDriver(). The test changes its values
    // through this pointer and must neither delete it nor use it once the window is gone.
    FakeCali *m_cali = nullptr;
    FakeCheck *m_check = nullptr;
    // Whether the production page was usable at each dialog.
    QList<bool> m_enabledAtDialog;
    // Pull the card while the operator is asked to add the sample.
    bool m_pullAtSamplePrompt = false;

    TestVarSingleton *var() const { return TestVarSingleton::getInstance(); }
    int current() const { return m_window->getStackCurWidget(); }
    ProductionMain *production() const { return qobject_cast<ProductionMain *>(m_window->page(54)); }
    QTabWidget *tabs() const { return production()->findChild<QTabWidget *>("tabWidget"); }
    // Finds the tab by type, whatever its position. This needs a type that occurs once in the
    // page.
    template <class Tab> Tab *tab() const { return production()->findChild<Tab *>(); }
    QPushButton *arrow(const char *name) const { return production()->findChild<QPushButton *>(name); }

    StatusButton *step(QWidget *tab, const char *name) const { return tab->findChild<StatusButton *>(name); }
    QString value(QWidget *tab, const char *name) const
    {
        // Several steps in a tab have a label of this name, so the search starts at the step and
        // not at the tab.
        return step(tab, name)->findChild<QLabel *>("label_value")->text();
    }
    QString status(QWidget *tab, const char *name) const
    {
        return step(tab, name)->findChild<QLabel *>("label_status")->text();
    }
    // The steps contain a label_status as well. findChild() prefers the least nested match, which
    // is the tab's own line.
    QString statusLine(QWidget *tab) const { return tab->findChild<QLabel *>("label_status")->text(); }
    void press(QWidget *tab, const char *name)
    {
        QTest::mouseClick(step(tab, name)->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    }

    // The production page, opened from the settings menu by the access-code page.
    void openProduction()
    {
        // The settings menu ends an existing grant, and the signal from the access-code page gives
        // a new one. That page need not be in front: its signal alone is enough.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(54, QVariant());
        QCOMPARE(current(), 54);
    }
    // Shows tab `index` again (its record and values are read anew).
    void reshow(int index)
    {
        // Selecting the current tab again would change nothing, so another tab is chosen in
        // between: 1 when tab 0 is wanted, otherwise 0.
        tabs()->setCurrentIndex(index == 0 ? 1 : 0);
        tabs()->setCurrentIndex(index);
    }
    void setRecord(const std::function<void(ProductionStatus &)> &edit)
    {
        // Whatever the edit function leaves alone is zero, which the tabs show as NO. The whole
        // record is replaced, so nothing from an earlier call survives.
        ProductionStatus s;
        std::memset(&s, 0, sizeof s);
        edit(s);
        QVERIFY(StatusSave::getInstance()->saveProStatus(s));
    }
    // The card check's answer, as the check thread delivers it (queued).
    void answerCardCheck(QWidget *tab, const QString &answer, int afterMs = 200)
    {
        // Has to be called before press(), which does not return while the tab waits for the card
        // check. The timer fires inside that wait. With the tab as context object, the call is
        // dropped if the tab is destroyed first.
        QTimer::singleShot(afterMs, tab, [tab, answer] {
            QMetaObject::invokeMethod(tab, "slotCheckCardEnd", Qt::QueuedConnection, Q_ARG(QString, answer));
        });
    }
    // A Data Matrix picture of `code` (or a blank one) as the camera's next frame.
    void cameraShows(const QString &code)
    {
        // In the sandbox the camera device is an ordinary picture file. The old one is removed
        // first, so a failed write cannot leave the previous code to be read.
        const QString video = Platform::path("/dev/video0");
        QFile::remove(video);
        if (code.isEmpty()) {
            QImage blank(320, 240, QImage::Format_RGB888);
            blank.fill(Qt::white);
            // The format is named because the path has no file extension from which Qt could
            // derive it.
            QVERIFY(blank.save(video, "PNG"));
            return;
        }
        QProcess p;
        p.start("dmtxwrite", {"-o", video});
        QVERIFY(p.waitForStarted());
        p.write(code.toUtf8());
        // dmtxwrite reads its text from standard input until it ends, so closing the channel is
        // what starts the encoding. No line break is sent, and the code in the picture is exactly
        // the given text.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        // The tests answer the card check themselves; the thread's own verdict stays out.
        CheckCardThread::getInstance()->blockSignals(true);
        // Shortens the waits that use this scale to a hundredth. Not all of them do: an LED card
        // that cannot be read is still expected to take at least 3500 ms.
        ProductionTiming::setTimeScale(0.01);
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
        m_dialogs->onMessage = [this](const DialogWatcher::Seen &s) {
            // Runs at each message dialog and notes whether the page was locked at that moment.
            // This tells a refusal made before the page is locked (true) from one made during a
            // run (false).
            m_enabledAtDialog.append(production()->isEnabled());
            // The card goes away before OK is pressed, so the page finds the slot empty as soon as
            // the dialog returns. This produces the "pull" row of the aging test.
            if (m_pullAtSamplePrompt && s.text.startsWith("请加样"))
                var()->cardState = 0;
            if (s.button)
                QTest::mouseClick(DialogSingleton::getInstance()
                                      ->getDialog(DialogSingleton::OKType)
                                      ->findChild<QWidget *>("pushButton_OK"),
                                  Qt::LeftButton);
        };
        // The fakes note through this pointer whether the page was enabled at a call, so it is set
        // before they are installed.
        m_driverLog.page = production();
        m_cali = new FakeCali(&m_driverLog);
        tab<ParamCaliWidget>()->replaceDriver(std::unique_ptr<IParamGeneration>(m_cali));
        m_check = new FakeCheck(&m_driverLog);
        tab<ParamCheckWidget>()->replaceDriver(std::unique_ptr<IParamCheck>(m_check));
    }
    void cleanupTestCase()
    {
        delete m_dialogs;
        // Deleting the window also destroys the two fakes, since its tabs hold them.
        delete m_window;
        delete m_log;
    }
    void init()
    {
        // Brings back an empty slot, empty logs, drivers that succeed and a record of zeros.
        // Readings given to the fakes, such as ntc, pumps and leds, are kept, so a test that
        // compares them sets them first.
        var()->cardState = 0;
        m_dialogs->seen.clear();
        m_enabledAtDialog.clear();
        m_pullAtSamplePrompt = false;
        m_driverLog.calls.clear();
        m_driverLog.pageEnabled.clear();
        m_driverLog.targets.clear();
        m_cali->err.clear();
        m_check->err.clear();
        setRecord([](ProductionStatus &) {});
    }
    void cleanup()
    {
        var()->cardState = 0;
        // Also runs after a failed row, so an open dialog cannot spill into the next one. The
        // check after it demands that no path, refusals and failures included, leaves the page
        // locked.
        DialogSingleton::getInstance()->hideDlg();
        QVERIFY(production()->isEnabled());
    }

    // ---- the page and its tabs

    void tabsInOrderWithTheirArrows()
    {
        openProduction();
        QTabWidget *t = tabs();
        const QStringList texts{"校准参数", "检验参数",  "9个摄像头", "仪器参数",
                                "老化流程", "Pemra后台", "4G模块",    "研发功能"};
        // The count is compared before the loop, so an additional tab ends the test here and does
        // not read past the end of the expected texts.
        QCOMPARE(t->count(), texts.size());
        for (int i = 0; i < t->count(); ++i)
            QCOMPARE(t->tabText(i), texts.at(i));
        QVERIFY(qobject_cast<ParamCaliWidget *>(t->widget(0)));
        QVERIFY(qobject_cast<ParamCheckWidget *>(t->widget(1)));
        QVERIFY(qobject_cast<DebugWidget *>(t->widget(3)));
        QVERIFY(qobject_cast<AgingWidget *>(t->widget(4)));
        QVERIFY(qobject_cast<AdvancedMaintenanceWidget *>(t->widget(5)));
        // The maintenance tab is a second instance, not the registered page 28.
        QVERIFY(t->widget(5) != m_window->page(28));
        QCOMPARE(
            t->styleSheet(),
            QString("QTabBar::tab{\n\twidth:150px;\t\t\t\t\t\n\theight:64; \t\t\t\t\n   font-size: 24px;\n   "
                    "font-weight: 400;\n}\n\nQTabBar::tab:selected{\n    background-color: rgb(114, 159, 207);\n}\n"
                    " \n\nQTabBar::scroller { \n\twidth: 0px;\n}"));

        t->setCurrentIndex(0);
        QPushButton *left = arrow("pushButton_left");
        QPushButton *right = arrow("pushButton_right");
        QVERIFY(!left->isEnabled());
        QVERIFY(right->isEnabled());
        // Starting at tab 0, seven presses lead to tab 7. The left arrow is usable from the first
        // press on, the right one until the last tab is reached.
        for (int i = 1; i < 8; ++i) {
            QTest::mouseClick(right, Qt::LeftButton);
            QCOMPARE(t->currentIndex(), i);
            QCOMPARE(left->isEnabled(), true);
            QCOMPARE(right->isEnabled(), i != 7);
        }
        right->click(); // disabled: nothing
        QCOMPARE(t->currentIndex(), 7);
        QTest::mouseClick(left, Qt::LeftButton);
        QCOMPARE(t->currentIndex(), 6);
        // A tap on a tab moves the arrows as a press would.
        t->tabBar()->setCurrentIndex(0);
        QVERIFY(!left->isEnabled());
        t->setCurrentIndex(7);
        QVERIFY(!right->isEnabled());
        QVERIFY(left->isEnabled());
        t->setCurrentIndex(0);
    }

    void backAndRelayedRequests()
    {
        openProduction();
        QSignalSpy asks(production(), &BaseWidget::sigSwithPage);
        // Requests of other tabs reach nothing.
        emit tab<DebugWidget>()->sigSwithPage(BaseWidget::SettingWidgetPage, QVariant());
        emit tab<ParamCaliWidget>()->sigSwithPage(46, QVariant());
        QCOMPARE(asks.count(), 0);
        QCOMPARE(current(), 54);
        // The maintenance tab's request reaches the main window with its parameter.
        emit qobject_cast<BaseWidget *>(tabs()->widget(5))->sigSwithPage(BaseWidget::SystemTimeWidgetPage, QVariant(7));
        QCOMPARE(asks.count(), 1);
        QCOMPARE(current(), int(BaseWidget::SystemTimeWidgetPage));
        QCOMPARE(m_window->page(BaseWidget::SystemTimeWidgetPage)->m_param, QVariant(7));

        // The relayed request has moved the window to another page, so production is opened again
        // before the back button is tried.
        openProduction();
        asks.clear();
        QTest::mouseClick(production()->findChild<QPushButton *>("pushButton_goBack"), Qt::LeftButton);
        QCOMPARE(asks.count(), 1);
        QCOMPARE(asks.at(0).at(0).toInt(), 4);
        QVERIFY(!asks.at(0).at(1).isValid());
        QCOMPARE(current(), 4);
    }

    void factoryPagesNeedTheProductionCode_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("R&D page") << 47;
        QTest::newRow("device page") << 48;
        QTest::newRow("touch calibration") << 53;
        QTest::newRow("production page") << 54;
    }
    void factoryPagesNeedTheProductionCode()
    {
        QFETCH(int, page);
        // Begins at the settings menu, which holds no grant, so the direct switch that follows
        // must be refused and leave page 4 in front.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_log->mark();
        m_window->slotSwithPage(page);
        QCOMPARE(current(), 4);
        QVERIFY(m_log->contains(QString("Page %1 refused").arg(page)));
        // Another page asking for the production page is no grant.
        emit m_window->page(BaseWidget::AdvancedMaintenanceWidgetPage)->sigSwithPage(54, QVariant());
        QCOMPARE(current(), 4);

        openProduction();
        m_window->slotSwithPage(page);
        QCOMPARE(current(), page);
        // A return to the settings menu ends the grant.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(page);
        QCOMPARE(current(), 4);
    }

    // ---- calibration tab

    void calibrationTabShowsRecordAndBoardValues()
    {
        // The four fields cover the three values in use: 1 is shown as PASS, 2 as FAIL and 0 as
        // NO.
        setRecord([](ProductionStatus &s) {
            s.pressureCali = 1;
            s.ntcCali = 2;
            s.ledCali = 0;
            s.pumpPeriodCali = 1;
        });
        openProduction();
        reshow(0);
        auto *cali = tab<ParamCaliWidget>();
        QCOMPARE(status(cali, "widget_pressureCali"), QString("PASS"));
        QCOMPARE(status(cali, "widget_ntcCali"), QString("FAIL"));
        QCOMPARE(status(cali, "widget_ledCali"), QString("NO"));
        QCOMPARE(status(cali, "widget_pumpCali"), QString("PASS"));
        // No board answered: the parameter block is all zeros.
        QCOMPARE(value(cali, "widget_pressureCali"), QString("ch1:0.00;ch2:0.00;\nch3:0.00;ch4:0.00;ch5:0.00;"));
        QCOMPARE(value(cali, "widget_ntcCali"), QString("0.0℃"));
        QCOMPARE(value(cali, "widget_ledCali"),
                 QString("Led1:0;Led2:0;Led3:0;Led4:0;\nLed5:0;Led6:0;Led7:0;Led8:0;\nLed9:0;Led10:0;"));
        QCOMPARE(value(cali, "widget_pumpCali"), QString("ch1:T:0;V:0;ch2:T:0;V:0;\nch3:T:0;V:0;ch4:T:0;V:0;"));
    }

    void calibrationRefusals_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("pressure with a card") << "widget_pressureCali" << 1 << "请拔卡再进行压力校准";
        QTest::newRow("NTC without card") << "widget_ntcCali" << 0 << "请插入NTC检测卡再进行校准";
        QTest::newRow("LED without card") << "widget_ledCali" << 0 << "请插入检测卡再进行校准";
        QTest::newRow("pump without card") << "widget_pumpCali" << 0 << "请插入检测卡再进行校准";
    }
    void calibrationRefusals()
    {
        QFETCH(QString, button);
        QFETCH(int, card);
        QFETCH(QString, dialog);
        openProduction();
        reshow(0);
        // Taken after the tab is shown, so the comparison below concerns the press alone.
        const QByteArray before = statusFileBytes();
        var()->cardState = card;
        press(tab<ParamCaliWidget>(), qPrintable(button));
        QCOMPARE(m_dialogs->texts(), QStringList{dialog});
        // The page was still enabled when the dialog came up, so the refusal happens before the
        // lock and before the driver is called.
        QCOMPARE(m_enabledAtDialog, QList<bool>{true});
        QVERIFY(m_driverLog.calls.isEmpty());
        QCOMPARE(statusFileBytes(), before);
        QCOMPARE(status(tab<ParamCaliWidget>(), qPrintable(button)), QString("NO"));
    }

    void calibrationRuns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("statusLine");
        QTest::addColumn<QString>("value");
        QTest::newRow("pressure passes") << "widget_pressureCali" << 0 << "" << 0 << "压力校准成功"
                                         << "ch1:1.50;ch2:2.25;\nch3:-3.00;ch4:4.00;ch5:5.00;";
        // After a failure the two steps differ: the pressure step keeps its "in progress" text,
        // while the NTC step below changes to "ended". Neither shows a measured value.
        QTest::newRow("pressure fails") << "widget_pressureCali" << 0 << "压力超出范围" << 0
                                        << "压力校准失败\n压力超出范围"
                                        << "校准中";
        QTest::newRow("NTC passes") << "widget_ntcCali" << 1 << "" << 1 << "NTC校准成功;"
                                    << "-1.3℃";
        QTest::newRow("NTC fails") << "widget_ntcCali" << 1 << "打开工装串口失败" << 1
                                   << "NTC校准失败;\n打开工装串口失败"
                                   << "校准结束";
    }
    void calibrationRuns()
    {
        QFETCH(QString, button);
        QFETCH(int, card);
        QFETCH(QString, err);
        QFETCH(int, byte);
        QFETCH(QString, statusLine);
        QFETCH(QString, value);
        // Sets bytes 0 to 14, the span of result bytes these tests look at, to 7. The value is
        // none of the three results, so a change to a neighbour would be seen.
        setRecord([](ProductionStatus &s) { std::memset(&s, 7, 15); });
        openProduction();
        reshow(0);
        m_cali->err = err;
        // Shown with one decimal and rounded: -1.26 becomes -1.3.
        m_cali->ntc = -1.26f;
        var()->cardState = card;
        auto *cali = tab<ParamCaliWidget>();
        press(cali, qPrintable(button));
        QCOMPARE(m_driverLog.calls.size(), 1);
        // One entry, and it is false: the driver ran once, with the page locked. The next line
        // checks that the lock is released again.
        QCOMPARE(m_driverLog.pageEnabled, QList<bool>{false});
        QVERIFY(production()->isEnabled());
        // The fetched variables have the names of the helper methods and hide them, so this-> is
        // needed to call the helpers.
        QCOMPARE(this->statusLine(cali), statusLine);
        QCOMPARE(this->value(cali, qPrintable(button)), value);
        const QByteArray bytes = statusFileBytes();
        QCOMPARE(bytes.size(), 92);
        QByteArray expected(15, 7);
        expected[byte] = err.isEmpty() ? 1 : 2;
        QCOMPARE(bytes.left(15), expected);
        QCOMPARE(status(cali, qPrintable(button)), QString(err.isEmpty() ? "PASS" : "FAIL"));
    }

    void pumpCalibrationWaitsForTheCardCheck_data()
    {
        QTest::addColumn<QString>("answer"); // "pull": the card goes while the check runs
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QStringList>("dialogs");
        // A card that passes leads to the prompt for the sample and then to the run. A used card
        // shows its error, while a pulled card or a missing answer ends the wait without a dialog.
        QTest::newRow("card passes") << "" << true << QStringList{"请加样,然后点击确定开始泵校准"};
        QTest::newRow("used card") << "E013:卡已使用" << false << QStringList{"E013:卡已使用"};
        QTest::newRow("card pulled") << "pull" << false << QStringList{};
        // The check stopped elsewhere never answers: the wait ends after its limit.
        QTest::newRow("no answer") << "none" << false << QStringList{};
    }
    void pumpCalibrationWaitsForTheCardCheck()
    {
        QFETCH(QString, answer);
        QFETCH(bool, runs);
        QFETCH(QStringList, dialogs);
        openProduction();
        reshow(0);
        auto *cali = tab<ParamCaliWidget>();
        // Each entry holds a pair and a period. For {{10, 20}, 1.234} the value label shows
        // T:10;V:20 and the status line shows ch1:1.23.
        m_cali->pumps = {{{10, 20}, 1.234f}, {{11, 21}, 1.5f}, {{12, 22}, 2.0f}, {{13, 23}, 2.5f}};
        var()->cardState = 1;
        // The timers are started before the press because the press does not return until the wait
        // ends, by an answer, a pulled card or the limit.
        if (answer == "pull")
            QTimer::singleShot(300, [this] { var()->cardState = 0; });
        else if (answer != "none")
            answerCardCheck(cali, answer);
        QElapsedTimer took;
        took.start();
        press(cali, "widget_pumpCali");
        // With no answer and the card still in, only the limit can end the wait, so the press must
        // have lasted at least that long.
        if (answer == "none")
            QVERIFY(took.elapsed() >= ProductionTab::kCardCheckLimitMs);
        QCOMPARE(m_dialogs->texts(), dialogs);
        QCOMPARE(m_driverLog.calls, runs ? QStringList{"pump"} : QStringList{});
        if (runs) {
            QCOMPARE(statusLine(cali), QString("泵周期校准成功;\nch1:1.23;ch2:1.50;ch3:2.00;ch4:2.50;"));
            QCOMPARE(value(cali, "widget_pumpCali"),
                     QString("ch1:T:10;V:20;ch2:T:11;V:21;\nch3:T:12;V:22;ch4:T:13;V:23;"));
            QCOMPARE(int(statusFileBytes().at(3)), 1);
        } else {
            QCOMPARE(statusLine(cali), QString("泵周期校准,卡错误"));
            QCOMPARE(statusFileBytes(), QByteArray(92, 0));
        }
        // A late answer of the same check finds no waiting tab.
        QMetaObject::invokeMethod(cali, "slotCheckCardEnd", Qt::QueuedConnection, Q_ARG(QString, QString()));
        QTest::qWait(100);
        QCOMPARE(m_dialogs->texts(), dialogs);
    }

    void ledCardCodeNamesTheTarget_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("target");
        QTest::newRow("BIZY") << "BIZY20250101" << 1400;
        QTest::newRow("1991") << "19910001" << 2800;
        QTest::newRow("BIZZ") << "BIZZ0001" << 2800;
        // A target of 0 is this test's mark for a refused card. The driver is not called for it
        // and gets no 0.
        QTest::newRow("other card") << "1071BG0612025" << 0;
        QTest::newRow("nothing read") << "" << 0;
    }
    void ledCardCodeNamesTheTarget()
    {
        QFETCH(QString, code);
        QFETCH(int, target);
        openProduction();
        reshow(0);
        cameraShows(code);
        m_cali->leds.clear();
        for (int i = 0; i < 10; ++i)
            m_cali->leds.append({100 + i, 2800 + i});
        var()->cardState = 1;
        QElapsedTimer took;
        took.start();
        auto *cali = tab<ParamCaliWidget>();
        press(cali, "widget_ledCali");
        QVERIFY(production()->isEnabled());
        if (target == 0) {
            QCOMPARE(statusLine(cali), QString("LED校准卡错误"));
            QVERIFY(m_driverLog.calls.isEmpty());
            QCOMPARE(statusFileBytes(), QByteArray(92, 0));
            // The lower bound shows that the tab tries again after an empty read, the upper one
            // that it gives up in the end.
            if (code.isEmpty()) // four empty reads 1000 ms apart
                QVERIFY2(took.elapsed() >= 3500 && took.elapsed() < 9000, qPrintable(QString::number(took.elapsed())));
            return;
        }
        QCOMPARE(m_driverLog.targets, QList<int>{target});
        QCOMPARE(m_driverLog.pageEnabled, QList<bool>{false});
        QCOMPARE(statusLine(cali), QString("LED校准成功;\npd1:2800;pd2:2801;pd3:2802;pd4:2803;pd5:2804;\n"
                                           "pd6:2805;pd7:2806;pd8:2807;pd9:2808;pd10:2809;"));
        QCOMPARE(value(cali, "widget_ledCali"), QString("Led1:100;Led2:101;Led3:102;Led4:103;\nLed5:104;Led6:105;"
                                                        "Led7:106;Led8:107;\nLed9:108;Led10:109;"));
        QCOMPARE(int(statusFileBytes().at(2)), 1);
    }

    // ---- check tab

    void checksNeedTheirCalibration_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("caliByte");
        QTest::addColumn<int>("caliValue");
        QTest::addColumn<QString>("dialog");
        // In the rows about the card the calibration has passed, so the card must be the reason
        // for the refusal. The other rows have the right card state and a calibration byte of 0 or
        // 2: a failed calibration blocks a check as much as a missing one does.
        QTest::newRow("pressure, card in") << "widget_pressureChk" << 1 << 0 << 1 << "请拔卡再进行压力检验";
        QTest::newRow("pressure, not calibrated")
            << "widget_pressureChk" << 0 << 0 << 0 << "请先进行压力校准,再进行检验";
        QTest::newRow("pressure, calibration failed")
            << "widget_pressureChk" << 0 << 0 << 2 << "请先进行压力校准,再进行检验";
        QTest::newRow("high pressure, calibration failed")
            << "widget_hTempPressureChk" << 0 << 0 << 2 << "请先进行压力校准,再进行检验";
        QTest::newRow("NTC, no card") << "widget_ntcChk" << 0 << 1 << 1 << "请插入NTC检测卡再进行检验";
        QTest::newRow("NTC, not calibrated") << "widget_ntcChk" << 1 << 1 << 0 << "请先进行NTC校准,再进行检验";
        QTest::newRow("LED, no card") << "widget_ledChk" << 0 << 2 << 1 << "请插入检测卡再进行检验";
        QTest::newRow("pump, no card") << "widget_pumpChk" << 0 << 3 << 1 << "请插入检测卡再进行检验";
        QTest::newRow("pump, not calibrated") << "widget_pumpChk" << 1 << 3 << 2 << "请先进行周期校准,再进行检验";
    }
    void checksNeedTheirCalibration()
    {
        QFETCH(QString, button);
        QFETCH(int, card);
        QFETCH(int, caliByte);
        QFETCH(int, caliValue);
        QFETCH(QString, dialog);
        // Writes one byte by its position: 0 is the pressure calibration, 1 the NTC, 2 the LED and
        // 3 the pump period. Both pressure checks depend on byte 0.
        setRecord([&](ProductionStatus &s) { reinterpret_cast<quint8 *>(&s)[caliByte] = quint8(caliValue); });
        openProduction();
        reshow(1);
        const QByteArray before = statusFileBytes();
        var()->cardState = card;
        press(tab<ParamCheckWidget>(), qPrintable(button));
        QCOMPARE(m_dialogs->texts(), QStringList{dialog});
        QCOMPARE(m_enabledAtDialog, QList<bool>{true});
        QVERIFY(m_driverLog.calls.isEmpty());
        QCOMPARE(statusFileBytes(), before);
    }

    void pressureCheckStoresHundredths()
    {
        setRecord([](ProductionStatus &s) { s.pressureCali = 1; });
        openProduction();
        reshow(1);
        auto *check = tab<ParamCheckWidget>();
        QCOMPARE(value(check, "widget_pressureChk"),
                 QString("ch1:0.00;ch2:0.00;ch3:0.00;\nch4:0.00;ch5:0.00;temp:0.00℃;"));
        QCOMPARE(value(check, "widget_ntcChk"), QString("0.000℃"));
        // Five channel pressures and then the temperature. The display rounds, so 36.789 shows as
        // 36.79; the record holds whole hundredths cut off towards zero, 3678, and shows 36.78
        // once it is read back.
        m_check->pressures = {-1.234f, 2.5f, 3.0f, 4.0f, 5.0f, 36.789f};
        m_check->err = "压力超出范围";
        press(check, "widget_pressureChk");
        QCOMPARE(m_driverLog.calls, QStringList{"pressureNormal"});
        QCOMPARE(m_driverLog.pageEnabled, QList<bool>{false});
        QCOMPARE(value(check, "widget_pressureChk"),
                 QString("ch1:-1.23;ch2:2.50;ch3:3.00;\nch4:4.00;ch5:5.00;temp:36.79℃;"));
        QCOMPARE(statusLine(check), QString("常温压力检验失败;\n压力超出范围"));
        // A failed check keeps its values too: -123 is 85 ff.
        QCOMPARE(xxdBytes(15, 12), QString("85fffa002c019001f4015e0e"));
        QCOMPARE(int(statusFileBytes().at(4)), 2);
        // The high-temperature check has a block of its own behind this one, and a normal check
        // must leave it at zero.
        QCOMPARE(xxdBytes(27, 12), QString("000000000000000000000000"));
        reshow(1);
        QCOMPARE(value(check, "widget_pressureChk"),
                 QString("ch1:-1.23;ch2:2.50;ch3:3.00;\nch4:4.00;ch5:5.00;temp:36.78℃;"));
        QCOMPARE(status(check, "widget_pressureChk"), QString("FAIL"));

        m_check->err.clear();
        press(check, "widget_hTempPressureChk");
        QCOMPARE(statusLine(check), QString("高温压力检验成功"));
        QCOMPARE(xxdBytes(27, 2), QString("85ff"));
        // Byte 4 keeps the 2 of the failed normal check while byte 5 gets the 1 of the
        // high-temperature check, so the two results do not overwrite each other.
        QCOMPARE(xxdBytes(4, 2), QString("0201"));
    }

    void ntcCheckShowsThenStores()
    {
        setRecord([](ProductionStatus &s) { s.ntcCali = 1; });
        openProduction();
        reshow(1);
        auto *check = tab<ParamCheckWidget>();
        m_check->ntc = 37.456f;
        var()->cardState = 1;
        press(check, "widget_ntcChk");
        QCOMPARE(value(check, "widget_ntcChk"), QString("37.456℃"));
        QCOMPARE(statusLine(check), QString("NTC校准成功;"));
        // 37.456 is cut to 3745, which is 0ea1 and stored low byte first. The third decimal is
        // lost, so the label reads 37.456 after the check and 37.450 after the tab is shown again.
        QCOMPARE(xxdBytes(39, 2), QString("a10e")); // 3745
        reshow(1);
        QCOMPARE(value(check, "widget_ntcChk"), QString("37.450℃"));
        QCOMPARE(status(check, "widget_ntcChk"), QString("PASS"));

        // A failed check leaves the stored temperature.
        m_check->err = "检测偏差过大";
        m_check->ntc = 12.0f;
        // Differs from the pressure check, which keeps the values of a failure. Here only the
        // result byte changes to 2, and the 3745 of the earlier pass stays.
        press(check, "widget_ntcChk");
        QCOMPARE(value(check, "widget_ntcChk"), QString("检验结束"));
        QCOMPARE(xxdBytes(39, 2), QString("a10e"));
        QCOMPARE(int(statusFileBytes().at(6)), 2);
    }

    void ledCheckScansBeforeItLooksAtTheCalibration()
    {
        openProduction();
        reshow(1);
        // init() has left the LED calibration at 0, so this check is going to be refused. The card
        // gets a readable code so that the log can show the scan came first.
        cameraShows("BIZY0001");
        var()->cardState = 1;
        press(tab<ParamCheckWidget>(), "widget_ledChk");
        QVERIFY(m_log->contains("Led card code:BIZY0001"));
        QCOMPARE(m_dialogs->texts(), QStringList{"请先进行LED校准,再进行检验"});
        // The other refusals for a missing calibration come while the page is enabled. This one
        // follows the scan, for which the page is already locked.
        QCOMPARE(m_enabledAtDialog, QList<bool>{false});
        QVERIFY(m_driverLog.calls.isEmpty());
    }

    void pumpCheckStoresPeriods()
    {
        setRecord([](ProductionStatus &s) { s.pumpPeriodCali = 1; });
        openProduction();
        reshow(1);
        auto *check = tab<ParamCheckWidget>();
        m_check->pumps = {{{1, 2}, 1.25f}, {{1, 2}, 1.5f}, {{1, 2}, 2.0f}, {{1, 2}, 2.75f}};
        var()->cardState = 1;
        answerCardCheck(check, QString());
        press(check, "widget_pumpChk");
        QCOMPARE(m_dialogs->texts(), QStringList{"请加样,然后点击确定开始泵检验"});
        QCOMPARE(value(check, "widget_pumpChk"), QString("ch1:1.25;ch2:1.50;ch3:2.00;ch4:2.75;"));
        // Periods are kept in hundredths as 16-bit numbers, low byte first: 1.25 is 125 or 7d 00,
        // 1.5 is 96 00, 2.0 is c8 00, and 2.75 is 275, which is 0113 and appears as 13 01.
        QCOMPARE(xxdBytes(73, 8), QString("7d009600c8001301"));
        QCOMPARE(int(statusFileBytes().at(8)), 1);
    }

    // ---- aging tab

    void agingRefusesInvalidHours_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("hours");
        // Whole hours from 1 upwards are wanted. Fractions are refused, not rounded, so "1.5" must
        // not start a run of one hour.
        for (const char *hours : {"0", "-1", "abc", "0.5", "1.5", ""}) {
            QTest::newRow(qPrintable(QString("normal, '%1'").arg(hours))) << false << hours;
            QTest::newRow(qPrintable(QString("high, '%1'").arg(hours))) << true << hours;
        }
    }
    void agingRefusesInvalidHours()
    {
        QFETCH(bool, high);
        QFETCH(QString, hours);
        openProduction();
        reshow(4);
        auto *aging = tab<AgingWidget>();
        bool ran = false;
        aging->replaceAgingRun([&ran](AgingType, int) {
            ran = true;
            return QString();
        });
        aging->findChild<QLineEdit *>(high ? "lineEdit_high" : "lineEdit_normal")->setText(hours);
        var()->cardState = 1;
        // Only the normal run waits for the card check, so only that one needs an answer. The
        // high-temperature run looks for a card and goes on.
        if (!high)
            answerCardCheck(aging, QString());
        press(aging, high ? "widget_high_aging" : "widget_normal_aging");
        const QString invalid = high ? "高温老化时间设置有误" : "常温老化时间设置有误";
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->texts().contains(invalid), true, 5000);
        QTRY_VERIFY(production()->isEnabled());
        QCOMPARE(m_enabledAtDialog.last(), false);
        QVERIFY(!ran);
        QCOMPARE(statusFileBytes(), QByteArray(92, 0));
        // The line edits keep their text between tests, and agingRuns() counts on 8 and 1 hours,
        // so both go back to those values.
        aging->findChild<QLineEdit *>(high ? "lineEdit_high" : "lineEdit_normal")->setText(high ? "8" : "1");
    }

    void agingRuns_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("countdown");
        // The countdown starts at the hours in seconds: 1 hour is 3600 and 8 hours are 28800.
        QTest::newRow("normal passes") << false << "" << 3600;
        QTest::newRow("high passes") << true << "" << 28800;
        QTest::newRow("normal pulled") << false << "中途拔卡" << 3600;
    }
    void agingRuns()
    {
        QFETCH(bool, high);
        QFETCH(QString, error);
        QFETCH(int, countdown);
        setRecord([](ProductionStatus &s) { std::memset(&s, 2, 15); });
        openProduction();
        reshow(4);
        auto *aging = tab<AgingWidget>();
        LedFrame *lamp = LedThreadCtrl::getInstance()->ledFrame();
        // Gives the lamp a known state before the run. The spy is created after it, so the first
        // frame it sees belongs to the run, and the last one must bring this fault lamp back.
        lamp->setHorseLEDColor(LedFrame::LampFault);
        QTest::qWait(50);
        var()->devState = 3;
        QSignalSpy frames(lamp, &LedFrame::sendDataSig);
        QStringList texts;
        std::atomic<int> stateDuring{0};
        // Written by the run on its pool thread.
        std::atomic<int> runs{0}, hoursGiven{-1}, typeGiven{-1};
        aging->replaceAgingRun([&](AgingType type, int hours) {
            hoursGiven = hours;
            typeGiven = type;
            ++runs;
            // Keeps the run going long enough for the tab to show its countdown. The device state
            // is read after the pause, when the tab has set the 2 that marks the run.
            QThread::msleep(300);
            stateDuring = var()->devState.load();
            return error;
        });
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            // Looks at the status line every millisecond and keeps each new text. The countdown is
            // soon replaced by the final text, and a single look at the end would miss it.
            const QString t = statusLine(aging);
            if (texts.isEmpty() || texts.last() != t)
                texts.append(t);
        });
        aging->findChild<QLabel *>("label_status")->setText("准备");
        watch.start(1);
        var()->cardState = 1;
        if (!high)
            answerCardCheck(aging, QString());
        press(aging, high ? "widget_high_aging" : "widget_normal_aging");
        QTRY_COMPARE_WITH_TIMEOUT(runs.load(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(statusLine(aging), QString("老化完成"), 10000);
        watch.stop();
        QVERIFY(production()->isEnabled());
        QCOMPARE(hoursGiven.load(), high ? 8 : 1);
        QCOMPARE(typeGiven.load(), int(high ? HighTempAging : NormalTempAging));
        QCOMPARE(stateDuring.load(), 2);
        const QString name = high ? "高温老化" : "常温老化";
        QVERIFY2(texts.contains(QString("%1中,剩余时间 %2 秒").arg(name).arg(countdown)), qPrintable(texts.join('|')));
        // The sample prompt belongs to the normal run; the high-temperature run starts without a
        // dialog.
        QCOMPARE(m_dialogs->texts(), high ? QStringList{} : QStringList{"请加样,然后点击确定开始老化"});
        // The busy lamp during the run, then the lamp of before; the state of before.
        QTRY_VERIFY(frames.count() >= 2);
        // The first frame carries lamp code 3 for the run and the last one code 4, the fault lamp
        // set above. Earlier and later frames must fit this pair, so the lamp has to be restored
        // after the busy lamp was sent, not before.
        QCOMPARE(frames.at(0).at(0).toByteArray(),
                 LedFrame::pack(LedFrame::LedCmdStatus, QByteArray("\xff", 1) + char(LedFrame::lampCode(3))));
        QCOMPARE(frames.last().at(0).toByteArray(),
                 LedFrame::pack(LedFrame::LedCmdStatus, QByteArray("\xff", 1) + char(LedFrame::lampCode(4))));
        QCOMPARE(var()->devState.load(), 3);
        // Only its own byte changes.
        QByteArray expected(15, 2);
        // Byte 13 belongs to the normal run and byte 14 to the high-temperature one; a pass writes
        // 1, an error 2.
        expected[high ? 14 : 13] = error.isEmpty() ? 1 : 2;
        QCOMPARE(statusFileBytes().left(15), expected);
        QCOMPARE(value(aging, high ? "widget_high_aging" : "widget_normal_aging"),
                 error.isEmpty() ? name + "成功;" : name + "失败;" + error);
        var()->devState = 1;
    }

    void agingNeedsACard_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("statusLine");
        // With no card the status line keeps the text set by the test, so the refusal comes before
        // the tab reports any progress.
        QTest::newRow("high, no card") << true << "none" << QStringList{"请插入检测卡再进行高温老化"} << "准备";
        QTest::newRow("normal, no card") << false << "none" << QStringList{"请插入检测卡再进行常温老化"} << "准备";
        QTest::newRow("normal, check fails")
            << false << "E018:反射率异常" << QStringList{"E018:反射率异常"} << "常温老化,卡错误";
        // The check passes and the prompt is shown; the card disappears during that prompt. The
        // tab must look at the slot once more after the OK, report the pulled card and not start
        // the run.
        QTest::newRow("normal, card pulled after the check")
            << false << "pull" << QStringList{"请加样,然后点击确定开始老化", "E015:中途拔卡"} << "常温老化中,请稍候...";
    }
    void agingNeedsACard()
    {
        QFETCH(bool, high);
        QFETCH(QString, answer);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, statusLine);
        openProduction();
        reshow(4);
        auto *aging = tab<AgingWidget>();
        aging->findChild<QLabel *>("label_status")->setText("准备");
        bool ran = false;
        aging->replaceAgingRun([&ran](AgingType, int) {
            ran = true;
            return QString();
        });
        // In the "pull" row the card is in at first and the check is answered with a pass. The
        // flag set next makes the dialog handler empty the slot at the prompt.
        var()->cardState = answer == "none" ? 0 : 1;
        m_pullAtSamplePrompt = answer == "pull";
        if (answer != "none")
            answerCardCheck(aging, answer == "pull" ? QString() : answer);
        press(aging, high ? "widget_high_aging" : "widget_normal_aging");
        // Waits for the complete list because a dialog may come after the press has returned. Once
        // the page is enabled again the tab has finished, and the checks below that nothing ran
        // and nothing was stored are meaningful.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->texts(), dialogs, 5000);
        QTRY_VERIFY(production()->isEnabled());
        QCOMPARE(this->statusLine(aging), statusLine);
        QVERIFY(!ran);
        QCOMPARE(statusFileBytes(), QByteArray(92, 0));
    }
};

MV410_TEST_MAIN(TestProductionPage)
#include "tst_productionpage.moc"
