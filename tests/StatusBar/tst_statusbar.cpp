#include "Config/Config.h"
#include "Database/DbTable.h"
#include "Database/DeviceSelfCheckReport.h"
#include "Database/FaultInfoTable.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "TestSandbox.h"
#include "Util/Network/WiredNetCard.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>

namespace {

QString root()
{
    return TestSandbox::current()->root();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int dhcpRequests()
{
    return mainLog().count("] startDhcp\n");
}

// The wired card: listed by ifconfig (up) or not, with a link (RUNNING) or not.
void setWired(bool up, bool link)
{
    writeFile(root() + "/var/run/eth0.state", QByteArray(up ? "up" : "down") + (link ? " link\n" : " nolink\n"));
}

void stageIfconfig()
{
    const QString path = root() + "/etc/sim/ifconfig";
    writeFile(path, "#!/bin/sh\n"
                    "read -r up link < '" +
                        root().toUtf8() +
                        "/var/run/eth0.state'\n"
                        "case \"$*\" in\n"
                        "  '') [ \"$up\" = up ] && printf 'eth0      Link encap:Ethernet\\n'; printf 'lo        Link "
                        "encap:Local Loopback\\n' ;;\n"
                        "  eth0) [ \"$link\" = link ] && printf 'eth0  UP BROADCAST RUNNING MULTICAST\\n' || printf "
                        "'eth0  UP BROADCAST MULTICAST\\n' ;;\n"
                        "  *) echo \"$1\" ;;\n"
                        "esac\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void setUsbStick(bool present)
{
    if (present) {
        QDir().mkpath(root() + "/mnt/usb/sda1");
        writeFile(root() + "/dev/sda1", "");
    } else {
        QDir(root() + "/mnt/usb/sda1").removeRecursively();
        QFile::remove(root() + "/dev/sda1");
    }
}

void setIni(const QString &group, const QString &key, const QVariant &value)
{
    Config::writeIniPara(group, {key}, {value}, INIT_INI_PATH);
}

void addFault(FaultInfoTable::FaultLevel level, bool solved, const QDateTime &when)
{
    FaultInfoTable fault;
    fault.faultCode = "E101";
    fault.faultLevel = level;
    fault.isSolve = solved;
    fault.occurTime = when;
    QCOMPARE(qx::dao::insert(fault).type(), QSqlError::NoError);
}

std::atomic<int> g_devState{1};
std::atomic<bool> g_lis{false};
QString g_wiredAddress;

} // namespace

// The status-bar poller's passes and its loop, against scripted tools, a USB stick folder, the
// fault table and filled-in sources for the device state, the LIS link and the wired address.
class TestStatusBar : public QObject
{
    Q_OBJECT

private:
    StatusBarThread *bar() { return StatusBarThread::getInstance(); }
    // While a DHCP run holds the card the wired rule sees its last known state.
    void waitCardIdle() { QTRY_VERIFY_WITH_TIMEOUT(!WiredNetCard::getInstance()->isRunning(), 10000); }
    StatusBarIcons pass()
    {
        bar()->runPass();
        return bar()->icons();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        qx::QxSqlDatabase::getSingleton()->setDriverName("QSQLITE");
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(Platform::appDir() + "/Database/MV410.db");
        createTable<DeviceSelfCheckReport>("DeviceSelfCheckReport");
        createTable<FaultInfoTable>("FaultInfoTable");
        stageIfconfig();
        setWired(true, true);
        TestSandbox::current()->stageTool("udhcpc", "");
        bar()->setDeviceStateSource([] { return g_devState.load(); });
        bar()->setLisStateSource([] { return g_lis.load(); });
        bar()->setWiredAddressSource([] { return g_wiredAddress; });
        setUsbStick(true);
    }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!WiredNetCard::getInstance()->isRunning(), 10000);
        g_devState = 1;
        g_lis = false;
        g_wiredAddress.clear();
        setWired(true, true);
        setIni("Network", "NetworkPage", 1);
        setIni("WIFI", "wifi_sw", false);
        setIni("Ethernet", "ipMethodType", 0);
    }

    // Runs first: a program that starts in the fault state shows the icon on its first pass.
    void faultIconBlinks()
    {
        QSqlQuery(qx::QxSqlDatabase::getDatabase()).exec("DELETE FROM FaultInfoTable");
        g_devState = 3;
        StatusBarIcons icons = pass();
        QVERIFY(icons.fault.isShow);
        QCOMPARE(icons.fault.iconPath, QString(":/Icon/20230302/fault_level_stop.png"));
        icons = pass();
        QVERIFY(icons.fault.isShow);
        QCOMPARE(icons.fault.iconPath, QString());

        // Leaving the fault state hides the label; the next fault pass starts blank.
        g_devState = 1;
        QVERIFY(!pass().fault.isShow);
        g_devState = 2;
        QVERIFY(!pass().fault.isShow);
        g_devState = 3;
        addFault(FaultInfoTable::Stop, false, QDateTime::currentDateTime().addSecs(-60));
        addFault(FaultInfoTable::Warning, true, QDateTime::currentDateTime());
        addFault(FaultInfoTable::Warning, false, QDateTime::currentDateTime().addSecs(-30));
        QStringList paths;
        for (int i = 0; i < 4; ++i) {
            icons = pass();
            QVERIFY(icons.fault.isShow);
            paths << icons.fault.iconPath;
        }
        // The most recent unsolved fault (a warning) decides; the solved one does not count.
        const QString warning = ":/Icon/20230302/fault_level_warning.png";
        QCOMPARE(paths, (QStringList{"", warning, "", warning}));

        addFault(FaultInfoTable::Stop, false, QDateTime::currentDateTime().addSecs(-10));
        pass();
        QCOMPARE(pass().fault.iconPath, QString(":/Icon/20230302/fault_level_stop.png"));
    }

    void wifiIcon_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("icon");
        QTest::newRow("-50") << true << -50 << ":/Icon/wifi-4.png";
        QTest::newRow("-70") << true << -70 << ":/Icon/wifi-4.png";
        QTest::newRow("-71") << true << -71 << ":/Icon/wifi-3.png";
        QTest::newRow("-100") << true << -100 << ":/Icon/wifi-3.png";
        QTest::newRow("-101") << true << -101 << ":/Icon/wifi-2.png";
        QTest::newRow("-120") << true << -120 << ":/Icon/wifi-2.png";
        QTest::newRow("-150") << true << -150 << ":/Icon/wifi-1.png";
        QTest::newRow("-151") << true << -151 << ":/Icon/wifi-0.png";
        QTest::newRow("not connected, strong") << false << -40 << ":/Icon/wifi-failed.png";
        QTest::newRow("not connected, weak") << false << -200 << ":/Icon/wifi-failed.png";
    }

    void wifiIcon()
    {
        QFETCH(bool, connected);
        QFETCH(int, level);
        QFETCH(QString, icon);
        WifiInfo info;
        info.isConnected = connected;
        info.signalLevel = level;
        QCOMPARE(StatusBarThread::getWifiIcon(info), icon);
    }

    void wifiRule()
    {
        // Wi-Fi switched off: neither network icon.
        StatusBarIcons icons = pass();
        QVERIFY(!icons.wifi.isShow);
        QVERIFY(!icons.wired.isShow);

        // Switched on before the Wi-Fi pages made the worker: nothing connected.
        setIni("WIFI", "wifi_sw", true);
        QVERIFY(!WirelessNetworkSingleton::exists());
        icons = pass();
        QVERIFY(icons.wifi.isShow);
        QCOMPARE(icons.wifi.iconPath, QString(":/Icon/wifi-failed.png"));
        QVERIFY(!icons.wired.isShow);

        WifiInfo current;
        current.ssid = "Home";
        current.isConnected = true;
        current.signalLevel = -70;
        WirelessNetworkSingleton::getInstance()->wifiThread.setCurrentWifi(current);
        icons = pass();
        QVERIFY(icons.wifi.isShow);
        QCOMPARE(icons.wifi.iconPath, QString(":/Icon/wifi-4.png"));
        WirelessNetworkSingleton::getInstance()->wifiThread.resetCurrentWifi();
        QCOMPARE(pass().wifi.iconPath, QString(":/Icon/wifi-failed.png"));
    }

    void usbStick()
    {
        StatusBarIcons icons = pass();
        QVERIFY(icons.usb.isShow);
        QCOMPARE(icons.usbPath, root() + "/mnt/usb/sda1/");
        QCOMPARE(bar()->usbPath(), icons.usbPath);

        setUsbStick(false);
        QElapsedTimer clock;
        clock.start();
        icons = pass();
        QVERIFY(clock.elapsed() >= 1800);
        QVERIFY(!icons.usb.isShow);
        QCOMPARE(icons.usbPath, QString());
        QCOMPARE(bar()->usbPath(), QString());
        setUsbStick(true);
    }

    void wiredStaticAddress()
    {
        setIni("Network", "NetworkPage", 0);
        setIni("WIFI", "wifi_sw", true);
        setIni("Ethernet", "ipMethodType", 1);
        const int before = dhcpRequests();
        // Whatever address the card has.
        StatusBarIcons icons = pass();
        QVERIFY(icons.wired.isShow);
        QVERIFY(!icons.wifi.isShow);
        g_wiredAddress = "192.168.1.20";
        QVERIFY(pass().wired.isShow);
        setWired(true, false);
        QVERIFY(!pass().wired.isShow);
        // Static addressing starts no DHCP when the link goes.
        QCOMPARE(dhcpRequests(), before);
        setWired(true, true);
        QVERIFY(pass().wired.isShow);
    }

    void wiredDhcpRestarts()
    {
        setIni("Network", "NetworkPage", 0);
        // A link without an address: DHCP is asked for on 15 passes, then no more.
        int before = dhcpRequests();
        for (int i = 0; i < 20; ++i)
            QVERIFY(!pass().wired.isShow);
        QCOMPARE(dhcpRequests() - before, 15);
        g_wiredAddress = "192.168.1.20";
        QVERIFY(pass().wired.isShow);
        QCOMPARE(dhcpRequests() - before, 15);

        // Pulling the cable starts DHCP once, however long it stays out.
        waitCardIdle();
        before = dhcpRequests();
        setWired(true, false);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!pass().wired.isShow);
        QCOMPARE(dhcpRequests() - before, 1);
        // Plugged in again (with its address) and pulled again: once more.
        waitCardIdle();
        setWired(true, true);
        QVERIFY(pass().wired.isShow);
        setWired(true, false);
        QVERIFY(!pass().wired.isShow);
        QVERIFY(!pass().wired.isShow);
        QCOMPARE(dhcpRequests() - before, 2);

        // After the link came back without an address the count starts afresh.
        waitCardIdle();
        setWired(true, true);
        g_wiredAddress.clear();
        before = dhcpRequests();
        for (int i = 0; i < 16; ++i)
            pass();
        QCOMPARE(dhcpRequests() - before, 15);
    }

    void wiredCardBroughtUpEveryEleventhPass()
    {
        setIni("Network", "NetworkPage", 0);
        setIni("Ethernet", "ipMethodType", 1);
        setWired(false, true);
        TestSandbox::current()->clearCalls();
        for (int i = 0; i < 22; ++i)
            pass();
        QCOMPARE(TestSandbox::current()->calls().filter("ifconfig\teth0\tup").size(), 2);
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^ifconfig$")).size(), 2);
    }

    void lisIcon()
    {
        QVERIFY(!pass().lis.isShow);
        g_lis = true;
        QVERIFY(pass().lis.isShow);
        g_lis = false;
        QVERIFY(!pass().lis.isShow);
    }

    // Runs last: the loop is stopped for good.
    void loopRefreshesAndStopsAtOnce()
    {
        QSignalSpy spy(bar(), &StatusBarThread::sigRefreshIcon);
        g_lis = true;
        bar()->start();
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 5000);
        QVERIFY(bar()->icons().lis.isShow);
        QVERIFY(bar()->icons().usb.isShow);

        // Stopped in the middle of the USB look-up (no stick: a 2 s wait) it ends at once.
        setUsbStick(false);
        QTest::qWait(1300);
        QElapsedTimer clock;
        clock.start();
        bar()->stop();
        QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(bar()->isFinished());
    }
};

MV410_TEST_GUILESS_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
