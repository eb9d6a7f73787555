/*
 * Drives the real main window against simulated Wi-Fi networks and checks which page its menu and
 * buttons lead to, saving a picture of the network pages on the way. The set-up stages the
 * networks and stores the Wi-Fi switch as on before it builds the one window that both tests
 * share. The second test compares the wireless page's panel with a second panel styled as the
 * wizard, covering button corners, list frames, fonts and text colours.
 */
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
#include "Widget/WidgetStyle.h"
#include "WifiScreen.h"

#include <QListWidget>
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
        QVERIFY(wifiscreen::stageNetworks());
        {
            // The inner scope destroys the QSettings, which writes its pending changes, so the
            // setting is in the file before the window is built.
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
    // Qt Test calls this even when initTestCase fails part way; the members then may still be
    // null, and deleting null does nothing.
    void cleanupTestCase()
    {
        delete m_window;
        delete m_log;
    }

    void settingsMenuOpensTheWirelessPageWithTheNetworks()
    {
        // click() runs directly connected slots before it returns, so the page number is compared
        // at once, without waiting.
        mainwindow::radio(m_window, "radioButton_Setting")->click();
        QCOMPARE(m_window->getStackCurWidget(), 4);
        m_window->page(4)->findChild<QPushButton *>(QStringLiteral("pushButton_networkSetting"))->click();
        QCOMPARE(m_window->getStackCurWidget(), 15);
        auto *list = m_window->page(15)->findChild<QListWidget *>(QStringLiteral("listWidget_wifi"));
        // The networks arrive later, hence the wait of up to 30 s. A time-out leaves the test
        // here, so item(0) is not read from an empty list.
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

    // The Wi-Fi panel of the wireless page looks as the same panel in the first-start wizard: the
    // main window's ground for its pages takes neither its buttons' faces nor its lists' frames.
    void wirelessPanelLooksAsInTheWizard()
    {
        m_window->slotSwithPage(15);
        auto *onPage = m_window->page(15)->findChild<WifiPanel *>();
        // A plain widget takes the wizard's object name and style sheet, so the panel is styled
        // without running the wizard's steps.
        QWidget wizard;
        wizard.setObjectName(QStringLiteral("StartMainWidget"));
        WidgetStyle::setFamilyStyleSheet(&wizard, QStringLiteral("StartMainWidget"));
        auto *inWizard = new WifiPanel(&wizard);
        // No layout sizes this panel, so it gets the page panel's size by hand.
        inWizard->resize(onPage->size());
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // What a button paints of itself (its face and frame, not the ground beneath), at its top
        // left corner; a list's frame.
        const auto corner = [](QWidget *w) {
            QImage image(w->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // Without DrawWindowBackground, pixels the button leaves unpainted stay transparent
            // and the two grounds cannot cause a difference.
            w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image.copy(0, 0, 12, 12);
        };
        for (const char *name : {"pushButton_forget", "pushButton_connect", "pushButton_cancel"})
            QVERIFY2(corner(onPage->findChild<QWidget *>(QLatin1String(name))) ==
                         corner(inWizard->findChild<QWidget *>(QLatin1String(name))),
                     name);
        for (const char *name : {"listWidget_wifi", "listWidget_saved"}) {
            auto *mine = onPage->findChild<QListWidget *>(QLatin1String(name));
            // Checked first because two lists that had both lost their frames would compare equal
            // at 0.
            QVERIFY2(mine->frameWidth() > 0, name);
            QCOMPARE(mine->frameWidth(), inWizard->findChild<QListWidget *>(QLatin1String(name))->frameWidth());
        }
        for (const char *name : {"label_listTitle", "label_savedTitle", "pushButton_forget"}) {
            auto *mine = onPage->findChild<QWidget *>(QLatin1String(name));
            auto *theirs = inWizard->findChild<QWidget *>(QLatin1String(name));
            QCOMPARE(mine->font().pixelSize(), theirs->font().pixelSize());
            QCOMPARE(mine->palette().color(QPalette::WindowText), theirs->palette().color(QPalette::WindowText));
        }
    }
};

MV410_TEST_MAIN(TestNetworkRoad)
#include "tst_networkroad.moc"
