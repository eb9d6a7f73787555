// The production road through the main window with the board simulator: from the settings
// menu and the access-code page to the production page, a pressure calibration on the
// calibration tab against the simulated board, the record file and the board's new values on
// the tab; a picture of every tab for a reviewer.

#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "ElecTestUtil.h"
#include "PageHost.h"
#include "ProductionFixture.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Widget/MV410.h"
#include "Widget/Setting/Production/ParamCaliWidget.h"
#include "log/log.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Both test slots share one simulator, one window and one dialog watcher, and Qt Test runs them in
// declaration order. The calibration slot leaves the window on page 54 and the picture slot starts
// from there, so the second cannot be run alone.
class TestProductionSim : public QObject
{
    Q_OBJECT

    BoardSim m_sim;
    MV410 *m_window = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    // Looked up afresh on each call, so it needs m_window to exist; a page 54 of another type
    // would give null, which tabs() does not check.
    ProductionMain *production() const { return qobject_cast<ProductionMain *>(m_window->page(54)); }
    QTabWidget *tabs() const { return production()->findChild<QTabWidget *>("tabWidget"); }
    // Object names such as label_status occur more than once on the tab, so the search is narrowed
    // to the step's widget first. Both names must exist, as neither result is checked.
    QString text(QWidget *in, const char *step, const char *label) const
    {
        return in->findChild<QWidget *>(step)->findChild<QLabel *>(label)->text();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(m_sim.start(), qPrintable(m_sim.error()));
        QVERIFY(m_sim.ok("bootdelay 50"));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // Waits up to 30 seconds with the event loop running, so the window is built only once the
        // board link reports that its start-up is over.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        // Tear-down reverses the set-up: the window goes before the thread, and the thread before
        // the simulator it talks to. Deleting a pointer that is still null does nothing.
        delete m_dialogs;
        delete m_window;
        ElecThreadCtrl::getInstance()->stopThread();
        m_sim.stop();
        spdlog_deinit();
    }

    void pressureCalibrationRoad()
    {
        QVERIFY(m_sim.ok("fail off"));
        // Fractional readings tell a raw value from a calibrated one: 10.4 and -5.2 must end as 10
        // and -5.
        QVERIFY(m_sim.ok("pressure 10.4 -5.2 0 0 0"));
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::AdvancedMaintenancePasswordWidgetPage));
        // What the access-code page does on the production code.
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(54, QVariant());
        QCOMPARE(m_window->getStackCurWidget(), 54);
        QCOMPARE(tabs()->currentIndex(), 0);

        auto *cali = production()->findChild<ParamCaliWidget *>();
        QCOMPARE(text(cali, "widget_pressureCali", "label_status"), QString("NO"));
        QTest::mouseClick(cali->findChild<QWidget *>("widget_pressureCali")->findChild<QPushButton *>("pushButton"),
                          Qt::LeftButton);
        // No wait follows the click, so the calibration has to finish inside it. This search
        // starts at the whole tab and expects the overall message; the next starts at the step and
        // expects its own result.
        QCOMPARE(cali->findChild<QLabel *>("label_status")->text(), QString("压力校准成功"));
        QCOMPARE(text(cali, "widget_pressureCali", "label_status"), QString("PASS"));
        QVERIFY(production()->isEnabled());
        QCOMPARE(xxdBytes(0, 1), QString("01"));
        QCOMPARE(statusFileBytes().size(), 92);
        QVERIFY(m_sim.say("pressure").contains("cali=10,-5,0,0,0"));
        // Shown again, the tab shows what the board now holds.
        tabs()->setCurrentIndex(1);
        // Selecting the current tab again changes nothing, hence the detour through tab 1.
        tabs()->setCurrentIndex(0);
        QCOMPARE(text(cali, "widget_pressureCali", "label_value"),
                 QString("ch1:10.00;ch2:-5.00;\nch3:0.00;ch4:0.00;ch5:0.00;"));
        QVERIFY(m_dialogs->seen.isEmpty());
    }

    void pictureOfEveryTab()
    {
        QCOMPARE(m_window->getStackCurWidget(), 54);
        for (int i = 0; i < tabs()->count(); ++i) {
            tabs()->setCurrentIndex(i);
            // Lets pending layout and paint events run before the picture is taken.
            QTest::qWait(50);
            QVERIFY(!saveScreenshot(QString("production-tab-%1").arg(i), Screen::picture(m_window)).isEmpty());
        }
        tabs()->setCurrentIndex(0);
    }
};

MV410_TEST_MAIN(TestProductionSim)
#include "tst_productionsim.moc"
