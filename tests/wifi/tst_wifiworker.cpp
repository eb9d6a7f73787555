#include "Config/Config.h"
#include "Database/DbTable.h"
#include "Database/WirelessNetworkReport.h"
#include "Platform/Platform.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "TestSandbox.h"
#include "Util/wifi/WifiConnect.h"
#include "WifiStandins.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(QList<bool>)

namespace {

QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// wpa_cli's scan results: a heading, a network seen from two access points, hidden and
// nameless networks, escaped names, a name holding a tab and a signal that is no number.
const char *const kScanResults = "bssid / frequency / signal level / flags / ssid\n"
                                 "aa:bb:cc:00:00:01\t2412\t-60\t[WPA2-PSK-CCMP][ESS]\tHome\n"
                                 "aa:bb:cc:00:00:02\t2437\t-40\t[WPA2-PSK-CCMP][ESS]\tHome\n"
                                 "aa:bb:cc:00:00:03\t2437\t-40\t[ESS]\tHome\n"
                                 "aa:bb:cc:00:00:04\t2462\t-30\t[WPA2-PSK-CCMP][ESS]\t\\x00\\x00\\x00\\x00\n"
                                 "aa:bb:cc:00:00:05\t2412\t-20\t[ESS]\t\n"
                                 "aa:bb:cc:00:00:06\t2412\t-25\t[ESS]\tTab\tbed\n"
                                 "aa:bb:cc:00:00:07\t2412\tstrong\t[WEP][ESS]\t\\xe5\\xae\\xb6Net\n"
                                 "aa:bb:cc:00:00:08\t2412\t-90\t[wpa2-psk][ESS]\tCafe\n"
                                 "aa:bb:cc:00:00:09\t5180\t-75\t[WPA-PSK-TKIP][ESS]\ta\\\"b\\\\c\n";

void addRemembered(const QString &name, const QString &password, const QDateTime &when)
{
    WirelessNetworkReport row;
    row.networkName = name;
    row.password = password;
    row.connectTime = when;
    QCOMPARE(qx::dao::save(row).type(), QSqlError::NoError);
}

void clearRemembered()
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    QVERIFY(q.exec("DELETE FROM WirelessNetworkReport"));
}

WifiInfo network(const QString &ssid, int level)
{
    WifiInfo info;
    info.ssid = ssid;
    info.signalLevel = level;
    return info;
}

} // namespace

// The Wi-Fi worker in its thread against scripted wpa_supplicant, wpa_cli, ifconfig and udhcpc.
class TestWifiWorker : public QObject
{
    Q_OBJECT

private:
    WirelessNetworkSingleton *wifi() { return WirelessNetworkSingleton::getInstance(); }
    WirelessNetworkThread &worker() { return wifi()->wifiThread; }

    // Runs `work` in the worker thread and waits for it.
    void inWorker(const std::function<void()> &work)
    {
        QVERIFY(QMetaObject::invokeMethod(&worker(), work, Qt::BlockingQueuedConnection));
    }

    int scanResultCalls() { return TestSandbox::current()->calls().filter("\tscan_results").size(); }

    void stopScanning()
    {
        if (!worker().isScanning())
            return;
        worker().stopScan();
        QTRY_VERIFY_WITH_TIMEOUT(!worker().isScanning(), 2000);
        // A tick under way runs out: its longest pause between two tools is 2 s.
        int calls = -1;
        while (calls != TestSandbox::current()->calls().size()) {
            calls = TestSandbox::current()->calls().size();
            QTest::qWait(2500);
        }
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        qx::QxSqlDatabase::getSingleton()->setDriverName("QSQLITE");
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(Platform::appDir() + "/Database/MV410.db");
        createTable<WirelessNetworkReport>("WirelessNetworkReport");
        wifisim::stageAll();
        TestSandbox::current()->stageTool("wpa_cli", kScanResults);
        QVERIFY(wifi()->thread.isRunning());
    }

    void init()
    {
        wifisim::stageAll();
        TestSandbox::current()->stageTool("wpa_cli", kScanResults);
        Config::writeIniPara("WIFI", {"wifi_auto"}, {false}, INIT_INI_PATH);
        worker().resetCurrentWifi();
        TestSandbox::current()->clearCalls();
    }

    void cleanup() { stopScanning(); }

    void refreshBeforeAnyScanIsEmpty()
    {
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigFinishScan);
        wifi()->refreshWifiList();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        QVERIFY(spy.at(0).at(0).value<QList<WifiInfo>>().isEmpty());
    }

    void parseLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("encrypted");

        QTest::newRow("WPA2") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[WPA2-PSK-CCMP][ESS]\tHome"
                              << "Home" << -55 << true;
        QTest::newRow("open") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[ESS]\tHome"
                              << "Home" << -55 << false;
        QTest::newRow("WEP") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[WEP][ESS]\tHome"
                             << "Home" << -55 << true;
        QTest::newRow("lower-case wpa is not WPA") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[wpa2-psk]\tHome"
                                                   << "Home" << -55 << false;
        QTest::newRow("signal not a number") << "aa:bb:cc:dd:ee:ff\t2412\tn/a\t[ESS]\tHome"
                                             << "Home" << 0 << false;
        QTest::newRow("escaped UTF-8") << "aa:bb:cc:dd:ee:ff\t2412\t-1\t[ESS]\t\\xe5\\xae\\xb6"
                                       << "家" << -1 << false;
        QTest::newRow("plain and escaped mixed") << "aa:bb:cc:dd:ee:ff\t2412\t-1\t[ESS]\tA\\xe5\\xae\\xb6B\\x21"
                                                 << "A家B!" << -1 << false;
        QTest::newRow("escaped quote and backslash") << "aa:bb:cc:dd:ee:ff\t2412\t-1\t[ESS]\ta\\\"b\\\\x41"
                                                     << "a\"b\\x41" << -1 << false;
        QTest::newRow("heading") << "bssid / frequency / signal level / flags / ssid" << QString() << 0 << false;
        QTest::newRow("empty name (four fields)") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[ESS]\t" << QString() << 0 << false;
        QTest::newRow("tab in name (six fields)")
            << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[ESS]\tA\tB" << QString() << 0 << false;
        QTest::newRow("zero bytes") << "aa:bb:cc:dd:ee:ff\t2412\t-55\t[ESS]\t\\x00\\x00" << QString() << 0 << false;
    }

    void parseLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, ssid);
        QFETCH(int, level);
        QFETCH(bool, encrypted);
        QMap<QString, WifiInfo> map;
        WirelessNetworkThread::parseWifiInfo(line + "\n", map);
        if (ssid.isEmpty()) {
            QVERIFY(map.isEmpty());
            return;
        }
        QCOMPARE(map.keys(), QStringList{ssid});
        const WifiInfo info = map.value(ssid);
        QCOMPARE(info.ssid, ssid);
        QCOMPARE(info.bssid, QString("aa:bb:cc:dd:ee:ff"));
        QCOMPARE(info.signalLevel, level);
        QCOMPARE(info.isEncrypted, encrypted);
        QVERIFY(info.password.isEmpty() && info.connectResult.isEmpty() && !info.isConnected && !info.isConnecting);
    }

    void scanPublishesStrongestFirst()
    {
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigFinishScan);
        worker().startScan();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        const QList<WifiInfo> list = spy.at(0).at(0).value<QList<WifiInfo>>();
        QStringList names;
        for (const WifiInfo &info : list)
            names << QString("%1/%2/%3/%4")
                         .arg(info.ssid)
                         .arg(info.signalLevel)
                         .arg(info.bssid.right(2))
                         .arg(info.isEncrypted);
        // Home: the stronger of its access points, the earlier one on equal levels.
        QCOMPARE(names, (QStringList{"家Net/0/07/1", "Home/-40/02/1", "a\"b\\c/-75/09/1", "Cafe/-90/08/0"}));

        const QString conf = TestSandbox::current()->root() + "/etc/wpa_supplicant.conf";
        const QStringList calls = TestSandbox::current()->calls().filter(QRegularExpression("^(wpa_|insmod|lsmod)"));
        QCOMPARE(calls, (QStringList{"lsmod", "wpa_supplicant\t-D\tnl80211\t-i\twlan0\t-c\t" + conf + "\t-B",
                                     "wpa_cli\t-i\twlan0\tscan", "wpa_cli\t-i\twlan0\tscan_results"}));
        QCOMPARE(wifisim::readConf(), QByteArray("ctrl_interface=/var/run/wpa_supplicant"));
    }

    void missingDriverIsLoaded()
    {
        TestSandbox::current()->stageTool("lsmod", "Module  Size  Used by\n");
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigFinishScan);
        worker().startScan();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 15000);
        QVERIFY(TestSandbox::current()->calls().contains("insmod\t" + TestSandbox::current()->root() +
                                                         "/lib/modules/4.9.170/8723bu.ko"));
        QVERIFY(mainLog().contains("] insmod 8723bu\n"));
    }

    void connectedNetworkLeadsTheList()
    {
        WifiInfo current = network("Cafe", -50);
        current.isConnected = true;
        worker().setCurrentWifi(current);
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigFinishScan);
        wifi()->refreshWifiList();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        const QList<WifiInfo> list = spy.at(0).at(0).value<QList<WifiInfo>>();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.first().ssid, QString("Cafe(已保存)"));
        QVERIFY(list.first().isConnected);
        QCOMPARE(list.at(1).ssid, QString("家Net"));
        QCOMPARE(worker().getCurrentWifi().signalLevel, -90);
        QCOMPARE(worker().getCurrentWifi().bssid, QString("aa:bb:cc:00:00:08"));
        // The suffix is for display only: a connection made from that row uses the real name.
        QCOMPARE(worker().realSsid(list.first()), QString("Cafe"));
        WifiInfo other = list.at(1);
        other.ssid = "Other(已保存)";
        QCOMPARE(worker().realSsid(other), QString("Other(已保存)"));
    }

    void connectionOutcome_data()
    {
        QTest::addColumn<QByteArray>("supplicant");
        QTest::addColumn<int>("dhcpSeconds");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QByteArray>("logged");
        QTest::addColumn<int>("minMs");

        QTest::newRow("connected") << QByteArray("connect") << 0 << true << "" << QByteArray("] Home connectd ok\n")
                                   << 3600;
        // Only a key the network refused, and refused again on the retry, is a wrong password.
        QTest::newRow("key refused") << QByteArray("wrongkey") << 0 << false << "INCORRECT"
                                     << QByteArray("] Home connectd failed PASSWORD_INCORRECT\n") << 2000;
        // A handshake that lost a frame reads as a refused key; the retry joins.
        QTest::newRow("joined on the retry")
            << QByteArray("lostframe") << 0 << true << "" << QByteArray("] Home connectd ok\n") << 5600;
        QTest::newRow("supplicant ends at once") << QByteArray("exit") << 0 << false << "OTHRE"
                                                 << QByteArray("] Home connectd failed OTHRE_REASON\n") << 1000;
        QTest::newRow("DHCP past its limit") << QByteArray("connect") << 30 << false << "OTHRE"
                                             << QByteArray("] Home connectd failed OTHRE_REASON\n") << 11000;
    }

    void connectionOutcome()
    {
        QFETCH(QByteArray, supplicant);
        QFETCH(int, dhcpSeconds);
        QFETCH(bool, connected);
        QFETCH(QString, result);
        QFETCH(QByteArray, logged);
        QFETCH(int, minMs);
        wifisim::setSupplicant(supplicant);
        wifisim::setDhcpSeconds(dhcpSeconds);
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigFinishConnect);
        const int before = mainLog().size();
        QElapsedTimer clock;
        clock.start();
        WifiInfo request = network("Home", -60);
        request.password = "secret12";
        worker().startConnect(request);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
        QVERIFY2(clock.elapsed() >= minMs, qPrintable(QString::number(clock.elapsed())));

        const WifiInfo done = spy.at(0).at(0).value<WifiInfo>();
        QCOMPARE(done.ssid, QString("Home"));
        QCOMPARE(done.isConnected, connected);
        QCOMPARE(done.connectResult, result);
        const WifiInfo current = worker().getCurrentWifi();
        if (connected) {
            // Remembered with the derived key, never the passphrase.
            const QString key = WifiConnect::derivePsk("secret12", "Home");
            QCOMPARE(done.password, key);
            QCOMPARE(current.ssid, QString("Home"));
            QCOMPARE(current.password, key);
            QCOMPARE(current.signalLevel, -50);
            QVERIFY(current.isConnected);
        } else {
            QCOMPARE(current.ssid, QString());
            QVERIFY(!current.isConnected);
        }
        const QByteArray log = mainLog().mid(before);
        QVERIFY2(log.contains(logged), log.constData());
        QVERIFY(log.contains("] slotStartConnect Home (password given)\n"));
        QVERIFY(!log.contains("secret12"));

        QStringList expected{"ifconfig", "ifconfig\twlan0\tdown", "lsmod", "ifconfig\twlan0\tup",
                             "wpa_supplicant\t-D\tnl80211\t-i\twlan0\t-c\t" + wifisim::confPath()};
        if (connected || dhcpSeconds > 0)
            expected << "killall\tudhcpc"
                     << "udhcpc\t-i\twlan0";
        QCOMPARE(TestSandbox::current()->calls(), expected);
    }

    void linkLoss_data()
    {
        QTest::addColumn<QList<bool>>("running");
        QTest::addColumn<int>("lost");
        QTest::newRow("four failed checks") << QList<bool>{false, false, false, false} << 1;
        QTest::newRow("three failed, then a good one") << QList<bool>{false, false, false, true} << 0;
        QTest::newRow("a good check starts the count again")
            << QList<bool>{false, false, false, true, false, false, false} << 0;
        QTest::newRow("eight failed checks")
            << QList<bool>{false, false, false, false, false, false, false, false} << 2;
    }

    void linkLoss()
    {
        QFETCH(QList<bool>, running);
        QFETCH(int, lost);
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigWifiStatus);
        WifiInfo current = network("Home", -50);
        current.isConnected = true;
        current.bssid = "aa:bb:cc:00:00:02";
        for (bool up : running) {
            if (!worker().getCurrentWifi().isConnected)
                worker().setCurrentWifi(current);
            wifisim::setWlanRunning(up);
            inWorker([this] { worker().onCheckStatus(); });
        }
        // Leave the count at 0 for the next row.
        worker().setCurrentWifi(current);
        wifisim::setWlanRunning(true);
        inWorker([this] { worker().onCheckStatus(); });
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), lost, 1000);
        for (const QList<QVariant> &args : spy)
            QCOMPARE(args.at(0).toBool(), false);
    }

    void linkLossClearsTheRecordAfterTwentySeconds()
    {
        WifiInfo current = network("Home", -50);
        current.isConnected = true;
        current.bssid = "aa:bb:cc:00:00:02";
        worker().setCurrentWifi(current);
        wifisim::setWlanRunning(false);
        TestSandbox::current()->stageTool("wpa_cli", "");
        QSignalSpy spy(wifi(), &WirelessNetworkSingleton::sigWifiStatus);
        QElapsedTimer clock;
        clock.start();
        worker().startScan();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 26000);
        QVERIFY2(clock.elapsed() >= 18000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        const WifiInfo after = worker().getCurrentWifi();
        QCOMPARE(after.ssid, QString());
        QCOMPARE(after.password, QString());
        QCOMPARE(after.signalLevel, -200);
        QVERIFY(!after.isConnected);
        QCOMPARE(after.bssid, QString("aa:bb:cc:00:00:02"));
        QVERIFY(mainLog().contains("] Home disconnect\n"));
    }

    void stopDuringATickHolds()
    {
        worker().startScan();
        // The tick is in its waits once the scan request has gone out.
        QTRY_VERIFY_WITH_TIMEOUT(TestSandbox::current()->calls().contains("wpa_cli\t-i\twlan0\tscan"), 10000);
        worker().stopScan();
        QTRY_COMPARE_WITH_TIMEOUT(scanResultCalls(), 1, 5000);
        QTest::qWait(6500);
        QCOMPARE(scanResultCalls(), 1);
        QVERIFY(!worker().isScanning());
    }

    void autoConnectList()
    {
        clearRemembered();
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        QList<WifiInfo> seen;
        for (int i = 0; i < 12; ++i) {
            addRemembered(QString("Net%1").arg(i), QString("key%1").arg(i), base.addSecs(i));
            seen << network(QString("Net%1").arg(i), -60);
        }
        // Remembered but not in sight: not queued.
        addRemembered("FarAway", "x", base.addSecs(100));
        Config::writeIniPara("WIFI", {"wifi_auto"}, {true}, INIT_INI_PATH);

        // A worker of its own: the list is consumed only by scan ticks.
        WirelessNetworkThread local;
        local.createAutoList(seen);
        QList<WifiInfo> queued = local.autoConnectList();
        QCOMPARE(queued.size(), 11);
        QCOMPARE(queued.first().ssid, QString("Net11"));
        QCOMPARE(queued.first().password, QString("key11"));
        QCOMPARE(queued.last().ssid, QString("Net1"));
        QVERIFY(mainLog().contains("] Add auto connect wifi:Net11\n"));

        // Not while connected, and not again while the list still holds networks.
        WifiInfo connected = network("Net0", -50);
        connected.isConnected = true;
        WirelessNetworkThread busy;
        busy.setCurrentWifi(connected);
        busy.createAutoList(seen);
        QVERIFY(busy.autoConnectList().isEmpty());
        local.createAutoList({network("FarAway", -50)});
        QCOMPARE(local.autoConnectList().size(), 11);
        QCOMPARE(local.autoConnectList().first().ssid, QString("Net11"));
    }

    void autoConnectTriesTheNextNetworkEachTick()
    {
        // What an older database holds (a passphrase) and what is stored now (the derived key).
        clearRemembered();
        const QString homeKey = WifiConnect::derivePsk("secret12", "Home");
        addRemembered("Cafe", "coffee123", QDateTime::currentDateTime().addSecs(-20));
        addRemembered("Home", homeKey, QDateTime::currentDateTime().addSecs(-10));
        Config::writeIniPara("WIFI", {"wifi_auto"}, {true}, INIT_INI_PATH);
        wifisim::setSupplicant("exit");

        QSignalSpy scans(wifi(), &WirelessNetworkSingleton::sigFinishScan);
        QSignalSpy attempts(wifi(), &WirelessNetworkSingleton::sigFinishConnect);
        worker().startScan();
        QTRY_COMPARE_WITH_TIMEOUT(scans.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(attempts.count(), 1, 10000);
        QCOMPARE(attempts.at(0).at(0).value<WifiInfo>().ssid, QString("Home"));
        QCOMPARE(attempts.at(0).at(0).value<WifiInfo>().connectResult, QString("OTHRE"));
        QVERIFY(wifisim::readConf().contains("\npsk=" + homeKey.toLatin1() + "\n"));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(attempts.count(), 2, 10000);
        QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(attempts.at(1).at(0).value<WifiInfo>().ssid, QString("Cafe"));
        QVERIFY(wifisim::readConf().contains("\npsk=\"coffee123\"\n"));
        // The list is used up: the next tick scans again.
        QTRY_COMPARE_WITH_TIMEOUT(scans.count(), 2, 15000);
    }
};

MV410_TEST_GUILESS_MAIN(TestWifiWorker)
#include "tst_wifiworker.moc"
