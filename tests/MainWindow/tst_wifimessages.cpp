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

// What the wireless page tells a person who joins a Wi-Fi network, in the language of the
// screen: only a key the network refused, with no connection by the end of the attempt, is a
// wrong password; a network that never answers, a supplicant that ends and a DHCP without an
// address are "could not connect"; a handshake that lost a frame on a weak link, joined on the
// retry, is a connection. Reached through the main window by touch, the password typed on the
// keyboard of that language, against the simulated networks (sim/wifi). One language a case: a
// network that never answers takes the attempt's whole two minutes.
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
        QTest::addColumn<QString>("connected");
        QTest::newRow("EN") << int(EN) << "Connecting to Home ..."
                            << "Wrong password, could not connect to Home"
                            << "Could not connect to Home"
                            << "Connected to Home";
        QTest::newRow("DE") << int(DE) << "Verbindung mit Home ..."
                            << "Falsches Passwort, Verbindung mit Home fehlgeschlagen"
                            << "Verbindung mit Home nicht möglich"
                            << "Verbunden mit Home";
    }
    void joinOutcomes()
    {
        QFETCH(int, language);
        QFETCH(QString, connecting);
        QFETCH(QString, wrongPassword);
        QFETCH(QString, cannotConnect);
        QFETCH(QString, connected);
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
            QString colour;
        };
        const QString red = QStringLiteral("#BE3731");
        const QList<Attempt> attempts{
            // A key the network refuses at the 4-way handshake.
            {"normal", "wrongpass1", "wrong", wrongPassword, "INCORRECT", red},
            // The network refuses every key, the right one too.
            {"wrongkey", "secret12", "wrong", wrongPassword, "INCORRECT", red},
            // The supplicant ends at once: no answer about the key at all.
            {"exit", "secret12", "exit", cannotConnect, "OTHRE", red},
            // Joined, but the DHCP client gets no address.
            {"nodhcp", "secret12", "yes", cannotConnect, "OTHRE", red},
            // The network never answers: two minutes of "connecting", then no wrong password.
            {"silent", "secret12", "silent", cannotConnect, "OTHRE", red},
            // A weak link: the first handshake loses a frame and reads as a refused key, the
            // retry joins.
            {"lostframe", "secret12", "lost-yes", connected, QString(), QStringLiteral("#2BA471")},
        };
        auto *saved = wifi->findChild<QListWidget *>(QStringLiteral("listWidget_saved"));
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
            QCOMPARE(wifiscreen::statusColour(wifi), attempt.colour);
            saveScreenshot(QStringLiteral("wifi-%1-%2").arg(name, QString::fromLatin1(attempt.mode)),
                           Screen::picture(m_window));
            // Only a join is remembered.
            QCOMPARE(saved->count(), attempt.result.isEmpty() ? 1 : 0);
        }
        QCOMPARE(saved->item(0)->text(), QStringLiteral("Home"));
        // The joined network leads the list with its saved mark.
        auto *list = wifi->findChild<QListWidget *>(QStringLiteral("listWidget_wifi"));
        const QString savedMark = QCoreApplication::translate("QObject", "(已保存)");
        QTRY_VERIFY_WITH_TIMEOUT(list->count() > 0 && list->item(0)->text().startsWith("Home" + savedMark), 30000);
        QCOMPARE(finished.last().at(0).value<WifiInfo>().isConnected, true);
    }
};

MV410_TEST_MAIN(TestWifiMessages)
#include "tst_wifimessages.moc"
