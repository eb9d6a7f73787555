// Addresses typed as they are written, with the "." key of the on-screen keyboard, through the
// main window: on the wired network page (stored, shown and given to ifconfig and route), on the
// LIS page (stored, shown, and the LIS worker connects to the address typed), and on the hub and
// cloud pages (stored and shown); in Chinese, and in Spanish and Italian with their keyboards.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Lis/LisThread.h"
#include "LisSim.h"
#include "MainWindowFixture.h"
#include "OkMessages.h"
#include "OnScreenKeys.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "ScreenKeyboard.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IpWidget.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The sandbox's wired card: listed by ifconfig, it keeps the address that ifconfig gives it and
// shows it when asked.
void stageWiredCard()
{
    // The root goes into the script's text, so the script keeps its state file inside the sandbox
    // of the current run.
    const QString root = TestSandbox::current()->root();
    QFile file(root + QStringLiteral("/etc/sim/ifconfig"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("#!/bin/sh\n"
                              "state='%1/var/run/eth0.address'\n"
                              "case \"$*\" in\n"
                              "  '') printf 'eth0      Link encap:Ethernet  HWaddr 02:00:00:00:00:0A\\n' ;;\n"
                              "  'eth0 '*' netmask '*) echo \"$2 $4\" > \"$state\" ;;\n"
                              "  eth0)\n"
                              "    printf 'eth0      Link encap:Ethernet  HWaddr 02:00:00:00:00:0A\\n'\n"
                              "    if read -r address mask < \"$state\"; then\n"
                              "      printf '          inet addr:%s  Mask:%s\\n' \"$address\" \"$mask\"\n"
                              "    fi\n"
                              "    printf '          UP BROADCAST RUNNING MULTICAST\\n' ;;\n"
                              "esac\n"
                              "exit 0\n")
                   .arg(root)
                   .toUtf8());
    file.close();
    // The script is started as a program, so its owner needs the execute right besides reading it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A text as the page of class `context` shows it in the language in force.
QString shown(const char *context, const char *text)
{
    // When the language has no translation for the text, translate() gives the source text back;
    // this is how the Chinese sources serve as the expected texts in Chinese.
    return QCoreApplication::translate(context, text);
}

// Reads what the page stored, independent of what its fields show. A missing key gives an empty
// string, which equals none of the typed values, so a page that stored nothing fails the
// comparison.
QString iniText(const QString &group, const QString &key)
{
    QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
    return ini.value(group + "/" + key).toString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each row. The window, the settings and the gathered messages live on from row to row,
// so a row starts on whatever page and stored values the one before left.
class TestAddressRoad : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    // Filled from the timer while a test waits, and emptied by save() just before it taps.
    QStringList m_messages;
    // Fires whenever an event loop runs, also the nested one of a modal message, so a message is
    // answered while the code that opened it is still waiting.
    QTimer m_operator;
    std::unique_ptr<LisSim> m_lis;

    // Both the type and the object name must match: a widget of another class under the same name
    // gives null.
    template <class T> T *on(int page, const char *name) const
    {
        return m_window->page(page)->findChild<T *>(QLatin1String(name));
    }

    // The main window in `language`; a new one when the language changes, as after the switch.
    void windowIn(int language)
    {
        // Rows in the same language share one window, so their typing meets fields that are
        // already filled.
        if (m_window && MultiLanguage::getInstance()->m_curLan == language)
            return;
        // The old window goes first and the language is set before the new one is built, so the
        // new window is constructed with the new language in force. On the first call the pointer
        // is null and delete does nothing.
        delete m_window;
        MultiLanguage::getInstance()->init(LanguageType(language));
        m_window = new MV410;
        m_window->move(0, 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The page texts are the language's own, not the Chinese sources.
        QVERIFY(language == CHN || shown("ListSettingWidget", "保存成功") != QLatin1String("保存成功"));
    }

    // An operator who reads each message that shows and taps its OK.
    void answerMessages() { OkMessages::answer(m_messages); }

    // Closes the keyboard (it lies over the page's buttons) and taps the button; the message
    // that follows.
    QString save(int page, const char *button)
    {
        // Failures come back as text instead of through a test macro, because the function returns
        // a string; the caller's comparison with the expected message then prints the reason.
        if (ScreenKeyboard::shown() && !ScreenKeyboard::close())
            return QStringLiteral("the keyboard stays");
        // Emptied after the keyboard has closed and before the tap, so an earlier message can't be
        // taken for the answer to this button.
        m_messages.clear();
        if (!Screen::tap(on<QPushButton>(page, button)))
            return QStringLiteral("the button is not on the screen");
        // The wait keeps the event loop running, which lets the operator's timer gather the
        // message and tap OK.
        if (!QTest::qWaitFor([this] { return !m_messages.isEmpty(); }, 5000))
            return QStringLiteral("no message");
        // Two messages would join to "A|B" and differ from the single one expected, so an extra
        // message gathered by then shows up too.
        return m_messages.join('|');
    }

private slots:
    void initTestCase()
    {
        // The network tile opens the wired page.
        Config::writeIniPara("Network", {"NetworkPage"}, {0}, INIT_INI_PATH);
        Config::writeIniPara("AreaConfig", {"LisEn", "OrbisEn"}, {true, true}, INIT_INI_PATH);
        Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {"127.0.0.1", 1}, INIT_INI_PATH);
        stageWiredCard();
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        // The operator starts before the first window is built, so a modal message opened during
        // its construction would be answered as well.
        connect(&m_operator, &QTimer::timeout, this, &TestAddressRoad::answerMessages);
        m_operator.start(50);
        windowIn(CHN);
    }
    void cleanupTestCase() { delete m_window; }
    void init() { TestSandbox::current()->clearCalls(); }

    // Each row types over what the row before stored.
    void wiredPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gw");
        QTest::newRow("192.168.1.1") << int(CHN) << "192.168.1.1"
                                     << "255.255.255.0"
                                     << "192.168.1.254";
        QTest::newRow("10.0.0.5") << int(CHN) << "10.0.0.5"
                                  << "255.0.0.0"
                                  << "10.0.0.1";
        QTest::newRow("172.16.254.1") << int(CHN) << "172.16.254.1"
                                      << "255.255.0.0"
                                      << "172.16.0.1";
        QTest::newRow("ES 10.0.0.5") << int(ES) << "10.0.0.5"
                                     << "255.0.0.0"
                                     << "10.0.0.1";
        QTest::newRow("IT 192.168.1.1") << int(IT) << "192.168.1.1"
                                        << "255.255.255.0"
                                        << "192.168.1.254";
    }
    void wiredPage()
    {
        QFETCH(int, language);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gw);
        windowIn(language);
        const int page = BaseWidget::WiredNetworkWidgetPage;
        // The row before may have left Setting checked with one of its sub-pages open. Tapping a
        // checked radio button toggles nothing, so Review is chosen first to make the tap on
        // Setting a change.
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Review")));
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Setting")));
        QTRY_COMPARE(m_window->getStackCurWidget(), int(BaseWidget::SettingWidgetPage));
        QVERIFY(Screen::tap(on<QPushButton>(BaseWidget::SettingWidgetPage, "pushButton_networkSetting")));
        QTRY_COMPARE(m_window->getStackCurWidget(), page);
        QVERIFY(Screen::tap(on<QRadioButton>(page, "radioButton_static")));
        const QList<QPair<const char *, QString>> entries{{"widget_ip", ip}, {"widget_mask", mask}, {"widget_gw", gw}};
        for (const auto &entry : entries) {
            IpWidget *widget = on<IpWidget>(page, entry.first);
            // An empty result means the address was typed; otherwise it holds the reason, which is
            // reported with the field's name.
            const QString why = OnScreenKeys::typeAddress(widget, entry.second);
            QVERIFY2(why.isEmpty(), qPrintable(QString(entry.first) + ": " + why));
            QCOMPARE(widget->getIp(), entry.second);
        }
        QCOMPARE(save(page, "pushButton_OK"), shown("WiredNetworkWidget", "保存成功"));
        QCOMPARE(iniText("Ethernet", "ip"), ip);
        QCOMPARE(iniText("Ethernet", "mask"), mask);
        QCOMPARE(iniText("Ethernet", "gw"), gw);
        // contains() compares whole entries, the program and its arguments joined by tabs, so a
        // wrong mask or an additional argument doesn't match.
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.contains("ifconfig\teth0\t" + ip + "\tnetmask\t" + mask), qPrintable(calls.join('|')));
        QVERIFY2(calls.contains("route\tadd\tdefault\tgw\t" + gw + "\teth0"), qPrintable(calls.join('|')));
        // The fields matched before the tap; reading them again shows that saving left the
        // addresses in place.
        QCOMPARE(on<IpWidget>(page, "widget_ip")->getIp(), ip);
        QCOMPARE(on<IpWidget>(page, "widget_mask")->getIp(), mask);
        QCOMPARE(on<IpWidget>(page, "widget_gw")->getIp(), gw);
        // The card's address as the sandbox's card reports it.
        QVERIFY2(on<QLabel>(page, "label_address")
                     ->text()
                     .startsWith(shown("WiredNetworkWidget", "当前地址：") + QString("%1 / %2").arg(ip, mask)),
                 qPrintable(on<QLabel>(page, "label_address")->text()));
    }

    // The given addresses are stored and shown; at an address of 127.0.0.0/8 a simulated LIS
    // listens and the worker connects to it.
    void lisPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("listening");
        // Nothing is started to listen at these addresses, so such a row ends once the values are
        // stored and shown.
        for (const char *ip : {"192.168.1.1", "10.0.0.5", "172.16.254.1"})
            QTest::newRow(ip) << int(CHN) << ip << false;
        for (const char *ip : {"127.168.1.1", "127.0.0.5", "127.16.254.1"})
            QTest::newRow(ip) << int(CHN) << ip << true;
        QTest::newRow("ES 127.0.0.9") << int(ES) << "127.0.0.9" << true;
        QTest::newRow("IT 127.16.1.10") << int(IT) << "127.16.1.10" << true;
    }
    void lisPage()
    {
        QFETCH(int, language);
        QFETCH(QString, ip);
        QFETCH(bool, listening);
        windowIn(language);
        const int page = BaseWidget::ListSettingWidgetPage;
        // The simulator of the row before stops here, and a new one counts its connections from
        // zero.
        m_lis.reset();
        QString port = QStringLiteral("6000");
        if (listening) {
            m_lis.reset(new LisSim);
            QVERIFY(m_lis->start({"--host", ip}));
            // The port is read after the start, when the simulator is listening, and is then typed
            // into the page like the address.
            port = QString::number(m_lis->port());
        }
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Review")));
        QVERIFY(Screen::tap(mainwindow::radio(m_window, "radioButton_Setting")));
        QTRY_COMPARE(m_window->getStackCurWidget(), int(BaseWidget::SettingWidgetPage));
        QVERIFY(Screen::tap(on<QPushButton>(BaseWidget::SettingWidgetPage, "pushButton_Lis")));
        QTRY_COMPARE(m_window->getStackCurWidget(), page);
        QCOMPARE(OnScreenKeys::typeAddress(on<IpWidget>(page, "widget_ip"), ip), QString());
        QCOMPARE(OnScreenKeys::type(on<QLineEdit>(page, "lineEdit_port"), port), QString());
        QCOMPARE(save(page, "pushButton_save"), shown("ListSettingWidget", "保存成功"));
        QCOMPARE(iniText("Lis", "ServerIP"), ip);
        QCOMPARE(iniText("Lis", "ServerPort"), port);
        QCOMPARE(on<IpWidget>(page, "widget_ip")->getIp(), ip);
        if (listening) {
            // The new simulator's count comes first: the worker's own state could still be that of
            // the row before, while this count can only come from a connection to the typed
            // address and port.
            QTRY_COMPARE_WITH_TIMEOUT(m_lis->count("connect"), 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(LisThread::getInstance()->isConnected(), 5000);
        }
    }

    void hubAndCloudPages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("ip");
        for (const char *ip : {"192.168.1.1", "10.0.0.5", "172.16.254.1"})
            QTest::newRow(ip) << int(CHN) << ip;
        QTest::newRow("ES 172.16.254.1") << int(ES) << "172.16.254.1";
        QTest::newRow("IT 10.0.0.5") << int(IT) << "10.0.0.5";
    }
    void hubAndCloudPages()
    {
        QFETCH(int, language);
        QFETCH(QString, ip);
        windowIn(language);
        const int hub = BaseWidget::OrbisSettingWidgetPage;
        // Switches straight to the settings page, so the row doesn't depend on which page or radio
        // button was left active.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        QVERIFY(Screen::tap(on<QPushButton>(BaseWidget::SettingWidgetPage, "pushButton_OrbisSetting")));
        QTRY_COMPARE(m_window->getStackCurWidget(), hub);
        QVERIFY(Screen::tap(on<QRadioButton>(hub, "radioButton_manual")));
        QCOMPARE(OnScreenKeys::typeAddress(on<IpWidget>(hub, "widget_ip"), ip), QString());
        QCOMPARE(OnScreenKeys::type(on<QLineEdit>(hub, "lineEdit_port"), "9000"), QString());
        // Confirmed as on the sibling pages.
        QCOMPARE(save(hub, "pushButton_save"), shown("OrbisSettingWidget", "保存成功"));
        QCOMPARE(iniText("Orbis", "ServerIP"), ip);
        QCOMPARE(on<IpWidget>(hub, "widget_ip")->getIp(), ip);

        const int cloud = BaseWidget::CloudServerTestCloudServerWidgetPage;
        m_window->slotSwithPage(cloud);
        QTRY_COMPARE(m_window->getStackCurWidget(), cloud);
        QVERIFY(Screen::tap(on<QRadioButton>(cloud, "radioButton_test")));
        QCOMPARE(OnScreenKeys::typeAddress(on<IpWidget>(cloud, "widget_ip"), ip), QString());
        QCOMPARE(save(cloud, "pushButton_OK"), shown("CloudServerTestCloudServerWidget", "保存成功"));
        // The hub page stored the same address, but under another group, so this key shows that
        // the cloud page saved its own.
        QCOMPARE(iniText("CloudService", "TestServiceIp"), ip);
        QCOMPARE(on<IpWidget>(cloud, "widget_ip")->getIp(), ip);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found and run.
MV410_TEST_MAIN(TestAddressRoad)
#include "tst_addressroad.moc"
