// The USB roads through the whole program on the simulated device: a patient test (the demo
// operator), an export of every part onto the sandbox's stick (the USB operator ticking them on
// the export page), and on a second device an import of that stick,
// its reboot and the next start, which lists the report as imported; and the upgrade from a
// stick through the settings pages, its reboot and the start script installing the package.
#include "BoardSim.h"
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"
#include "UpgradePackage.h"
#include "UsbRoads.h"

using namespace UsbRoads;

class TestUsbRoads : public QObject
{
    Q_OBJECT

private slots:
    void exportThenImportOnAnotherDevice()
    {
        const QString a = TestSandbox::current()->root();
        prepareDevice(a, "SN0001");
        int code = -1;
        {
            BoardSim sim;
            QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
            const QStringList demo =
                runProgram("sim/demo/mv410-demo", a, {{"MV410_DEMO_TIMEOUT", "170"}}, "demo: ", 175000, code);
            QVERIFY2(code == 0, qPrintable(demo.join('\n')));

            QVERIFY(stick(a, {"insert"}));
            const QStringList usb =
                runProgram("sim/usb-operator/mv410-usb-operator", a,
                           {{"MV410_USB_ROAD", "export"}, {"MV410_USB_SHOTS", a + "/var/usb"}}, "usb: ", 170000, code);
            QVERIFY2(code == 0, qPrintable(usb.join('\n')));
            QVERIFY2(usb.contains("usb: export result=导出数据成功 ok=1"), qPrintable(usb.join('\n')));
            sim.stop();
        }
        const QStringList exports = QDir(a + "/mnt/usb/sda1").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(exports.size(), 1);
        QVERIFY2(QRegularExpression("^Hemvia_Data_SN0001_[0-9]{14}$").match(exports.first()).hasMatch(),
                 qPrintable(exports.first()));
        const QString folder = a + "/mnt/usb/sda1/" + exports.first();
        QCOMPARE(sqlite(folder + "/Database/MV410.db", "select pid from TestReport"), QStringList{"0001"});
        QVERIFY(QFile::exists(folder + "/TestResult/TestResult.csv"));
        QCOMPARE(QDirIterator(folder + "/csvFile", {"*.csv"}, QDir::Files, QDirIterator::Subdirectories).hasNext(),
                 true);

        // The second device takes the stick.
        QTemporaryDir second;
        QVERIFY(second.isValid());
        const QString b = second.path();
        QCOMPARE(QProcess::execute(source() + "/sim/make-sysroot", {b}), 0);
        prepareDevice(b, "SN0002");
        QVERIFY(stick(b, {"insert", "--from", a + "/mnt/usb/sda1"}));
        {
            BoardSim sim;
            QVERIFY2(sim.start({"--no-record-log"}, b), qPrintable(sim.error()));
            const QStringList usb =
                runProgram("sim/usb-operator/mv410-usb-operator", b,
                           {{"MV410_USB_ROAD", "import"}, {"MV410_USB_SHOTS", a + "/var/usb"}}, "usb: ", 170000, code);
            QVERIFY2(usb.contains("usb: message 导入成功,仪器即将重启"), qPrintable(usb.join('\n')));
            const QStringList reboot = usb.filter("usb: reboot after");
            QCOMPARE(reboot.size(), 1);
            const QRegularExpressionMatch since = QRegularExpression(", (\\d+) ms after").match(reboot.first());
            QVERIFY(since.hasMatch());
            const int ms = since.captured(1).toInt();
            QVERIFY2(ms >= 2000 && ms <= 2600, qPrintable(reboot.first()));

            // The next start puts the imported database in place and marks its reports.
            const QStringList list = runProgram("sim/usb-operator/mv410-usb-operator", b, {{"MV410_USB_ROAD", "list"}},
                                                "usb: ", 170000, code);
            QCOMPARE(code, 0);
            QVERIFY2(list.contains("usb: report 0001 isImport=1"), qPrintable(list.join('\n')));
            QVERIFY2(list.contains("usb: IsImportDb=0"), qPrintable(list.join('\n')));
            sim.stop();
        }
        // A picture of each dialog on the main window.
        const QStringList pictures = QDir(a + "/var/usb").entryList({"*.png"}, QDir::Files);
        for (const char *shot : {"export-ExportingDialog.png", "import-ImportSelectDialog.png",
                                 "import-ImportingDialog.png", "import-OKInformationDialog.png"})
            QVERIFY2(pictures.contains(shot), qPrintable(pictures.join(' ')));
        QFile calls(b + "/var/log/calls.log");
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(calls.readAll());
        QVERIFY2(!log.contains("escape:"), qPrintable(log));
        QCOMPARE(log.split('\n').filter(QRegularExpression("^reboot")).size(), 1);
    }

    void upgradeFromTheStick()
    {
        const QString a = TestSandbox::current()->root();
        prepareDevice(a, "SN0003");
        // The package's application: a small program that says it was started, padded to the
        // size a real one has.
        QByteArray app = "#!/bin/sh\nprintf 'upgraded\\n' > \"$MV410_SYSROOT/tmp/started\"\nexit 0\n#";
        app += QByteArray(UpgradePackage::kAppBytes - app.size() - 1, 'x') + "\n";
        UpgradePackage::Files files = UpgradePackage::soundFiles(1, UpgradePackage::kMcuBytes);
        files.app = app;
        files.md5 =
            "MV410_MD5=" + UpgradePackage::md5(app) + "\nMV410_MCU_MD5=" + UpgradePackage::md5(files.mcu) + "\n";
        const QString work = a + "/var/package";
        const QString name = "Hemvia_All_Upgrade_V3.0.06.03";
        QVERIFY(UpgradePackage::makeZip(work + "/stick/" + name + ".zip",
                                        UpgradePackage::members(work + "/files", name, files)));
        QVERIFY(stick(a, {"insert", "--from", work + "/stick"}));
        TestSandbox::current()->clearCalls();
        int code = -1;
        {
            BoardSim sim;
            QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
            const QStringList usb = runProgram("sim/usb-operator/mv410-usb-operator", a,
                                               {{"MV410_USB_ROAD", "upgrade"}}, "usb: ", 170000, code);
            QVERIFY2(usb.contains("usb: version V3.0.06.03 firmware V1.2 sn SN0003"), qPrintable(usb.join('\n')));
            QVERIFY2(usb.contains("usb: message 升级成功，请点击确定按钮重启仪器"), qPrintable(usb.join('\n')));
            sim.stop();
        }
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(), 1);
        const QString staged = a + "/root/MV410/Upgrade";
        QCOMPARE(UpgradePackage::md5(TestFiles::read(staged + "/MV410")), UpgradePackage::md5(app));

        // The next start: the start script installs the staged application and starts it (its
        // waits recorded, not slept).
        TestFiles::write(a + "/etc/pointercal", "1 0 0 0 1 0 1");
        QFile::remove(a + "/bin/sleep");
        QVERIFY(QFile::link(".standin", a + "/bin/sleep"));
        QProcess sh;
        QVERIFY(Platform::prepare(sh, "sh", {a + "/root/MV410/AutoStart.sh"}));
        sh.setProcessChannelMode(QProcess::MergedChannels);
        sh.start();
        QVERIFY(sh.waitForFinished(60000));
        const QString out = QString::fromUtf8(sh.readAll());
        QVERIFY2(out.contains("Upgrade MV410"), qPrintable(out));
        QCOMPARE(UpgradePackage::md5(TestFiles::read(a + "/root/MV410/MV410")), UpgradePackage::md5(app));
        QTRY_COMPARE_WITH_TIMEOUT(TestFiles::read(a + "/tmp/started"), QByteArray("upgraded\n"), 10000);
        QVERIFY(!QFileInfo::exists(staged + "/MV410"));
    }
};

MV410_TEST_GUILESS_MAIN(TestUsbRoads)
#include "tst_usbroads.moc"
