#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "TestFiles.h"

using TestFiles::write;
using TestFiles::read;

// The built-in start script, run with sh against the sandbox: PATH holds only the sandbox's
// stand-ins, MV410_SYSROOT moves every path, and the program it starts is a harmless fake.
class TestAutoStart : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString app() { return root() + "/root/MV410"; }
    static QString upgrade() { return app() + "/Upgrade"; }
    static QString started() { return root() + "/tmp/started"; }

    // A stand-in program that only says which copy it is and what it was given.
    static QByteArray fakeProgram(const QByteArray &name)
    {
        return "#!/bin/sh\nprintf '%s\\n' '" + name + "' \"$LD_LIBRARY_PATH\" > \"$MV410_SYSROOT/tmp/started\"\n";
    }
    static QByteArray md5(const QByteArray &data)
    {
        return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
    }
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QString runScript()
    {
        QProcess sh;
        if (!Platform::prepare(sh, "sh", {app() + "/AutoStart.sh"}))
            return "<refused>";
        sh.setProcessChannelMode(QProcess::MergedChannels);
        sh.start();
        if (!sh.waitForFinished(30000))
            return "<hung>";
        return QString::fromUtf8(sh.readAll());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root().startsWith(QDir::tempPath() + "/"));
        // The waits of the script are recorded instead of slept.
        QFile::remove(root() + "/bin/sleep");
        QVERIFY(QFile::link(".standin", root() + "/bin/sleep"));
        QFile::remove(app() + "/AutoStart.sh");
        QVERIFY(DevVersion::getInstance().upgradeShellFile("AutoStart.sh", "/root/MV410/AutoStart.sh"));
    }

    void init()
    {
        QDir(upgrade()).removeRecursively();
        QDir().mkpath(upgrade());
        QDir(root() + "/mnt/usb").removeRecursively();
        QDir().mkpath(root() + "/mnt/usb");
        QFile::remove(root() + "/etc/x");
        QFile::remove(started());
        write(app() + "/MV410", fakeProgram("installed"));
        write(root() + "/etc/pointercal", "1 0 0 0 1 0 1");
        TestSandbox::current()->clearCalls();
    }

    void run_data()
    {
        QTest::addColumn<QByteArray>("md5File"); // "-" for none; %1 is the staged program's digest
        QTest::addColumn<bool>("installs");
        QTest::addColumn<QString>("said");
        const QByteArray good = "MV410_MCU_MD5=0123\r\nMV410_MD5=%1\r\n";
        QTest::newRow("matching digest") << good << true << "Upgrade MV410";
        QTest::newRow("quoted value with file name")
            << QByteArray("MV410_MD5=\"%1  MV410\"\n") << true << "Upgrade MV410";
        QTest::newRow("digest mismatch") << QByteArray("MV410_MD5=00000000000000000000000000000000\n") << false
                                         << "MV410 file error";
        QTest::newRow("upper-case digest") << QByteArray("MV410_MD5=%U\n") << false << "MV410 file error";
        QTest::newRow("no MD5 file") << QByteArray("-") << false << "MV410 file error";
        QTest::newRow("MD5 file without the key") << QByteArray("MV410_MCU_MD5=%1\n") << false << "MV410 file error";
        QTest::newRow("extra shell line")
            << QByteArray("MV410_MD5=%1; touch %R/tmp/pwned\n") << false << "MV410 file error";
        QTest::newRow("command substitution")
            << QByteArray("MV410_MD5=$(touch %R/tmp/pwned)\ntouch %R/tmp/pwned\n") << false << "MV410 file error";
    }
    void run()
    {
        QFETCH(QByteArray, md5File);
        QFETCH(bool, installs);
        QFETCH(QString, said);
        const QByteArray program = fakeProgram("upgraded");
        write(upgrade() + "/MV410", program);
        write(upgrade() + "/rootfs/etc/x", "overlay");
        write(upgrade() + "/MV410_MCU_V2.bin", "firmware");
        if (md5File != "-") {
            QByteArray text = md5File;
            text.replace("%1", md5(program)).replace("%U", md5(program).toUpper()).replace("%R", root().toUtf8());
            write(upgrade() + "/MD5", text);
        }

        const QString out = runScript();
        QVERIFY2(out.contains(said), qPrintable(out));
        QVERIFY(out.contains("calcMd5:" + md5(program) + "\n"));
        QVERIFY(out.contains("Start MV410"));
        QVERIFY(!QFileInfo::exists(root() + "/tmp/pwned"));
        if (installs) {
            QCOMPARE(read(app() + "/MV410"), program);
            QCOMPARE(read(root() + "/etc/x"), QByteArray("overlay"));
            QCOMPARE(entries(upgrade()), (QStringList{"MD5", "MV410_MCU_V2.bin"}));
            QVERIFY(out.contains("Upgrade rootfs\n"));
            QVERIFY(out.contains("delete MV410\ndelete rootfs\n"));
        } else {
            QCOMPARE(read(app() + "/MV410"), fakeProgram("installed"));
            QVERIFY(!QFileInfo::exists(root() + "/etc/x"));
            QCOMPARE(entries(upgrade()), QStringList());
        }
        QVERIFY(QFileInfo(app() + "/MV410").permissions() & QFile::ExeOwner);
        QCOMPARE(entries(app()).filter(".new"), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').value(1), (app() + "/lib").toUtf8(), 5000);
        QCOMPARE(read(started()).split('\n').first(), installs ? QByteArray("upgraded") : QByteArray("installed"));
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY(calls.contains("pidof\tMV410"));
        QVERIFY(calls.contains("sleep\t5"));
        QVERIFY(calls.filter("kill").isEmpty());
        QCOMPARE(read(root() + "/proc/sys/kernel/core_pattern").trimmed(), (app() + "/Dump/dump-%e-%t").toUtf8());
    }

    void usbCopyWins()
    {
        const QByteArray usb = fakeProgram("usb");
        write(root() + "/mnt/usb/sdb1/MV410Admin/MV410", usb);
        write(upgrade() + "/MV410", fakeProgram("upgraded"));
        write(upgrade() + "/MD5", "MV410_MD5=" + md5(fakeProgram("upgraded")) + "\n");
        const QString out = runScript();
        QVERIFY2(out.contains("usbPath2\n"), qPrintable(out));
        QVERIFY(!out.contains("check md5"));
        QCOMPARE(read(app() + "/MV410"), usb);
        QCOMPARE(entries(upgrade()), (QStringList{"MD5", "MV410"}));
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').first(), QByteArray("usb"), 5000);
        QVERIFY(TestSandbox::current()->calls().contains("sleep\t1"));
    }

    void runningInstanceKilled()
    {
        // Numbers no process can have: should the shell's own kill ever answer, it hits nothing.
        TestSandbox::current()->stageTool("pidof", "2147480001 2147480002\n");
        runScript();
        QVERIFY(TestSandbox::current()->calls().contains("kill\t-9\t2147480001\t2147480002"));
        TestSandbox::current()->stageTool("pidof", "", 1);
    }

    void overlayWithoutProgramStays()
    {
        write(upgrade() + "/rootfs/etc/x", "overlay");
        const QString out = runScript();
        QVERIFY(!out.contains("check md5"));
        QCOMPARE(entries(upgrade()), QStringList{"rootfs"});
        QVERIFY(!QFileInfo::exists(root() + "/etc/x"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started()), 5000);
    }

    void calibrationFirst()
    {
        QFile::remove(root() + "/etc/pointercal");
        const QString out = runScript();
        QVERIFY(!out.contains("Start MV410"));
        const QStringList calls = TestSandbox::current()->calls();
        QCOMPARE(calls.filter(QRegularExpression("^(ts_calibrate|reboot)")), (QStringList{"ts_calibrate", "reboot"}));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(started()));
    }
};

MV410_TEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"
