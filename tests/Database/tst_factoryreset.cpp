/*
 * Fills a sandboxed device with database rows, ini settings and files, runs the factory reset on
 * it, and checks what is gone and what remains. The single test slot drives everything in order:
 * fill, reset, check, reset and check again, then a fresh database start and a reboot call. The
 * database, the ini file and the folders on disk are the shared state, so each step depends on the
 * one before it.
 */
#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/file/MVFileInterface.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// The factory reset in a sandbox filled like a used device: what goes, what stays, and the
// first start that follows.
class TestFactoryReset : public QObject
{
    Q_OBJECT

private:
    static QString dev(const QString &devicePath) { return Platform::path(devicePath); }
    static QString mainDb() { return Platform::appDir() + "/Database/MV410.db"; }
    static QString iniFile() { return dev(INIT_INI_PATH); }

    // Creates missing parent folders first, since QFile does not. A failed QVERIFY by default
    // returns only from this helper, so the caller carries on with the failure recorded.
    static void writeFile(const QString &path, const QByteArray &content = "x")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QStringList entries(const QString &folder)
    {
        QStringList out;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // Paths become relative to the folder: for "/a", the entry "/a/sub/f.csv" turns into
        // "sub/f.csv". Subfolders are listed as entries of their own.
        while (it.hasNext())
            out << it.next().mid(folder.size() + 1);
        // QDirIterator guarantees no order, so sorting is what makes the lists comparable.
        out.sort();
        return out;
    }
    // Runs the statement in a separate sqlite3 process on the database file and returns one string
    // per non-empty output line. Inserts print nothing and give an empty list; a count of zero
    // gives {"0"}.
    static QStringList sqlite(const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {"-batch", mainDb(), statement});
        // A timeout after 20 seconds or an SQL error yields a marker that matches no expected
        // result, so the comparison in the caller fails.
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return {"<sqlite3 failed>"};
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // Device paths, shared by filling and checking so that both cover the same folders. Callers
    // pass each one through dev() before touching the disk.
    static const QStringList &emptiedFolders()
    {
        static const QStringList f{"/root/MV410/qcCsvFile",   "/root/MV410/csvFile",      "/root/MV410/selfCheckFile",
                                   "/root/MV410/IMG",         "/root/MV410/logs",         "/root/MV410/httplog",
                                   "/opt/http_upgrade",       "/root/MV410/CloudUpgrade", "/root/MV410/Upgrade",
                                   "/root/MV410/DiskUpgrade", "/root/MV410/CloudQRCode",  "/root/MV410/Dump"};
        return f;
    }

    void fillDevice()
    {
        // Must come first: the inserts below need the tables to exist.
        sqlInit("MV410.db");
        QCOMPARE(sqlite("INSERT INTO TestReport (pid, visible) VALUES ('a', 1), ('b', 1);"
                        "INSERT INTO QCReport (visible) VALUES (1);"
                        "INSERT INTO DeviceSelfCheckReport (selfCheckDetail) VALUES ('x');"
                        "INSERT INTO FaultInfoTable (faultCode, check_id) VALUES ('E1', 1);"
                        "INSERT INTO WirelessNetworkReport (networkName, password) VALUES ('lab', 'secret');"
                        "INSERT INTO QRCodeTable (cardLot) VALUES ('2401010001');"
                        "INSERT INTO DoctorReport (doctorName) VALUES ('d');"),
                 QStringList());

        {
            QSettings ini(iniFile(), QSettings::IniFormat);
            ini.setValue("DeviceOption/SN", "MV410-0001");
            ini.setValue("DeviceOption/CurLan", 1);
            // Starts as false, so the true expected afterwards has to come from the reset.
            ini.setValue("DeviceOption/Reset", false);
            ini.setValue("CloudService/IsImportDb", false);
            ini.setValue("CloudService/Server", "cloud.example");
            ini.setValue("AreaConfig/TimeZone", "Europe/Berlin");
            // Groups that must vanish entirely; only AreaConfig, CloudService and DeviceOption are
            // expected to survive.
            for (const char *group :
                 {"Ethernet", "WIFI", "Lis", "Orbis", "Personalise", "QC", "SystemSetting", "FibUnit"})
                ini.setValue(QString(group) + "/Key", "value");
        }
        for (const char *name : {"hospitalInformation.ini", "hospitalInformation-reset.ini", "init-reset.ini"})
            writeFile(dev(QString("/root/MV410/initFile/") + name));
        writeFile(dev("/root/MV410/initFile/ProStatus.dat"), "production");
        for (const QString &folder : emptiedFolders()) {
            writeFile(dev(folder + "/file.bin"));
            writeFile(dev(folder + "/sub/deeper/file.csv"));
            // The one entry expected to survive in each folder, while file.bin and the whole sub
            // tree go.
            writeFile(dev(folder + "/.hidden"));
        }
        writeFile(dev("/root/MV410/AutoStart.sh"), "#!/bin/sh\n");
        writeFile(dev("/mnt/usb/sda1/Hemvia_Data_1/keep.csv"));
    }

    void checkResetState()
    {
        QSettings ini(iniFile(), QSettings::IniFormat);
        QStringList groups = ini.childGroups();
        groups.sort();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(groups, (QStringList{"AreaConfig", "CloudService", "DeviceOption"}));
        QCOMPARE(ini.value("DeviceOption/SN").toString(), QString("MV410-0001"));
        QCOMPARE(ini.value("DeviceOption/CurLan").toInt(), 1);
        // The fallback is false, so a missing key fails here too.
        QCOMPARE(Config::readIniPara("DeviceOption", "Reset", false, INIT_INI_PATH), true);
        QCOMPARE(ini.value("CloudService/Server").toString(), QString("cloud.example"));
        QCOMPARE(ini.value("AreaConfig/TimeZone").toString(), QString("Europe/Berlin"));
        QCOMPARE(Config::readIniPara("Lis", "Key", "default", INIT_INI_PATH), QString("default"));

        // The sort is case-sensitive, which puts "ProStatus.dat" before "init.ini".
        QCOMPARE(entries(dev("/root/MV410/initFile")), (QStringList{"ProStatus.dat", "init.ini"}));
        for (const QString &folder : emptiedFolders())
            QCOMPARE(entries(dev(folder)), QStringList{".hidden"});
        QVERIFY(QFile::exists(dev("/root/MV410/AutoStart.sh")));
        QVERIFY(QFile::exists(dev("/mnt/usb/sda1/Hemvia_Data_1/keep.csv")));

        QVERIFY(QFile::exists(mainDb()));
        // The tables must still exist but be empty: a dropped table makes sqlite3 fail and returns
        // the marker instead of "0". Version is emptied as well, which the later sqlInit has to
        // refill.
        for (const char *table :
             {"TestReport", "QCReport", "DoctorReport", "DeviceSelfCheckReport", "WirelessNetworkReport",
              "ReferenceRangeTable", "FaultInfoTable", "QRCodeTable", "Version"})
            QCOMPARE(sqlite(QString("SELECT count(*) FROM %1").arg(table)), QStringList{"0"});
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
    }

private slots:
    void resetToFactoryState()
    {
        fillDevice();
        // Drops calls recorded while filling, so the reboot looked for at the end was recorded
        // after this point.
        TestSandbox::current()->clearCalls();
        MVFileInterface::deviceFormatting();
        checkResetState();

        // Twice in a row is the same as once, also with the files already gone.
        MVFileInterface::deviceFormatting();
        checkResetState();

        // The first start after the reboot: version 26 and the default ranges, no migration.
        sqlInit("MV410.db");
        // Comparing the whole list also proves there is exactly one row; a second would add
        // another line.
        QCOMPARE(sqlite("SELECT version FROM Version"), QStringList{"26"});
        QCOMPARE(sqlite("SELECT count(*) FROM ReferenceRangeTable"), QStringList{"16"});
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport"), QStringList{"0"});

        // The page reboots after the reset: the sandbox's stand-in takes the call (last, since
        // it also ends the event loop, which later waits would see).
        Config::reboot();
        QVERIFY(TestSandbox::current()->calls().contains("reboot"));
    }
};

MV410_TEST_GUILESS_MAIN(TestFactoryReset)
#include "tst_factoryreset.moc"
