// An upgrade from a stick goes in whole or not at all, through the whole device road: the
// upgrade page staging the package (the USB operator's touches), the start script installing
// it, and the next start with the board simulator flashing its firmware. One case a row:
// refusals of the storage (chattr +i), packages that are refused whole, and a board that stops
// answering half way; each ends with the old device whole or the new one whole (application,
// tree and firmware), told, the firmware never flashed twice, and a retry after the refusal is
// lifted installing whole.
//
// The installed and the package's programs are small stand-ins (the start script starts them
// and they only say which they are); each start of the program itself is the USB operator's
// program run directly in the sandbox, as the start script would start it.
#include "BoardSim.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestFiles.h"
#include "UpgradePackage.h"

using namespace UpgradePackage;

class TestUpgradeWhole : public QObject
{
    Q_OBJECT

    static QString source() { return qEnvironmentVariable("MV410_SOURCE_DIR"); }
    static QString root() { return TestSandbox::current()->root(); }
    static QString app() { return root() + "/root/MV410"; }
    static QString staging() { return app() + "/Upgrade"; }

    // A program that only says which it is, padded to `size` bytes.
    static QByteArray fakeProgram(const QByteArray &name, int size = 0)
    {
        QByteArray text = "#!/bin/sh\nprintf '" + name + "\\n' > \"$MV410_SYSROOT/tmp/started\"\nexit 0\n#";
        if (size > text.size())
            text += QByteArray(size - text.size() - 1, 'x') + "\n";
        return text;
    }

    // The device as after its first start: the installed start script, no cloud or time sync,
    // a calibrated screen, the old program and the files the package's tree replaces.
    static void oldDevice()
    {
        QDir(app()).removeRecursively();
        QVERIFY(QDir().mkpath(app() + "/initFile"));
        QVERIFY(QFile::copy(source() + "/src/Resource/Shell/AutoStart.sh", app() + "/AutoStart.sh"));
        TestFiles::write(app() + "/initFile/init.ini", "[AreaConfig]\nCloudBussEnable=false\nTimeSync=false\n"
                                                       "TimeZone=Europe/London\n[DeviceOption]\nSNcode=SN0088\n");
        TestFiles::write(app() + "/MV410", fakeProgram("old"));
        QFile::setPermissions(app() + "/MV410", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TestFiles::write(root() + "/etc/mv410/conf", "old conf");
        TestFiles::write(root() + "/etc/mv410/conf.d/a", "a");
        TestFiles::write(root() + "/etc/pointercal", "1 0 0 0 1 0 1");
        // The start script's waits are recorded, not slept.
        QFile::remove(root() + "/bin/sleep");
        QVERIFY(QFile::link(".standin", root() + "/bin/sleep"));
    }

    // What the upgrade changes on the device: the program and the tree's part of /etc.
    static QMap<QString, QByteArray> device()
    {
        QMap<QString, QByteArray> state;
        state.insert("root/MV410/MV410", md5(TestFiles::read(app() + "/MV410")));
        QDirIterator it(root() + "/etc/mv410", QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            state.insert(path.mid(root().size() + 1),
                         it.fileInfo().isDir() ? QByteArray("<dir>") : md5(TestFiles::read(path)));
        }
        return state;
    }
    static QStringList stagedFiles()
    {
        QStringList files = QDir(staging()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        files.sort();
        return files;
    }

    // The package of a row, on the stick.
    struct Package
    {
        Files files;
        QMap<QString, QByteArray> tree{{"etc/mv410/conf", "new conf"}, {"etc/mv410/added/more", "more"}};
    };
    static void putOnStick(const Package &p, const QString &row)
    {
        const QString name = "Hemvia_All_Upgrade_V3.0.06.09";
        const QString work = root() + "/var/package";
        QStringList specs = members(work, name, p.files);
        QByteArray list;
        for (auto it = p.tree.cbegin(); it != p.tree.cend(); ++it) {
            const QString file = work + "/rootfs/" + it.key();
            QVERIFY(writeFile(file, it.value()));
            specs << name + "/rootfs/" + it.key() + "=" + file;
            list += md5(it.value()) + "  " + it.key().toUtf8() + "\n";
        }
        // The package lists its tree's digests, and its MD5 file names the list.
        QVERIFY(writeFile(work + "/rootfs.md5", list));
        specs << name + "/rootfs.md5=" + work + "/rootfs.md5";
        QVERIFY(writeFile(work + "/MD5", p.files.md5 + "ROOTFS_MD5=" + md5(list) + "\n"));
        const QString zip = work + "/stick/" + name + ".zip";
        QVERIFY(makeZip(zip, specs));
        if (row == "damagedmember") {
            // One byte of a stored member changed after the zip was written: "newlib" as "Newlib".
            QByteArray bytes = TestFiles::read(zip);
            const int at = bytes.indexOf("new conf");
            QVERIFY(at >= 0);
            bytes[at] = 'N';
            QVERIFY(writeFile(zip, bytes));
        }
        QCOMPARE(QProcess::execute(source() + "/sim/usb-stick", {root(), "insert", "--from", work + "/stick"}), 0);
    }

    // A run of the program with the USB operator's `road`; its "usb: " lines.
    static QStringList runProgram(const QString &road)
    {
        QProcess process;
        ProgramRun::start(process, "sim/usb-operator/mv410-usb-operator",
                          {{"MV410_USB_ROAD", road}, {"MV410_ELEC_PAUSE_SCALE", "0.05"}}, QProcess::MergedChannels);
        if (!process.waitForFinished(240000))
            ProgramRun::stop(process);
        const QStringList lines = QString::fromUtf8(process.readAll()).split('\n');
        return lines.filter(QRegularExpression("^usb: "));
    }
    // The start script as the device's boot runs it; its output.
    static QString runScript()
    {
        QFile::remove(root() + "/tmp/started");
        QProcess sh;
        if (!Platform::prepare(sh, "sh", {app() + "/AutoStart.sh"}))
            return "<refused>";
        sh.setProcessChannelMode(QProcess::MergedChannels);
        sh.start();
        if (!sh.waitForFinished(60000))
            return "<hung>";
        return QString::fromUtf8(sh.readAll());
    }
    static QByteArray startedProgram()
    {
        // A start that never came reads as an empty name, which no row expects.
        if (!QTest::qWaitFor([] { return QFileInfo::exists(root() + "/tmp/started"); }, 5000))
            return QByteArray();
        return TestFiles::read(root() + "/tmp/started").trimmed();
    }
    static int reboots() { return TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(); }

    BoardSim sim;
    // Images the board took.
    int installs()
    {
        int n = 0;
        for (const QJsonObject &e : sim.frameLog())
            n += e.value("note").toString() == "firmware report: installed" ? 1 : 0;
        return n;
    }
    // One start: the start script, then the program; the boot screen's messages and the
    // firmware the board then reports.
    QStringList boot(QString &firmware)
    {
        lastScript = runScript();
        const QStringList lines = runProgram("boot");
        firmware = lines.filter(QRegularExpression("^usb: board firmware ")).value(0).mid(20);
        QStringList messages;
        for (const QString &line : lines.filter(QRegularExpression("^usb: boot message ")))
            messages << line.mid(18);
        return messages;
    }
    QString lastScript;

    static void refuse(const QString &row, bool on)
    {
        const QMap<QString, QString> paths{{"programfile", app() + "/MV410"},
                                           {"programfolder", app()},
                                           {"overlaytarget", root() + "/etc/mv410/conf"},
                                           {"digeststuck", staging() + "/MD5"}};
        if (paths.contains(row))
            QVERIFY(TestFiles::setImmutable(paths.value(row), on));
    }

private slots:
    void init()
    {
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("text fw V1.0.0"));
        QVERIFY(sim.ok("text fwnext V2.0.0"));
    }
    void cleanup()
    {
        for (const QString &path : {app() + "/MV410", app(), root() + "/etc/mv410/conf", staging() + "/MD5"})
            if (QFileInfo::exists(path))
                TestFiles::setImmutable(path, false);
        sim.stop();
    }

    void upgrade_data()
    {
        QTest::addColumn<QString>("staged");    // the upgrade page's message
        QTest::addColumn<QString>("firstBoot"); // what the first start after it tells
        const QString ok = "升级成功，请点击确定按钮重启仪器";
        const QString kept = "升级未能安装,仪器仍为原版本,下次开机将重试";
        QTest::newRow("sound") << ok << "";
        QTest::newRow("programfile") << ok << kept;
        QTest::newRow("programfolder") << ok << kept;
        QTest::newRow("overlaytarget") << ok << kept;
        QTest::newRow("fileforfolder") << "升级包错误"
                                       << "";
        QTest::newRow("damagedmember") << "压缩包解析异常!"
                                       << "";
        QTest::newRow("oversizedimage") << "升级包错误"
                                        << "";
        QTest::newRow("boardstops") << ok << "底层升级未完成,下次开机将重试";
        QTest::newRow("digeststuck") << ok << "";
    }
    void upgrade()
    {
        QFETCH(QString, staged);
        QFETCH(QString, firstBoot);
        const QString row = QTest::currentDataTag();
        oldDevice();
        Package p;
        p.files = soundFiles(kAppBytes, row == "oversizedimage" ? 875517 : kMcuBytes);
        p.files.app = fakeProgram("new", kAppBytes);
        p.files.md5 = "MV410_MD5=" + md5(p.files.app) + "\nMV410_MCU_MD5=" + md5(p.files.mcu) + "\n";
        if (row == "fileforfolder")
            p.tree.insert("etc/mv410/conf.d", "a file where the device has a folder");
        putOnStick(p, row);
        const QMap<QString, QByteArray> old = device();
        QMap<QString, QByteArray> whole = old;
        whole["root/MV410/MV410"] = md5(p.files.app);
        whole["etc/mv410/conf"] = md5("new conf");
        whole["etc/mv410/added"] = "<dir>";
        whole["etc/mv410/added/more"] = md5("more");
        TestSandbox::current()->clearCalls();

        // The upgrade page stages the package and offers the restart, or refuses it whole.
        const QStringList usb = runProgram("upgrade");
        QVERIFY2(usb.contains("usb: message " + staged), qPrintable(usb.join('\n')));
        if (staged != "升级成功，请点击确定按钮重启仪器") {
            QCOMPARE(reboots(), 0);
            QCOMPARE(stagedFiles(), QStringList());
            QCOMPARE(device(), old);
            // What a damaged archive unpacked is gone.
            if (row == "damagedmember")
                QVERIFY(!QFileInfo::exists(app() + "/DiskUpgrade/Hemvia_All_Upgrade_V3.0.06.09"));
            return;
        }
        QCOMPARE(reboots(), 1);
        QCOMPARE(stagedFiles(), (QStringList{"MD5", "MV410", "MV410_MCU.bin", "rootfs", "rootfs.md5"}));
        refuse(row, true);
        if (row == "boardstops")
            QVERIFY(sim.ok("fail fwstall on arg=30"));

        // The next start.
        QString firmware;
        const QStringList told = boot(firmware);
        QCOMPARE(told, firstBoot.isEmpty() ? QStringList() : QStringList{firstBoot});
        const bool keptRow = firstBoot.startsWith("升级未能安装");
        if (keptRow) {
            QVERIFY2(lastScript.contains("MV410 install failed, upgrade kept"), qPrintable(lastScript));
            QCOMPARE(startedProgram(), QByteArray("old"));
            QCOMPARE(device(), old);
            QCOMPARE(firmware, QString("V1.0.0"));
            QCOMPARE(installs(), 0);
            QVERIFY(stagedFiles().contains("MV410"));
        } else {
            QCOMPARE(startedProgram(), QByteArray("new"));
            QCOMPARE(device(), whole);
            QCOMPARE(firmware, QString(row == "boardstops" ? "V1.0.0" : "V2.0.0"));
            QCOMPARE(installs(), row == "boardstops" ? 0 : 1);
            QStringList left;
            if (row == "boardstops")
                left = QStringList{"Installed", "MD5", "MV410_MCU.bin"};
            else if (row == "digeststuck")
                left = QStringList{"MD5"};
            QCOMPARE(stagedFiles(), left);
        }
        if (row == "sound")
            return;

        // Another start with the refusal still there changes nothing and flashes nothing;
        // once it is lifted the next start installs whole.
        if (row == "digeststuck") {
            QCOMPARE(boot(firmware), QStringList());
            QCOMPARE(installs(), 1);
            QCOMPARE(device(), whole);
            refuse(row, false);
            return;
        }
        refuse(row, false);
        if (row == "boardstops")
            QVERIFY(sim.ok("fail fwstall off"));
        QCOMPARE(boot(firmware), QStringList());
        QCOMPARE(startedProgram(), QByteArray("new"));
        QCOMPARE(device(), whole);
        QCOMPARE(firmware, QString("V2.0.0"));
        QCOMPARE(installs(), 1);
        QCOMPARE(stagedFiles(), QStringList());
        QCOMPARE(boot(firmware), QStringList());
        QCOMPARE(installs(), 1);
    }
};

MV410_TEST_GUILESS_MAIN(TestUpgradeWhole)
#include "tst_upgradewhole.moc"
