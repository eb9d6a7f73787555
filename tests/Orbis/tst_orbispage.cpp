// Page 16 through the main window with the simulated hub running: the link starts when the
// window is built, the page shows its state and the hub's address, takes a manual address,
// and the link ends with the window.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "HubSim.h"
#include "Keyboard/GlobalKeyboard.h"
#include "OkMessages.h"
#include "OnScreenKeys.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "OrbisLog.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/IpWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString ini(const QString &key)
{
    QSettings settings(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
    return settings.value(key).toString();
}

int hubEvents(const HubSim &hub, const QString &text)
{
    return hub.count(QStringLiteral("event"), text);
}

} // namespace

class TestOrbisPage : public QObject
{
    Q_OBJECT

private:
    HubSim hub;
    MV410 *window = nullptr;
    QSignalSpy *connected = nullptr;

    QWidget *page() const { return window->findChild<QWidget *>(QStringLiteral("OrbisSettingWidget")); }
    template <typename T> T *child(const char *name) const { return page()->findChild<T *>(QLatin1String(name)); }
    QString state() const { return child<QLabel>("label_state")->text(); }
    QString address() const { return child<QLabel>("label_address")->text(); }
    IpWidget *entry() const { return child<IpWidget>("widget_ip"); }
    // Types the address and the port on the on-screen keyboard, packs it away and taps Save.
    QString typeAndSave(const QString &ip, const QString &port) const
    {
        QString why = OnScreenKeys::typeAddress(entry(), ip);
        if (why.isEmpty())
            why = OnScreenKeys::type(child<QLineEdit>("lineEdit_port"), port);
        if (why.isEmpty() && !OnScreenKeys::packUp())
            why = QStringLiteral("the keyboard stays");
        if (why.isEmpty() && !Screen::tap(child<QPushButton>("pushButton_save")))
            why = QStringLiteral("the save button is not on the screen");
        return why;
    }

    // The message the shared OK dialog shows, read and answered with a tap on its OK; empty when
    // none shows.
    static QString savedMessage()
    {
        QStringList messages;
        OkMessages::answer(messages);
        return messages.value(0);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        QVERIFY(HubSim::stageAnnouncePort() > 0);
        QVERIFY2(hub.start({"--announce", "30", "--interval", "1", "--tcp-cycle", "1", "--keep-time", "3"}),
                 qPrintable(hub.error()));
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"MV4102023001"}, INIT_INI_PATH);
        // A stored hub name, which the address entry cannot show.
        Config::writeIniPara("Orbis", {"LoginText", "ServerIP"}, {"ABCDEFGHIJ0123456789", "hub.local"}, INIT_INI_PATH);
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        connected = new QSignalSpy(OrbisThreadCtrl::getInstance(), &OrbisThreadCtrl::sigTcpConnected);
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        window = new MV410;
        window->move(0, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase()
    {
        delete window;
        delete connected;
        hub.stop();
        spdlog_deinit();
    }
    void cleanup() { DialogSingleton::getInstance()->hideDlg(); }

    void discoveredAddressShows()
    {
        QVERIFY(OrbisThreadCtrl::getInstance()->m_thread.isRunning());
        window->slotSwithPage(4);
        QPushButton *tile = window->findChild<QPushButton *>(QStringLiteral("pushButton_OrbisSetting"));
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_COMPARE(window->getStackCurWidget(), 16);
        QVERIFY(child<QRadioButton>("radioButton_auto")->isChecked());
        QVERIFY(!entry()->isEnabled());
        QVERIFY(!child<QLineEdit>("lineEdit_port")->isEnabled());
        QCOMPARE(entry()->getIp(), QString("..."));

        QTRY_COMPARE_WITH_TIMEOUT(address(), QStringLiteral("127.0.0.1:%1").arg(hub.tcpPort()), 13000);
        QCOMPARE(state(), QString::fromUtf8("已连接"));
        QCOMPARE(connected->count(), 1);
        QCOMPARE(hubEvents(hub, "connected"), 1);
        // The login carries the serial and the login text of the configuration.
        QTRY_VERIFY(!hub.received(0x01).isEmpty());
        const QByteArray login = QByteArray::fromHex(hub.received(0x01).first().value("payload").toString().toLatin1());
        QCOMPARE(login.mid(3, 12), QByteArray("MV4102023001"));
        QCOMPARE(login.mid(15, 8), QDate::currentDate().toString("yyyyMMdd").toLatin1());
        QCOMPARE(login.mid(23), QByteArray("ABCDEFGHIJ0123456789"));
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() >= 2, 4000);
        saveScreenshot(QStringLiteral("orbissetting-connected"), window->grab().toImage());
    }

    // Saved in the automatic mode with the address untouched, the stored hub name stays as it
    // was: the entry, empty, does not stand for an empty setting.
    void autoModeKeepsTheStoredName()
    {
        QVERIFY(child<QRadioButton>("radioButton_auto")->isChecked());
        QCOMPARE(entry()->getIp(), QString("..."));
        const int from = orbisLog().size();
        QVERIFY(Screen::tap(child<QPushButton>("pushButton_save")));
        QVERIFY2(orbisLog().mid(from).contains("] Orbis reset tcp info type:1 ip:hub.local port:"),
                 qPrintable(orbisLog().mid(from)));
        QCOMPARE(ini("Orbis/bIsAuto"), QStringLiteral("true"));
        QCOMPARE(ini("Orbis/ServerIP"), QStringLiteral("hub.local"));
        // Save is confirmed, as on the LIS and cloud pages.
        QCOMPARE(savedMessage(), QString::fromUtf8("保存成功"));
        // The link, reset, comes back through the hub's announcement.
        QTRY_COMPARE_WITH_TIMEOUT(state(), QString::fromUtf8("已连接"), 13000);
    }

    void manualAddressIsChecked_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no address") << ""
                                    << "9000" << false;
        QTest::newRow("three parts") << "127.0.1"
                                     << "9000" << false;
        QTest::newRow("part above 255") << "127.0.0.256"
                                        << "9000" << false;
        QTest::newRow("no port") << "127.0.0.1"
                                 << "" << false;
        QTest::newRow("port 0") << "127.0.0.1"
                                << "0" << false;
    }
    void manualAddressIsChecked()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(bool, taken);
        const int from = orbisLog().size();
        QVERIFY(Screen::tap(child<QRadioButton>("radioButton_manual")));
        QVERIFY(entry()->isEnabled());
        QCOMPARE(typeAndSave(ip, port), QString());
        QCOMPARE(orbisLog().mid(from).contains("OrbisThreadCtrl resetTcpInfo"), taken);
        QCOMPARE(DialogSingleton::getInstance()->isOtherDlgShow(), !taken);
        QCOMPARE(ini("Orbis/bIsAuto"), QStringLiteral("true"));
        QCOMPARE(ini("Orbis/ServerIP"), QStringLiteral("hub.local"));
        DialogSingleton::getInstance()->hideDlg();
        QVERIFY(Screen::tap(child<QRadioButton>("radioButton_auto")));
        QVERIFY(!entry()->isEnabled());
    }

    // A manual address: written to [Orbis], the link dropped at once and made to that address
    // on a later tick.
    void manualAddressIsUsed()
    {
        const int closedBefore = hubEvents(hub, "closed");
        const int connectsBefore = connected->count();
        QVERIFY(Screen::tap(child<QRadioButton>("radioButton_manual")));
        QVERIFY(entry()->isEnabled());
        QVERIFY(child<QLineEdit>("lineEdit_port")->isEnabled());
        QCOMPARE(typeAndSave(QStringLiteral("127.0.0.1"), QString::number(hub.tcpPort())), QString());
        QCOMPARE(ini("Orbis/bIsAuto"), QStringLiteral("false"));
        QCOMPARE(ini("Orbis/ServerIP"), QStringLiteral("127.0.0.1"));
        QCOMPARE(ini("Orbis/ServerPort"), QString::number(hub.tcpPort()));
        QCOMPARE(savedMessage(), QString::fromUtf8("保存成功"));
        QTRY_COMPARE_WITH_TIMEOUT(hubEvents(hub, "closed"), closedBefore + 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(connected->count(), connectsBefore + 1, 12000);
        QTRY_COMPARE(address(), QStringLiteral("127.0.0.1:%1").arg(hub.tcpPort()));
        QCOMPARE(connected->count(), hubEvents(hub, "connected"));
        QVERIFY(orbisLog().contains("] Orbis Manu ip:127.0.0.1 port:" + QString::number(hub.tcpPort()) + "\n"));
    }

    // A manual address typed on the keyboard with leading zeros is stored, shown and connected
    // to as decimal bytes: 127.000.000.010 is the hub at 127.0.0.10 (read as octal it would be
    // 127.0.0.8, where nothing listens).
    void typedAddressIsDecimal()
    {
        hub.stop();
        QVERIFY2(hub.start({"--tcp-host", "127.0.0.10", "--announce", "0", "--tcp-cycle", "1", "--keep-time", "3"}),
                 qPrintable(hub.error()));
        QVERIFY(child<QRadioButton>("radioButton_manual")->isChecked());
        QCOMPARE(typeAndSave("127.000.000.010", QString::number(hub.tcpPort())), QString());
        QCOMPARE(ini("Orbis/ServerIP"), QStringLiteral("127.0.0.10"));
        QCOMPARE(entry()->getIp(), QStringLiteral("127.0.0.10"));
        QTRY_COMPARE_WITH_TIMEOUT(hubEvents(hub, "connected"), 1, 15000);
        QTRY_COMPARE(address(), QStringLiteral("127.0.0.10:%1").arg(hub.tcpPort()));
        QVERIFY(orbisLog().contains("] Orbis connect ip:127.0.0.10\n"));
    }

    void backToTheSettingsMenu()
    {
        QTest::mouseClick(child<QPushButton>("pushButton_back"), Qt::LeftButton);
        QTRY_COMPARE(window->getStackCurWidget(), 4);
    }

    // Last: the link ends with the window.
    void linkEndsWithTheWindow()
    {
        const int closedBefore = hubEvents(hub, "closed");
        delete window;
        window = nullptr;
        QVERIFY(!OrbisThreadCtrl::getInstance()->m_thread.isRunning());
        QVERIFY(orbisLog().contains("] OrbisThreadCtrl stopThread\n"));
        QTRY_COMPARE_WITH_TIMEOUT(hubEvents(hub, "closed"), closedBefore + 1, 1000);
    }
};

MV410_TEST_MAIN(TestOrbisPage)
#include "tst_orbispage.moc"
