#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Keyboard/GlobalKeyboard.h"
#include "MainWindowFixture.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Setting/WifiPanel.h"
#include "WifiScreen.h"

#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// What the wireless page tells a person whose Wi-Fi join fails, in the language of the screen:
// only a key the network refused is a wrong password; a network that never answers, a supplicant
// that ends and a DHCP without an address are "could not connect". Reached through the main
// window by touch, the password typed on the keyboard of that language, against the simulated
// networks (sim/wifi). One language a case: a network that never answers takes the attempt's
// whole two minutes.
class TestWifiMessages : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;

    WifiPanel *panel() const { return m_window->page(BaseWidget::WirelessNetworkWidgetPage)->findChild<WifiPanel *>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(wifiscreen::stageNetworks());
        {
            QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
            ini.setValue("WIFI/wifi_sw", true);
        }
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
    }
    void cleanupTestCase()
    {
        WirelessNetworkSingleton::getInstance()->wifiThread.stopScan();
        delete m_window;
    }

    void joinOutcomes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("connecting");
        QTest::addColumn<QString>("wrongPassword");
        QTest::addColumn<QString>("cannotConnect");
        QTest::newRow("EN") << int(EN) << "Connecting to Home ..."
                            << "Wrong password, could not connect to Home"
                            << "Could not connect to Home";
        QTest::newRow("DE") << int(DE) << "Verbindung mit Home ..."
                            << "Falsches Passwort, Verbindung mit Home fehlgeschlagen"
                            << "Verbindung mit Home nicht möglich";
    }
    void joinOutcomes()
    {
        QFETCH(int, language);
        QFETCH(QString, connecting);
        QFETCH(QString, wrongPassword);
        QFETCH(QString, cannotConnect);
        const QString name = QTest::currentDataTag();
        MultiLanguage::getInstance()->init(LanguageType(language));
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Setting")));
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::SettingWidgetPage));
        QVERIFY(Screen::tap(m_window->page(BaseWidget::SettingWidgetPage)
                                ->findChild<QPushButton *>(QStringLiteral("pushButton_networkSetting"))));
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::WirelessNetworkWidgetPage));
        WifiPanel *wifi = panel();
        QVERIFY(wifi->isSwitchOn());
        QSignalSpy finished(WirelessNetworkSingleton::getInstance(), &WirelessNetworkSingleton::sigFinishConnect);

        struct Attempt
        {
            QByteArray mode;
            QString password;
            QString outcome; // the peer's record
            QString shown;
            QString result; // connectResult
        };
        const QList<Attempt> attempts{
            // A key the network refuses at the 4-way handshake.
            {"normal", "wrongpass1", "wrong", wrongPassword, "INCORRECT"},
            // The network refuses every key, the right one too.
            {"wrongkey", "secret12", "wrong", wrongPassword, "INCORRECT"},
            // The supplicant ends at once: no answer about the key at all.
            {"exit", "secret12", "exit", cannotConnect, "OTHRE"},
            // Joined, but the DHCP client gets no address.
            {"nodhcp", "secret12", "yes", cannotConnect, "OTHRE"},
            // The network never answers: two minutes of "connecting", then no wrong password.
            {"silent", "secret12", "silent", cannotConnect, "OTHRE"},
        };
        // What the status says while an attempt is under way (the forget button is off then).
        QStringList whileBusy;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            const QString text = wifiscreen::statusOf(wifi);
            if (!wifi->findChild<QPushButton *>(QStringLiteral("pushButton_forget"))->isEnabled() &&
                !whileBusy.contains(text))
                whileBusy << text;
        });
        watch.start(200);
        for (const Attempt &attempt : attempts) {
            wifiscreen::setMode(attempt.mode);
            const int before = finished.count();
            whileBusy.clear();
            wifiscreen::join(wifi, "Home", attempt.password, QString(), 180000);
            QCOMPARE(whileBusy, QStringList{connecting});
            QCOMPARE(finished.count(), before + 1);
            QCOMPARE(finished.last().at(0).value<WifiInfo>().connectResult, attempt.result);
            QCOMPARE(wifiscreen::attempts().last(), "attempt Home " + attempt.outcome);
            QCOMPARE(wifiscreen::statusOf(wifi), attempt.shown);
            QCOMPARE(wifiscreen::statusColour(wifi), QStringLiteral("#BE3731"));
            saveScreenshot(QStringLiteral("wifi-%1-%2").arg(name, QString::fromLatin1(attempt.mode)),
                           Screen::picture(m_window));
        }
        // Nothing was joined, so nothing is remembered.
        QCOMPARE(wifi->findChild<QListWidget *>(QStringLiteral("listWidget_saved"))->count(), 0);
    }
};

MV410_TEST_MAIN(TestWifiMessages)
#include "tst_wifimessages.moc"
