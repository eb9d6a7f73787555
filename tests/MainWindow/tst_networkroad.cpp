#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Setting/WifiPanel.h"
#include "Widget/Setting/WirelessNetworkWidget.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// The network pages reached through the main window, with the simulated Wi-Fi networks.
class TestNetworkRoad : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;

private slots:
    void initTestCase()
    {
        QProcess stage;
        stage.start(QStringLiteral("bash"), {qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/wifi/stage-wifi",
                                             TestSandbox::current()->root()});
        QVERIFY(stage.waitForFinished(30000) && stage.exitCode() == 0);
        {
            QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
            ini.setValue("WIFI/wifi_sw", true);
        }
        m_log = new LogLines;
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        delete m_window;
        delete m_log;
    }

    void settingsMenuOpensTheWirelessPageWithTheNetworks()
    {
        mainwindow::radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(m_window->getStackCurWidget(), 4);
        m_window->page(4)->findChild<QPushButton *>(QStringLiteral("pushButton_networkSetting"))->click();
        QCOMPARE(m_window->getStackCurWidget(), 15);
        auto *list = m_window->page(15)->findChild<QListWidget *>(QStringLiteral("listWidget_wifi"));
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 30000);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Home")));
        saveScreenshot(QStringLiteral("mainwindow-wireless"), Screen::picture(m_window));

        m_window->page(15)->findChild<QPushButton *>(QStringLiteral("pushButton_wired"))->click();
        QCOMPARE(m_window->getStackCurWidget(), 14);
        saveScreenshot(QStringLiteral("mainwindow-wired"), Screen::picture(m_window));
        m_window->slotSwithPage(57);
        QCOMPARE(m_window->getStackCurWidget(), 57);
        saveScreenshot(QStringLiteral("mainwindow-wificonfig"), Screen::picture(m_window));
        DialogSingleton::getInstance()->hideDlg();
    }
};

MV410_TEST_MAIN(TestNetworkRoad)
#include "tst_networkroad.moc"
