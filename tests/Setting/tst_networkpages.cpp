/*
 * Drives the wired page, the wireless page, the Wi-Fi feature page and the first-start wizard by
 * taps, clicks and typed keys, then checks what they leave behind: INI values, rows of the network
 * table, recorded tool calls, dialogs and logs. One PageHost with four pages is built in
 * initTestCase and shared by the slots, while the wizard and the main window are created inside
 * wizardRoad. Singletons, database and page state carry over from slot to slot and from row to
 * row, so a slot starts by removing the INI file and setting what it depends on. QtTest runs the
 * slots in the order of declaration, and wizardRoad relies on being last.
 */
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/WirelessNetworkReport.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "ScreenKeyboard.h"
#include "Screenshot.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/Network/WiredNetCard.h"
#include "Util/wifi/WifiConnect.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/Setting/SettingWidget.h"
#include "Widget/Setting/Start/StartMainWidget.h"
#include "Widget/Setting/WifiConfigWigdet.h"
#include "Widget/Setting/WifiPanel.h"
#include "Widget/Setting/WiredNetworkWidget.h"
#include "Widget/Setting/WirelessNetworkWidget.h"
#include "WifiScreen.h"
#include "log/log.h"
#include "main/StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

namespace {

QString iniPath()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}

// Group and key are joined by a slash, so ("WIFI", "wifi_sw") reads wifi_sw from the section
// [WIFI]. A missing key gives an invalid QVariant, not a default.
QVariant iniValue(const QString &group, const QString &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value(group + "/" + key);
}

// sync() puts the value on disk before the page under test is opened, and before wiredSave takes
// its byte copy of the file.
void writeIni(const QString &group, const QString &key, const QVariant &value)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue(group + "/" + key, value);
    ini.sync();
}

// A recorded call is one line with tabs between its parts and the tool first:
// "ifconfig\twlan0\tup" belongs to "ifconfig". The order of the calls is kept, so first() is the
// earliest one.
QStringList callsOf(const QString &tool)
{
    QStringList found;
    for (const QString &line : TestSandbox::current()->calls())
        if (line.section('\t', 0, 0) == tool)
            found << line;
    return found;
}

// Every log file of the run and calls.log, as one text.
QByteArray allLogs()
{
    QByteArray all;
    QDirIterator it(Platform::path("/root/MV410/logs"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    // A passphrase handed to a tool as an argument would show up here even if no log mentions it.
    all += TestSandbox::current()->calls().join('\n').toUtf8();
    return all;
}

// Gives the stored key, which is the derived one and not the typed passphrase. A network that
// isn't remembered and a query that fails both give an empty string, so callers can't tell the two
// apart.
QString storedKeyOf(const QString &ssid)
{
    QList<std::shared_ptr<WirelessNetworkReport>> rows;
    qx::QxSqlQuery query(QStringLiteral("WHERE networkName = ?"), {ssid});
    if (qx::dao::fetch_by_query(query, rows).type() != QSqlError::NoError || rows.isEmpty())
        return QString();
    return rows.first()->password;
}

// Cuts an item's text at its first run of four spaces, so "Home    x" becomes "Home"; a text
// without such a run is kept whole. Order is kept too, so comparing the result also checks the
// sorting of the list.
QStringList listTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text().section(QStringLiteral("    "), 0, 0);
    return texts;
}

} // namespace

// The wired and wireless network pages, the Wi-Fi feature switch and the first-start wizard,
// against the sandbox's network tools (scripted wpa_cli, wpa_supplicant, ifconfig, udhcpc).
class TestNetworkPages : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Collects the dialogs that come up. wiredSave compares its texts with the one message it
    // expects.
    DialogWatcher *dialogs = nullptr;

    // Searches inside one page because object names repeat: pushButton_back exists on pages 14, 15
    // and 57. A number other than 4, 14 or 15 ends up at the Wi-Fi feature page, so a newly added
    // page needs its own case here. The page must already be in the host, since its pointer is
    // used unchecked.
    template <class T> T *pageChild(int page, const char *name)
    {
        QWidget *w = nullptr;
        switch (page) {
        case 4:
            w = host->findChild<SettingWidget *>();
            break;
        case 14:
            w = host->findChild<WiredNetworkWidget *>();
            break;
        case 15:
            w = host->findChild<WirelessNetworkWidget *>();
            break;
        default:
            w = host->findChild<WifiConfigWigdet *>();
            break;
        }
        return w->findChild<T *>(QLatin1String(name));
    }
    // Goes through the wireless page because the wizard has a WifiPanel of its own, which
    // wizardRoad looks up in the wizard's tree.
    WifiPanel *wirelessPanel() { return host->findChild<WirelessNetworkWidget *>()->findChild<WifiPanel *>(); }

private slots:
    // Runs once, before the first slot. The numbers given to add() are the ones that switchTo(),
    // current() and pageChild() use later, so they have to agree.
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(wifiscreen::stageNetworks());
        // The device's screen, and the keyboard of this run's language (Chinese: the pinyin one).
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        GlobalKeyboard::GetInstance()->initKeyBoard();
        host = new PageHost;
        host->show();
        dialogs = new DialogWatcher;
        host->add<SettingWidget>(4);
        host->add<WiredNetworkWidget>(14);
        host->add<WirelessNetworkWidget>(15);
        host->add<WifiConfigWigdet>(57);
    }
    void cleanupTestCase()
    {
        // The scanning worker belongs to a singleton and not to the host, so deleting the pages
        // would not end its scan.
        WirelessNetworkSingleton::getInstance()->wifiThread.stopScan();
        delete dialogs;
        delete host;
    }
    // QtTest calls this before each data row as well, so a dialog or a tool call of an earlier row
    // can't satisfy a later check. The INI file and the database are left as they are.
    void init()
    {
        dialogs->seen.clear();
        TestSandbox::current()->clearCalls();
    }

    // The wired page's entry typed byte by byte on the keyboard. A byte out of range shows as
    // typed and Save refuses the address, storing and running nothing.
    void wiredSave_data()
    {
        // An empty "call" marks a row that Save must refuse; the body then returns before it looks
        // at "method" or "stored". In accepted rows "method" is the expected ipMethodType: 1 for
        // static, 0 for DHCP.
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gw");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("method");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("stored"); // address, mask and gateway as stored, applied and shown
        const QString mask = "255.255.255.0";
        QTest::newRow("static") << false << "192.168.1.50" << mask << "192.168.1.1"
                                << "保存成功" << QVariant(1) << "ifconfig\teth0\t192.168.1.50\tnetmask\t255.255.255.0"
                                << QStringList{"192.168.1.50", mask, "192.168.1.1"};
        QTest::newRow("250") << false << "192.168.1.250" << mask << "192.168.1.1"
                             << "保存成功" << QVariant(1) << "ifconfig\teth0\t192.168.1.250\tnetmask\t255.255.255.0"
                             << QStringList{"192.168.1.250", mask, "192.168.1.1"};
        // Bytes typed with leading zeros are decimal bytes (ifconfig and route would read octal).
        QTest::newRow("leading zeros") << false << "192.168.001.010"
                                       << "255.255.255.000"
                                       << "192.168.001.001"
                                       << "保存成功" << QVariant(1)
                                       << "ifconfig\teth0\t192.168.1.10\tnetmask\t255.255.255.0"
                                       << QStringList{"192.168.1.10", mask, "192.168.1.1"};
        // The refused rows put the bad value in different places: the last byte, the third byte,
        // the gateway and the whole mask. 256 is the first number above a byte's range.
        QTest::newRow("256 in the address") << false << "192.168.1.256" << mask << "192.168.1.1"
                                            << "IP地址格式错误" << QVariant() << "" << QStringList();
        QTest::newRow("300 in the address") << false << "192.168.300.1" << mask << "192.168.1.1"
                                            << "IP地址格式错误" << QVariant() << "" << QStringList();
        QTest::newRow("999 in the gateway") << false << "192.168.1.52" << mask << "10.0.0.999"
                                            << "IP地址格式错误" << QVariant() << "" << QStringList();
        // "..." splits into four empty parts, so nothing is typed into the mask fields and getIp()
        // has to give "..." back.
        QTest::newRow("mask missing") << false << "192.168.1.51"
                                      << "..."
                                      << "192.168.1.1"
                                      << "IP地址格式错误" << QVariant() << "" << QStringList();
        // The three empty addresses are not typed. "udhcpc" only has to be non-empty here, to
        // steer past the refusal branch; the body looks for the call itself and for eth0 in it.
        QTest::newRow("dhcp") << true << ""
                              << ""
                              << ""
                              << "保存成功" << QVariant(0) << "udhcpc" << QStringList();
    }
    void wiredSave()
    {
        QFETCH(bool, dhcp);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gw);
        QFETCH(QString, message);
        QFETCH(QVariant, method);
        QFETCH(QString, call);
        QFETCH(QStringList, stored);
        QFile::remove(iniPath());
        // Starting from 0 means that the 1 expected in a static row can only come from Save. In
        // the DHCP row the value doesn't change, so there the udhcpc call is the real evidence.
        writeIni("Ethernet", "ipMethodType", 0);
        // The previous row ended on page 14. Leaving it for page 4 makes the next switch a real
        // page change, which gives the page the chance to load the fresh INI file.
        host->switchTo(4);
        host->switchTo(14);
        QVERIFY(Screen::tap(pageChild<QRadioButton>(14, dhcp ? "radioButton_dhcp" : "radioButton_static")));
        if (!dhcp) {
            const QList<QPair<const char *, QString>> entries{
                {"widget_ip", ip}, {"widget_mask", mask}, {"widget_gw", gw}};
            for (const auto &entry : entries) {
                auto *widget = pageChild<IpWidget>(14, entry.first);
                const QStringList bytes = entry.second.split('.');
                for (int i = 0; i < 4; ++i) {
                    auto *field = widget->findChild<QLineEdit *>(QStringLiteral("lineEdit_ip_%1").arg(i + 1));
                    QVERIFY(ScreenKeyboard::tapField(field));
                    // The pinyin keyboard turns to its digits for the byte fields.
                    if (Vkbd::ChnKeyboard *chn = GlobalKeyboard::GetInstance()->chnKeyboard())
                        QVERIFY(!chn->isLetterPage());
                    QString why;
                    // value(i) gives an empty string when the address has fewer than four parts,
                    // where operator[] would be out of range.
                    QVERIFY2(ScreenKeyboard::type(bytes.value(i), &why), qPrintable(why));
                }
                // What was typed shows, a byte out of range too.
                QCOMPARE(widget->getIp(), entry.second);
            }
        }
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The whole file is kept as bytes, so a refused Save is caught even if it touches a key
        // outside [Ethernet]. The copy is taken after the typing, so that whatever opening the
        // page wrote doesn't count.
        const QByteArray iniBefore = ini.readAll();
        ini.close();
        // Drops the calls made by opening the page and picking the method; from here on a recorded
        // call belongs to Save.
        TestSandbox::current()->clearCalls();
        // The keyboard lies over the page's buttons: a person closes it first.
        if (ScreenKeyboard::shown())
            QVERIFY(ScreenKeyboard::close());
        QVERIFY(Screen::tap(pageChild<QPushButton>(14, "pushButton_OK")));
        // The comparison is with a list of one text, so a second dialog fails the row as well.
        // Waiting for it also makes sure that Save has reached its verdict before the file and the
        // calls are checked.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->texts(), QStringList{message}, 5000);
        if (call.isEmpty()) {
            // A refused entry stores nothing and runs nothing.
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QCOMPARE(ini.readAll(), iniBefore);
            QVERIFY2(TestSandbox::current()->calls().isEmpty(), qPrintable(TestSandbox::current()->calls().join('|')));
            return;
        }
        QCOMPARE(iniValue("Ethernet", "ipMethodType"), method);
        if (dhcp) {
            QTRY_VERIFY_WITH_TIMEOUT(!callsOf("udhcpc").isEmpty(), 20000);
            QVERIFY(callsOf("udhcpc").first().contains("eth0"));
            // The card object is a singleton. Without this wait a DHCP run still in progress could
            // reach into the next slot.
            QTRY_VERIFY_WITH_TIMEOUT(!WiredNetCard::getInstance()->isBusy(), 30000);
            return;
        }
        QCOMPARE(iniValue("Ethernet", "ip").toString(), stored[0]);
        QCOMPARE(iniValue("Ethernet", "mask").toString(), stored[1]);
        QCOMPARE(iniValue("Ethernet", "gw").toString(), stored[2]);
        // contains() on the list compares entire lines, so a missing, extra or reordered argument
        // fails too.
        QVERIFY2(TestSandbox::current()->calls().contains(call), qPrintable(TestSandbox::current()->calls().join('|')));
        QVERIFY2(TestSandbox::current()->calls().contains("route\tadd\tdefault\tgw\t" + stored[2] + "\teth0"),
                 qPrintable(TestSandbox::current()->calls().join('|')));
        // After Save the page shows what the card was given.
        QCOMPARE(pageChild<IpWidget>(14, "widget_ip")->getIp(), stored[0]);
        QCOMPARE(pageChild<IpWidget>(14, "widget_mask")->getIp(), stored[1]);
        QCOMPARE(pageChild<IpWidget>(14, "widget_gw")->getIp(), stored[2]);
        saveScreenshot("wirednetwork", Screen::picture(host));
    }

    // Follows the key NetworkPage through its states: absent opens the wireless page (15), 0 the
    // wired page (14) and 1 the wireless page again.
    void networkPageFollowsTheSwitches()
    {
        QFile::remove(iniPath());
        // The menu button sits on page 4, so the lambda goes there first. click() runs its
        // handlers before it returns, so current() already names the page that was opened.
        auto openFromMenu = [this] {
            host->switchTo(4);
            pageChild<QPushButton>(4, "pushButton_networkSetting")->click();
            return host->current();
        };
        QCOMPARE(openFromMenu(), 15);
        pageChild<QPushButton>(15, "pushButton_wired")->click();
        QCOMPARE(host->current(), 14);
        QCOMPARE(iniValue("Network", "NetworkPage"), QVariant(0));
        pageChild<QPushButton>(14, "pushButton_back")->click();
        QCOMPARE(host->current(), 4);
        QCOMPARE(openFromMenu(), 14);
        pageChild<QPushButton>(14, "pushButton_wireless")->click();
        QCOMPARE(host->current(), 15);
        QCOMPARE(iniValue("Network", "NetworkPage"), QVariant(1));
        pageChild<QPushButton>(15, "pushButton_back")->click();
        QCOMPARE(host->current(), 4);
        QCOMPARE(openFromMenu(), 15);

        // Without Wi-Fi in the region the wired page offers no way back to it.
        writeIni("AreaConfig", "WifiEnable", false);
        // NetworkPage still holds 1 from the step before, which alone would open page 15. Landing
        // on 14 shows that the region's setting takes precedence over the remembered choice.
        QCOMPARE(openFromMenu(), 14);
        // Page 14 is the current page of a shown host, so isVisible() being false means that the
        // button itself is hidden, and not merely a parent.
        QVERIFY(!pageChild<QPushButton>(14, "pushButton_wireless")->isVisible());
        QFile::remove(iniPath());
    }

    // One continuous story in which a step needs the result of the one before: the rejoin uses the
    // key stored by the first join, and Forget then removes that key.
    void wirelessJoinAndForget()
    {
        QFile::remove(iniPath());
        wifiscreen::setMode("normal");
        host->switchTo(4);
        host->switchTo(15);
        WifiPanel *panel = wirelessPanel();
        auto *list = panel->findChild<QListWidget *>("listWidget_wifi");
        // With the INI file removed there is no wifi_sw, and the panel must read that as off. The
        // tap below toggles, so it switches on only from this state.
        QVERIFY(!panel->isSwitchOn());
        QVERIFY(Screen::tap(panel->findChild<QCheckBox *>("checkBox_wifiSwitch")));
        QCOMPARE(iniValue("WIFI", "wifi_sw"), QVariant(true));
        QTRY_COMPARE_WITH_TIMEOUT(listTexts(list), (QStringList{"Home", "Office", "Guest"}), 30000);
        saveScreenshot("wirelessnetwork", Screen::picture(host));

        wifiscreen::join(panel, "Home", "secret12", "wirelessnetwork-password");
        QCOMPARE(wifiscreen::statusOf(panel), QStringLiteral("已连接 Home"));
        QCOMPARE(wifiscreen::statusColour(panel), QStringLiteral("#2BA471"));
        // The key is derived from the passphrase and the network name together, so the key stored
        // for "Home" fits no network of another name.
        QCOMPARE(storedKeyOf("Home"), WifiConnect::derivePsk("secret12", "Home"));
        QCOMPARE(panel->findChild<QListWidget *>("listWidget_saved")->item(0)->text(), QStringLiteral("Home"));
        // The connected network heads the list with its mark.
        QTRY_VERIFY_WITH_TIMEOUT(list->count() > 0 && list->item(0)->text().startsWith("Home(已保存)"), 30000);
        // Placed after the join, so that typing, deriving and connecting have all had their chance
        // to write to a log.
        QVERIFY(!allLogs().contains("secret12"));

        // A wrong key: the network refuses it at the 4-way handshake, and the password is wrong.
        wifiscreen::join(panel, "Office", "wrongpass");
        QCOMPARE(wifiscreen::statusOf(panel), QStringLiteral("密码错误，连接 Office 失败"));
        QCOMPARE(wifiscreen::statusColour(panel), QStringLiteral("#BE3731"));
        QVERIFY(storedKeyOf("Office").isEmpty());
        // This is the full list of attempts so far. It also shows that the wrong key was tried
        // once and that "Home" was not rejoined in between.
        QCOMPARE(wifiscreen::attempts(), (QStringList{"attempt Home yes", "attempt Office wrong"}));

        // A remembered network is joined again with its stored key alone.
        QTRY_VERIFY_WITH_TIMEOUT(wifiscreen::tapNetwork(panel, "Home"), 30000);
        QVERIFY(Screen::tap(panel->findChild<QPushButton *>("pushButton_connect")));
        // The status still showed the failure of "Office", so this text can only appear through a
        // new join. No password was typed for it.
        QTRY_COMPARE_WITH_TIMEOUT(wifiscreen::statusOf(panel), QStringLiteral("已连接 Home"), 60000);
        QCOMPARE(wifiscreen::attempts().last(), QStringLiteral("attempt Home yes"));

        // Forget.
        auto *saved = panel->findChild<QListWidget *>("listWidget_saved");
        // visualItemRect() is in the viewport's coordinates, so the point is mapped through the
        // viewport; mapping through the list itself would be off by its frame.
        QVERIFY(Screen::tap(saved->viewport()->mapToGlobal(saved->visualItemRect(saved->item(0)).center())));
        // Makes sure the tap selected the row before Forget is pressed. Row 0 is "Home", and the
        // count of 0 afterwards shows that the refused "Office" never entered the list.
        QCOMPARE(saved->currentRow(), 0);
        QVERIFY(Screen::tap(panel->findChild<QPushButton *>("pushButton_forget")));
        QVERIFY(storedKeyOf("Home").isEmpty());
        QCOMPARE(saved->count(), 0);

        // Off: scanning stops and the card goes down.
        TestSandbox::current()->clearCalls();
        QVERIFY(Screen::tap(panel->findChild<QCheckBox *>("checkBox_wifiSwitch")));
        // There is no waiting here: the key, the command for the card and the emptied list must be
        // in place when the tap returns.
        QCOMPARE(iniValue("WIFI", "wifi_sw"), QVariant(false));
        QVERIFY(callsOf("ifconfig").contains("ifconfig\twlan0\tdown"));
        QCOMPARE(list->count(), 0);
    }

    void wifiFeatureSwitch_data()
    {
        QTest::addColumn<bool>("regional");
        QTest::addColumn<QString>("regionText");
        QTest::newRow("region allows") << true << "区域配置：允许使用无线网络";
        QTest::newRow("region forbids") << false << "区域配置：不允许使用无线网络";
    }
    // The box has to work the same way whether or not the region allows Wi-Fi. The region decides
    // the text of the label, and neither of the two clicks may change its key.
    void wifiFeatureSwitch()
    {
        QFETCH(bool, regional);
        QFETCH(QString, regionText);
        QFile::remove(iniPath());
        writeIni("AreaConfig", "WifiEnable", regional);
        host->switchTo(4);
        host->switchTo(57);
        QCOMPARE(pageChild<QLabel>(57, "label_region")->text(), regionText);
        auto *box = pageChild<QCheckBox>(57, "checkBox_wifiCard");
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(iniValue("WIFI", "wifi_sw"), QVariant(true));
        QVERIFY(callsOf("ifconfig").contains("ifconfig\twlan0\tup"));
        // The worker starts and stops scanning on its own thread, so its state is polled and not
        // read once after the click.
        QTRY_VERIFY_WITH_TIMEOUT(WirelessNetworkSingleton::getInstance()->wifiThread.isScanning(), 5000);
        if (regional)
            saveScreenshot("wificonfig", Screen::picture(host));
        box->click();
        QCOMPARE(iniValue("WIFI", "wifi_sw"), QVariant(false));
        QVERIFY(callsOf("ifconfig").contains("ifconfig\twlan0\tdown"));
        // Waiting for the end of the scan also lets the next row, and the wizard after it, begin
        // with a quiet worker.
        QTRY_VERIFY_WITH_TIMEOUT(!WirelessNetworkSingleton::getInstance()->wifiThread.isScanning(), 5000);
        // The region's key is only shown.
        QCOMPARE(iniValue("AreaConfig", "WifiEnable").toBool(), regional);
        pageChild<QPushButton>(57, "pushButton_back")->click();
        QCOMPARE(host->current(), 4);
    }

    // Last: the wizard installs its language. Wi-Fi on, "Home" joined with a passphrase typed on
    // the keyboard that comes up, automatic connection on; then the restart.
    void wizardRoad_data()
    {
        QTest::addColumn<QString>("language"); // the language button
        // The number expected under DeviceOption/CurLan once the wizard has finished: 1 for
        // English, 0 for Chinese.
        QTest::addColumn<int>("curLan");
        QTest::addColumn<QString>("connectFirst");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("dateFmt");
        // Upper and lower case, digits and symbols; commas and full stops as a Latin keyboard
        // types them.
        QTest::addColumn<QString>("passphrase");
        QTest::newRow("English") << "EN" << 1 << "Connect to the network first and then proceed to the next step"
                                 << "Europe/London"
                                 << "dd/MM/yyyy"
                                 << "Pw-7731x!";
        QTest::newRow("Chinese") << "CHN" << 0 << "先连接网络再进行下一步"
                                 << "Asia/Shanghai"
                                 << "yyyy/MM/dd"
                                 << "a.b,c-1";
    }
    void wizardRoad()
    {
        QFETCH(QString, language);
        QFETCH(int, curLan);
        QFETCH(QString, connectFirst);
        QFETCH(QString, zone);
        QFETCH(QString, dateFmt);
        QFETCH(QString, passphrase);
        // What a device fresh from production has: Wi-Fi off, nothing remembered, no choices made
        // (the choices live as long as the program).
        WirelessNetworkSingleton::getInstance()->switchWifi(false);
        // The second row would otherwise begin with the language and the network that the first
        // row chose.
        StartSettingVar *choices = StartSettingVar::GetInstance();
        choices->language = NoLanguage;
        choices->networkDone = choices->wifiSwitch = choices->wifiAuto = false;
        choices->wifiSsid.clear();
        choices->wifiPassword.clear();
        QFile::remove(iniPath());
        // The wizard has to turn this to false at its end, which is checked after the last page.
        writeIni("DeviceOption", "Reset", true);
        // Removes the "Home" remembered in an earlier row, so the key found later must have been
        // stored by this run of the wizard.
        QSqlQuery(qx::QxSqlDatabase::getDatabase()).exec("DELETE FROM WirelessNetworkReport");
        // A harmless start script that leaves a mark when the restart runs it.
        QFile script(Platform::path("/root/MV410/AutoStart.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell expands MV410_SYSROOT when the script runs, so the mark lands in the sandbox's
        // /tmp.
        script.write("#!/bin/sh\ntouch \"$MV410_SYSROOT/tmp/restarted\"\n");
        script.close();
        // A mark left by the previous row would make the wait for the restart succeed at once.
        QFile::remove(Platform::path("/tmp/restarted"));
        wifiscreen::setMode("normal");
        // The file is deleted when this object goes out of scope, so it is declared at the level
        // of the slot. close() writes out the data and keeps the file.
        QTemporaryFile networks;
        QVERIFY(networks.open());
        // A single network with the row's passphrase as its last field. The scripted tools accept
        // just that one, so "attempt Home yes" proves that the keyboard produced the characters
        // exactly.
        networks.write("aa:bb:cc:00:00:01\t-45\t[WPA2-PSK-CCMP][ESS]\tHome\t" + passphrase.toUtf8() + "\n");
        networks.close();
        QVERIFY(wifiscreen::stageNetworks(networks.fileName()));
        // Taps land by screen position, so the host must be out of the way before the wizard opens
        // at 0, 0.
        host->hide();
        TestSandbox::current()->clearCalls();

        // Held by a unique_ptr because the wizard has to be destroyed in the middle of the slot.
        // After owned.reset() the reference and the child pointers taken from it must not be used.
        auto owned = std::make_unique<StartMainWidget>();
        StartMainWidget &wizard = *owned;
        wizard.move(0, 0);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // The wizard's keyboard is the pinyin one, whatever language is chosen.
        QVERIFY(GlobalKeyboard::GetInstance()->chnKeyboard());
        auto *next = wizard.findChild<QPushButton *>("pushButton_next");
        auto *message = wizard.findChild<QLabel *>("label_message");
        saveScreenshot("wizard-language", Screen::picture(&wizard));
        auto *chosen = wizard.findChild<QPushButton *>(language);
        QVERIFY(Screen::tap(chosen));
        QVERIFY(chosen->isChecked());
        QVERIFY(Screen::tap(next));
        QCOMPARE(wizard.currentPage(), int(StartMainWidget::NetworkPage));
        auto *panel = wizard.findChild<WifiPanel *>();
        // Boxes a finger can hit: the export page's are 32 x 32.
        for (QCheckBox *box : wizard.findChildren<QCheckBox *>()) {
            QStyleOptionButton option;
            option.initFrom(box);
            // Measures the indicator as the box's own style draws it. The widget's size would
            // include the text and could pass with a tiny box.
            const QSize size = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).size();
            QVERIFY2(size.width() >= 32 && size.height() >= 32, qPrintable(box->objectName()));
        }
        QVERIFY(Screen::tap(panel->findChild<QCheckBox *>("checkBox_wifiSwitch")));
        QVERIFY(Screen::tap(next));
        // Wi-Fi is on but nothing is joined yet, so Next must stay on this page and say why.
        QCOMPARE(wizard.currentPage(), int(StartMainWidget::NetworkPage));
        QCOMPARE(message->text(), connectFirst);
        auto *autoConnect = panel->findChild<QCheckBox *>("checkBox_wifiAuto");
        // A tap toggles, so tapping a box that is already checked would turn automatic connection
        // off.
        if (!autoConnect->isChecked())
            QVERIFY(Screen::tap(autoConnect));
        QVERIFY(autoConnect->isChecked());
        wifiscreen::join(panel, "Home", passphrase, "wizard-password-" + language);
        // The network took the passphrase as it was typed.
        QCOMPARE(wifiscreen::attempts().last(), QStringLiteral("attempt Home yes"));
        QCOMPARE(GlobalKeyboard::GetInstance()->keyboard(), GlobalKeyboard::GetInstance()->chnKeyboard());
        // The source text is Chinese, so the expected text takes the same translation as the
        // panel; the name is filled in after translating.
        QCOMPARE(wifiscreen::statusOf(panel), QCoreApplication::translate("WifiPanel", "已连接 %1").arg("Home"));
        QCOMPARE(wifiscreen::statusColour(panel), QStringLiteral("#2BA471"));
        // Remembered as soon as it is joined: the wizard's list of remembered networks shows it.
        auto *saved = panel->findChild<QListWidget *>("listWidget_saved");
        QVERIFY(saved->isVisible());
        QCOMPARE(listTexts(saved), QStringList{"Home"});
        // isVisible() speaks for the list alone. This checks that the row fits in the viewport and
        // can be seen without scrolling.
        QVERIFY(saved->viewport()->rect().contains(saved->visualItemRect(saved->item(0))));
        QCOMPARE(storedKeyOf("Home"), WifiConnect::derivePsk(passphrase, "Home"));
        saveScreenshot("wizard-network-" + language, Screen::picture(&wizard));
        QVERIFY(Screen::tap(next));
        QCOMPARE(wizard.currentPage(), int(StartMainWidget::TimePage));
        QCOMPARE(wizard.findChild<QComboBox *>("comboBox_timeZone")->currentText(),
                 MultiLanguage::getInstance()->getTimeZoneDesc(zone));
        QCOMPARE(wizard.findChild<QComboBox *>("comboBox_dateFmt")->currentText(), dateFmt);
        saveScreenshot("wizard-time-" + language, Screen::picture(&wizard));
        // Leaves just the calls of the last step, so that exactly one "date" call can be demanded
        // below.
        TestSandbox::current()->clearCalls();
        QVERIFY(Screen::tap(next));

        QCOMPARE(iniValue("DeviceOption", "CurLan").toInt(), curLan);
        QCOMPARE(iniValue("WIFI", "wifi_sw").toBool(), true);
        QCOMPARE(iniValue("WIFI", "wifi_auto").toBool(), true);
        QCOMPARE(iniValue("AreaConfig", "TimeZone").toString(), zone);
        QCOMPARE(iniValue("AreaConfig", "TimeSync").toBool(), true);
        QCOMPARE(iniValue("DeviceOption", "DateFmt").toString(), dateFmt);
        QCOMPARE(iniValue("DeviceOption", "Reset").toBool(), false);
        QCOMPARE(storedKeyOf("Home"), WifiConnect::derivePsk(passphrase, "Home"));
        // Formatted down to the minute and compared with startsWith(), which leaves the seconds of
        // the call open.
        const QString expected = StartSettingVar::GetInstance()->dateTime.toString("yyyy-MM-dd hh:mm");
        const QStringList dates = callsOf("date");
        QCOMPARE(dates.size(), 1);
        QVERIFY2(dates[0].startsWith("date\t-s\t" + expected), qPrintable(dates[0] + " / " + expected));
        // Just the end of the link's target is compared, as in "/zoneinfo/Europe/London", so the
        // directory in front of it may be the sandbox's.
        QVERIFY2(QFileInfo(Platform::path("/etc/localtime")).symLinkTarget().endsWith("/zoneinfo/" + zone),
                 qPrintable(QFileInfo(Platform::path("/etc/localtime")).symLinkTarget()));
        // The script runs as a process of its own, so its mark appears some time after the tap.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Platform::path("/tmp/restarted")), 5000);
        QVERIFY(!allLogs().contains(passphrase.toUtf8()));

        // The restart: the program comes up as after a power-off (wlan0 down, no network joined),
        // runs its start-up and shows the main window. Without any network page being opened the
        // worker rejoins "Home" with the key the wizard stored, and the status bar shows it.
        owned.reset();
        // The restart ended the program's event loop (every wait of the old program returns at
        // once from then on); the program that comes up has a new one.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        WirelessNetworkSingleton::getInstance()->switchWifi(false);
        QTRY_VERIFY(!WirelessNetworkSingleton::getInstance()->wifiThread.isScanning());
        // Confirms the starting point: the connection seen later must be a new one and not a
        // leftover of the wizard's.
        QVERIFY(!WirelessNetworkSingleton::getInstance()->wifiThread.getCurrentWifi().isConnected);
        // The list of attempts keeps growing, so its length is noted here and mid(attempts) later
        // yields just those made after the restart. Exactly one is expected.
        const int attempts = wifiscreen::attempts().size();
        TestSandbox::current()->clearCalls();
        startWifi();
        MV410 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.getStackCurWidget(), int(BaseWidget::InsertCardWidgetPage));
        // The status bar's icon, not a label of a page.
        auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QLabel *wifiIcon = nullptr;
        // The pages inside the stacked widget have labels of the same name. Those are skipped, and
        // the one outside it is the status bar's.
        for (QLabel *label : window.findChildren<QLabel *>(QStringLiteral("label_wifi")))
            if (!pages->isAncestorOf(label))
                wifiIcon = label;
        QVERIFY(wifiIcon);
        // A strong signal's icon, not the one of a card without a network.
        const QImage connected = QPixmap(QStringLiteral(":/Icon/wifi-4.png")).toImage();
        // Compares the pictures by content. A label that has no pixmap yet gives a null image,
        // which differs from the icon, so the wait goes on.
        QTRY_VERIFY_WITH_TIMEOUT(wifiIcon->isVisible() && wifiIcon->pixmap(Qt::ReturnByValue).toImage() == connected,
                                 30000);
        QCOMPARE(window.getStackCurWidget(), int(BaseWidget::InsertCardWidgetPage));
        QCOMPARE(WirelessNetworkSingleton::getInstance()->wifiThread.getCurrentWifi().ssid, QStringLiteral("Home"));
        QCOMPARE(wifiscreen::attempts().mid(attempts), QStringList{"attempt Home yes"});
        QVERIFY(callsOf("ifconfig").contains("ifconfig\twlan0\tup"));
        // The negative lookahead keeps the calls without a -B argument:
        // "wpa_supplicant\t-B\t-iwlan0" is dropped, "wpa_supplicant\t-iwlan0" stays. At least one
        // start must therefore have run in the foreground and not as a daemon.
        QVERIFY2(!callsOf("wpa_supplicant").filter(QRegularExpression("^(?!.*\t-B(\t|$))")).isEmpty(),
                 qPrintable(callsOf("wpa_supplicant").join('|')));
        saveScreenshot("wizard-restart-" + language, Screen::picture(&window));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included at
// the end, after the class is complete.
MV410_TEST_MAIN(TestNetworkPages)
#include "tst_networkpages.moc"
