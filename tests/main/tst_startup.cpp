/*
 * Runs the start-up functions inside a sandbox and checks what they leave behind: folders, dump
 * files, INI values, the time zone link and the external commands recorded by TestSandbox. The
 * tests that depend on settings share one order: delete the INI file, write the settings of the
 * row, clear the recorded calls, run the function, compare. A recorded call is one string with
 * tabs between the command and its arguments. File paths go through Platform::path() on the test
 * side too, so both sides look at the same place.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "TestSandbox.h"
#include "main/StartUp.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestStartUp : public QObject
{
    Q_OBJECT

private:
    // Creates a small file with a chosen age for checkDump(). A failed QVERIFY leaves only this
    // helper; the test is marked as failed, but its caller carries on.
    static void makeFile(const QString &path, const QDateTime &modified)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("core");
        // Buffered data written at close would set the modification time to now again, so it has
        // to reach the file before the time is changed.
        f.flush();
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }

private slots:
    void initDirMakesTheWorkingFolders()
    {
        initDir();
        for (const char *folder : {"csvFile", "Upgrade", "DiskUpgrade", "IMG", "initFile", "qcCsvFile",
                                   "selfCheckFile", "selfCheckFile/Production", "Dump", "AreaConfig"})
            QVERIFY2(QDir(Platform::path(QString("/root/MV410/") + folder)).exists(), folder);
        // initDir() also changes the current directory of the process, which stays in force for
        // the tests that follow.
        QCOMPARE(QDir::currentPath(), Platform::path("/root/MV410"));
    }

    void checkDump_data()
    {
        // Entry i is the age of the file core.(i+1): {2, 40} makes core.1 two days old and core.2
        // forty.
        QTest::addColumn<QList<int>>("ageDays");
        QTest::addColumn<QStringList>("kept");
        // Two limits are at work. Of five recent files only the two newest stay, and in the next
        // row a file of 40 days goes although there are just two.
        QTest::newRow("five recent") << QList<int>{1, 2, 3, 4, 5} << QStringList{"core.1", "core.2"};
        QTest::newRow("one too old") << QList<int>{2, 40} << QStringList{"core.1"};
        QTest::newRow("two recent") << QList<int>{0, 3} << QStringList{"core.1", "core.2"};
    }
    void checkDump()
    {
        QFETCH(QList<int>, ageDays);
        QFETCH(QStringList, kept);
        QDir dump(Platform::path("/root/MV410/Dump"));
        // Clears what initDir() or an earlier row left, so that the listing below holds this row's
        // files only.
        dump.removeRecursively();
        QVERIFY(QDir().mkpath(dump.path()));
        // The clean-up may remove files only; this folder has to survive it.
        QVERIFY(dump.mkdir("sub"));
        // Each file is a further minute older than its index before it, so no two times are equal.
        // Ages rise within each row, which makes core.1 the newest.
        for (int i = 0; i < ageDays.size(); ++i)
            makeFile(dump.filePath(QString("core.%1").arg(i + 1)),
                     QDateTime::currentDateTime().addDays(-ageDays[i]).addSecs(-60 * i));
        ::checkDump();
        QCOMPARE(dump.entryList(QDir::Files, QDir::Name), kept);
        QVERIFY(dump.exists("sub"));
    }

    void networkRoads_data()
    {
        QTest::addColumn<QVariantMap>("settings"); // "group/key" -> value
        // The text returned by initNetWork(), compared whole, including the places where two parts
        // follow each other without a separator.
        QTest::addColumn<QString>("trail");
        QTest::addColumn<int>("storedPage");
        QTest::addColumn<QStringList>("calls");
        // With no settings at all the defaults apply: page 1, Wi-Fi allowed. The wired card is
        // then switched off.
        QTest::newRow("wireless, no MAC") << QVariantMap{} << "MAC is emptynetPage:1;isWifiEnable:1;" << 1
                                          << QStringList{"ifconfig\teth0\tdown"};
        // The trail reports page 1 as it was read, while the page stored afterwards is 0.
        QTest::newRow("page 1 without Wi-Fi becomes wired, static")
            << QVariantMap{{"AreaConfig/WifiEnable", false},
                           {"Ethernet/ipMethodType", 1},
                           {"Ethernet/ip", "192.168.1.50"},
                           {"Ethernet/mask", "255.255.255.0"},
                           {"Ethernet/gw", "192.168.1.1"},
                           {"Ethernet/MacAddr", "00:11:22:33:44:55"}}
            << "netPage:1;isWifiEnable:0;ipType:1;Ethernet   ip=192.168.1.50Ethernet   mask=255.255.255.0"
               "Ethernet   gw=192.168.1.1"
            << 0 << QStringList{};
        // Static addressing without any addresses: the trail carries empty values, and page 2 is
        // not turned into 0.
        QTest::newRow("page 2 stays 2")
            << QVariantMap{{"AreaConfig/WifiEnable", false}, {"Network/NetworkPage", 2}, {"Ethernet/ipMethodType", 1}}
            << "MAC is emptynetPage:2;isWifiEnable:0;ipType:1;Ethernet   ip=Ethernet   mask=Ethernet   gw=" << 2
            << QStringList{};
    }
    void networkRoads()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, trail);
        QFETCH(int, storedPage);
        QFETCH(QStringList, calls);
        // Settings of the previous row would otherwise remain and hide the defaults.
        QFile::remove(Platform::path(INIT_INI_PATH));
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            // "Ethernet/ip" splits into the group "Ethernet" and the key "ip". Names and values
            // are passed as lists of equal length, here one each.
            const QStringList key = it.key().split('/');
            Config::writeIniPara(key[0], {key[1]}, {it.value()}, INIT_INI_PATH);
        }
        TestSandbox::current()->clearCalls();
        QCOMPARE(initNetWork(), trail);
        QCOMPARE(Config::readIniPara("Network", "NetworkPage", 1, INIT_INI_PATH), storedPage);
        // The MAC is expected under DeviceOption as well. Rows without one expect an empty text,
        // and since the fallback is "unset", a key that was never written fails the comparison.
        QCOMPARE(Config::readIniPara("DeviceOption", "MacAddr", "unset", INIT_INI_PATH),
                 settings.value("Ethernet/MacAddr").toString());
        const QStringList made = TestSandbox::current()->calls();
        // Further calls are allowed. Rows with an empty list check nothing here and rely on the
        // block below.
        for (const QString &call : calls)
            QVERIFY2(made.contains(call), qPrintable(made.join(" | ")));
        if (storedPage != 1) {
            // The wired road switches the wireless card off and the wired one on.
            QVERIFY2(made.contains("ifconfig\twlan0\tdown"), qPrintable(made.join(" | ")));
            QVERIFY2(made.contains("ifconfig\teth0\tup"), qPrintable(made.join(" | ")));
        }
    }

    // Wi-Fi comes up at start-up only where the Wi-Fi page would show it switched on.
    void startWifi_data()
    {
        QTest::addColumn<QVariantMap>("settings"); // "group/key" -> value
        QTest::addColumn<bool>("on");
        QTest::newRow("switched on") << QVariantMap{{"WIFI/wifi_sw", true}} << true;
        QTest::newRow("switched off") << QVariantMap{{"WIFI/wifi_sw", false}} << false;
        // No stored switch counts as off.
        QTest::newRow("never switched") << QVariantMap{} << false;
        // The switch is on here and in the next row, yet the wired page or the region setting
        // overrules it.
        QTest::newRow("wired road") << QVariantMap{{"WIFI/wifi_sw", true}, {"Network/NetworkPage", 0}} << false;
        QTest::newRow("region forbids Wi-Fi")
            << QVariantMap{{"WIFI/wifi_sw", true}, {"AreaConfig/WifiEnable", false}} << false;
    }
    void startWifi()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(bool, on);
        QFile::remove(Platform::path(INIT_INI_PATH));
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            const QStringList key = it.key().split('/');
            Config::writeIniPara(key[0], {key[1]}, {it.value()}, INIT_INI_PATH);
        }
        TestSandbox::current()->clearCalls();
        ::startWifi();
        // The worker belongs to a singleton and is the same object in every row.
        WirelessNetworkThread &worker = WirelessNetworkSingleton::getInstance()->wifiThread;
        // Checked without waiting, so the command has to be issued before startWifi() returns.
        QCOMPARE(TestSandbox::current()->calls().contains("ifconfig\twlan0\tup"), on);
        if (on) {
            QTRY_VERIFY(worker.isScanning());
            // Scanning must have ended before the next row starts, since the rows that expect
            // Wi-Fi off require an idle worker.
            WirelessNetworkSingleton::getInstance()->switchWifi(false);
            QTRY_VERIFY(!worker.isScanning());
        } else {
            // That nothing happens can't be polled for; the wait gives a late start of the scan
            // time to show.
            QTest::qWait(300);
            QVERIFY(!worker.isScanning());
        }
    }

    void setTimeZone_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("storedZone");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("clockSet");
        QTest::newRow("stored zone only applied") << 0 << "Asia/Tokyo" << "Asia/Tokyo" << false;
        // Without a stored zone the language chooses it: 0 gives Asia/Shanghai, 2 gives
        // Europe/London. The choice is stored, and the clock is set as well.
        QTest::newRow("first run, Chinese") << 0 << "" << "Asia/Shanghai" << true;
        QTest::newRow("first run, other language") << 2 << "" << "Europe/London" << true;
    }
    void setTimeZone()
    {
        QFETCH(int, language);
        QFETCH(QString, storedZone);
        QFETCH(QString, zone);
        QFETCH(bool, clockSet);
        QFile::remove(Platform::path(INIT_INI_PATH));
        Config::writeIniPara("DeviceOption", {"CurLan"}, {language}, INIT_INI_PATH);
        // An empty column means that the key is absent from the file, as on a first run, not that
        // it is present with an empty value.
        if (!storedZone.isEmpty())
            Config::writeIniPara("AreaConfig", {"TimeZone"}, {storedZone}, INIT_INI_PATH);
        TestSandbox::current()->clearCalls();
        ::setTimeZone();
        QCOMPARE(Config::readIniPara("AreaConfig", "TimeZone", "", INIT_INI_PATH), zone);
        // Compares only the end of the link target, such as "/Asia/Tokyo", whatever folder the
        // zone files are in.
        QVERIFY(QFileInfo(Platform::path("/etc/localtime")).symLinkTarget().endsWith("/" + zone));
        const QStringList calls = TestSandbox::current()->calls();
        // With clockSet true at least one recorded call must begin with hwclock; with false there
        // must be none.
        QCOMPARE(calls.filter(QRegularExpression("^hwclock")).isEmpty(), !clockSet);
    }
};

MV410_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
