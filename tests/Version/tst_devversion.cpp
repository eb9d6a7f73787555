/*
 * Checks how upgrade packages are accepted and ordered, and how the start script and a package's
 * root file system reach their places on disk. Data-driven slots feed name or script variants to
 * one shared DevVersion instance, then compare its return value with what it left in the log and
 * on disk. Paths written as on the device, such as /root/MV410, are looked up through
 * Platform::path. The expected values are tied to the program version and to the script in the
 * source tree, so a change to either has to be carried into the rows here.
 */
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>

#include "TestFiles.h"

using TestFiles::write;
using TestFiles::read;
using TestFiles::mainLog;

// Version texts, package order, start-script replacement and root-file-system staging.
class TestDevVersion : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString installed() { return Platform::path("/root/MV410/AutoStart.sh"); }
    static QByteArray sourceScript()
    {
        // Read from the source tree named by the environment, so an installed copy is compared
        // with the script as it stands there and not with text repeated in the test.
        return read(qEnvironmentVariable("MV410_SOURCE_DIR") + "/src/Resource/Shell/AutoStart.sh");
    }

private slots:
    // Logging has to run before the first test, because several tests take their proof from
    // mainLog().
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    void versionTexts()
    {
        DevVersion &v = DevVersion::getInstance();
        QCOMPARE(&v, &DevVersion::getInstance());
        // The log text expected in compare() repeats this version, so both change together.
        QCOMPARE(v.softwareVersion, QString("V3.0.06.02"));
        QVERIFY(v.cloudLibVersion.isEmpty());
        QVERIFY(v.kernelVersion.isEmpty());
    }

    void compare_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("newer major 3") << "Hemvia_All_Upgrade_V3.0.07.00.zip" << true;
        QTest::newRow("older but major 3") << "Hemvia_All_Upgrade_V3.0.01.00.zip" << true;
        QTest::newRow("major 2") << "Hemvia_All_Upgrade_V2.9.99.99.zip" << false;
        // One digit decides, not the whole number: "10" is read as 1, which is below the current
        // major 3, so the package is refused.
        QTest::newRow("major 10 reads 1") << "Hemvia_All_Upgrade_V10.0.0.0.zip" << false;
        // Without the usual prefix the second character stands where the digit is expected; here
        // it is "V", which gives no number and is refused, while "V4.zip" below gives 4 and
        // passes.
        QTest::newRow("no prefix, V as digit") << "xV3.zip" << false;
        QTest::newRow("no prefix, digit second") << "V4.zip" << true;
        QTest::newRow("one character") << "7" << true;
        QTest::newRow("empty") << "" << false;
    }
    void compare()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(DevVersion::getInstance().compare(name), expected);
        QVERIFY(mainLog().contains(QString("Compare curVer:V3.0.06.02 upgradeName:%1").arg(name)));
    }

    void versionSort_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("short groups pad higher") << "Hemvia_All_Upgrade_V3.0.6.2.zip"
                                                 << "Hemvia_All_Upgrade_V3.0.06.02.zip" << true;
        QTest::newRow("reverse") << "Hemvia_All_Upgrade_V3.0.06.02.zip"
                                 << "Hemvia_All_Upgrade_V3.0.6.2.zip" << false;
        QTest::newRow("newer") << "/mnt/usb/sda1/Hemvia_All_Upgrade_V3.0.07.00.zip"
                               << "/mnt/usb/sda1/Hemvia_All_Upgrade_V3.0.06.02.zip" << true;
        // Equal names must give false, since std::sort needs a strict ordering.
        QTest::newRow("equal") << "Hemvia_All_Upgrade_V3.0.06.02.zip"
                               << "Hemvia_All_Upgrade_V3.0.06.02.zip" << false;
        QTest::newRow("not a number") << "Hemvia_All_Upgrade_Vx.zip"
                                      << "Hemvia_All_Upgrade_V1.zip" << false;
    }
    void versionSort()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, expected);
        // The leading :: is required: inside the class the plain name finds this test slot, which
        // takes no arguments.
        QCOMPARE(::versionSort(a, b), expected);
    }

    void sortPuts_highestFirst()
    {
        QStringList names{"Hemvia_All_Upgrade_V3.0.06.02.zip", "Hemvia_All_Upgrade_V3.0.07.00.zip",
                          "Hemvia_All_Upgrade_V3.0.6.2.zip", "Hemvia_All_Upgrade_V2.9.99.99.zip"};
        std::sort(names.begin(), names.end(), ::versionSort);
        // As joined digits the order is 306200, 300700, 300602, 299999, so the name with short
        // groups comes before the newer 3.0.07.00.
        QCOMPARE(names, (QStringList{"Hemvia_All_Upgrade_V3.0.6.2.zip", "Hemvia_All_Upgrade_V3.0.07.00.zip",
                                     "Hemvia_All_Upgrade_V3.0.06.02.zip", "Hemvia_All_Upgrade_V2.9.99.99.zip"}));
    }

    void upgradeShellFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("missing") << false << QByteArray() << true;
        QTest::newRow("empty") << true << QByteArray() << true;
        QTest::newRow("older 1.0.9") << true << QByteArray("#!/bin/sh\n#V1.0.9\necho old\n") << true;
        // The groups are joined without padding: 1.1.0 becomes 110 and the shipped 1.0.12 becomes
        // 1012, so 1.1.0 counts as older and is replaced.
        QTest::newRow("1.1.0 joins to 110") << true << QByteArray("#!/bin/sh\n#V1.1.0\necho old\n") << true;
        // The second line is taken as the version line whatever it holds; one without a version
        // leads to replacement.
        QTest::newRow("comment as version line") << true << QByteArray("#!/bin/sh\n# launcher\necho old\n") << true;
        QTest::newRow("older 1.0.10") << true << QByteArray("#!/bin/sh\n#V1.0.10\necho old\n") << true;
        QTest::newRow("older 1.0.11") << true << QByteArray("#!/bin/sh\n#V1.0.11\necho old\n") << true;
        QTest::newRow("same 1.0.12") << true << QByteArray("#!/bin/sh\n#V1.0.12\necho mine\n") << false;
        QTest::newRow("newer 1.0.13") << true << QByteArray("#!/bin/sh\n#V1.0.13\necho mine\n") << false;
    }
    void upgradeShellFile()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(bool, replaced);
        // Clears what the previous row left, so that the "missing" row really starts without a
        // file.
        QFile::remove(installed());
        if (present) {
            write(installed(), content);
            // Takes away the execute bits, so finding them set afterwards shows that the
            // replacement sets them itself.
            QFile::setPermissions(installed(), QFile::ReadOwner | QFile::WriteOwner);
        }
        // The target is passed as the plain device path, while the result is checked at
        // installed(); the method does the mapping itself.
        QCOMPARE(DevVersion::getInstance().upgradeShellFile("AutoStart.sh", "/root/MV410/AutoStart.sh"), replaced);
        if (replaced) {
            QCOMPARE(read(installed()), sourceScript());
            QVERIFY(QFileInfo(installed()).permissions() & QFile::ExeOwner);
            QVERIFY(QFileInfo(installed()).permissions() & QFile::ExeOther);
        } else {
            QCOMPARE(read(installed()), content);
        }
        // The trailing * would also match a temporary or backup copy beside the script, and none
        // may remain.
        QCOMPARE(QDir(Platform::path("/root/MV410")).entryList({"AutoStart.sh*"}, QDir::Files),
                 QStringList{"AutoStart.sh"});
    }

    void builtInScript()
    {
        const QByteArray script = sourceScript();
        // The version must stay on the second line, and the rows of upgradeShellFile_data() count
        // as older, same or newer relative to 1.0.12.
        QVERIFY(script.startsWith("#!/bin/sh\n#V1.0.12\n"));
        // An unknown source script gives false and a log entry, and no empty target is created.
        QVERIFY(!DevVersion::getInstance().upgradeShellFile("NoSuch.sh", "/root/MV410/NoSuch.sh"));
        QVERIFY(mainLog().contains("Open new shell file failed"));
        QVERIFY(!QFileInfo::exists(Platform::path("/root/MV410/NoSuch.sh")));
    }

    void upgradeRootfs()
    {
        const QString staged = Platform::path("/root/MV410/Upgrade/rootfs");
        const QString pkg = root() + "/work/Hemvia_All_Upgrade_V3.0.07.00";
        QDir(root() + "/work").removeRecursively();
        QDir(staged).removeRecursively();
        // A package without a rootfs folder is no error: the call succeeds and stages nothing.
        write(pkg + "/MV410", "program");
        QVERIFY(DevVersion::getInstance().upgradeRootfs(pkg));
        QVERIFY(!QFileInfo::exists(staged));

        write(pkg + "/rootfs/etc/x", "overlay");
        write(pkg + "/rootfs/usr/lib/liba.so", "lib");
        // The start script is left out of the staged tree even with a higher version.
        write(pkg + "/rootfs/root/MV410/AutoStart.sh", "#!/bin/sh\n#V9.9.99\n");
        QVERIFY(DevVersion::getInstance().upgradeRootfs(pkg));
        QCOMPARE(read(staged + "/etc/x"), QByteArray("overlay"));
        QCOMPARE(read(staged + "/usr/lib/liba.so"), QByteArray("lib"));
        QVERIFY(!QFileInfo::exists(staged + "/root/MV410/AutoStart.sh"));
        QVERIFY(mainLog().contains("del shell file:" + staged + "/root/MV410/AutoStart.sh"));

        // A copy that fails part-way leaves no staged tree behind.
        QDir(staged).removeRecursively();
        // A non-empty directory now sits where the file liba.so has to go, which makes the copy
        // fail.
        QVERIFY(QDir().mkpath(staged + "/usr/lib/liba.so/in-the-way"));
        QVERIFY(!DevVersion::getInstance().upgradeRootfs(pkg));
        QVERIFY(!QFileInfo::exists(staged));
    }
};

MV410_TEST_GUILESS_MAIN(TestDevVersion)
#include "tst_devversion.moc"
