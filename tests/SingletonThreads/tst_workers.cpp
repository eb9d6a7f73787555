#include "Config/Config.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Cmd/LinuxBlockCmd.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

#include "TestFiles.h"

using TestFiles::write;
using TestFiles::read;

// Command lines and copies in worker threads, and process control, inside the sandbox.
class TestWorkers : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString work() { return root() + "/work"; }
    static QString mainLog()
    {
        QFile file(mv410log::currentLogFolder() + "/main.txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Running processes whose first argument is `argv0` (read straight from /proc).
    static int running(const QString &argv0)
    {
        int count = 0;
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').first() == argv0.toLocal8Bit())
                ++count;
        }
        return count;
    }
    static QString runToEnd(LinuxBlockCmd &cmd)
    {
        cmd.start();
        cmd.wait(20000);
        return cmd.m_result;
    }

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }

    void runCmd_data()
    {
        QTest::addColumn<QStringList>("cmds");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("quick") << QStringList{"true"} << 1000 << true << 100 << 400 << QString();
        QTest::newRow("two quick") << QStringList{"true", "true"} << 2000 << true << 200 << 600 << QString();
        QTest::newRow("sleep over the limit")
            << QStringList{"sleep 5"} << 1000 << false << 950 << 1600 << "linux cmd run timeout";
        QTest::newRow("missing program") << QStringList{"nosuchtool x"} << 1000 << false << 0 << 600
                                         << "cmd not started:nosuchtool";
        QTest::newRow("error exit") << QStringList{"false", "true"} << 1000 << false << 200 << 600
                                    << "linux cmd failed";
        QTest::newRow("limit under one poll")
            << QStringList{"true"} << 50 << false << 0 << 400 << "linux cmd run timeout";
    }
    void runCmd()
    {
        QFETCH(QStringList, cmds);
        QFETCH(int, timeout);
        QFETCH(bool, expected);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(QString, logLine);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Config::runCmdInThread(cmds, timeout), expected);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
        if (!logLine.isEmpty())
            QVERIFY(mainLog().contains(logLine));
        QCOMPARE(running(root() + "/bin/sleep"), 0);
    }

    void noShellInterpretation()
    {
        LinuxBlockCmd cmd;
        cmd.m_cmdList = QStringList{"echo a | wc -l", "echo \"two  words\" $(id) * >out"};
        QCOMPARE(runToEnd(cmd), QString("a | wc -l\ntwo  words $(id) * >out\n"));
        QVERIFY(cmd.m_ok);
        QVERIFY(cmd.m_cmdList.isEmpty());
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/out"));

        LinuxBlockCmd argv;
        argv.m_argvList = {{"echo", "file name.zip", "a\"b", ";reboot"}};
        QCOMPARE(runToEnd(argv), QString("file name.zip a\"b ;reboot\n"));
        QVERIFY(!TestSandbox::current()->calls().join('\n').contains("reboot"));

        // A device path that is not mapped is refused, not run.
        LinuxBlockCmd escape;
        escape.m_cmdList = QStringList{"cat /etc/passwd"};
        TestSandbox::current()->clearCalls();
        runToEnd(escape);
        QVERIFY(!escape.m_ok);
        QVERIFY(escape.m_result.isEmpty());
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
        TestSandbox::current()->clearCalls();
    }

    void unzip_data()
    {
        QTest::addColumn<QStringList>("cmds");
        QTest::addColumn<bool>("expected");
        QTest::newRow("output with invalid") << QStringList{"echo archive invalid"} << false;
        QTest::newRow("output with short read") << QStringList{"echo short read"} << false;
        QTest::newRow("Invalid in capitals") << QStringList{"echo Invalid"} << true;
        QTest::newRow("exit error") << QStringList{"false"} << false;
    }
    void unzip()
    {
        QFETCH(QStringList, cmds);
        QFETCH(bool, expected);
        QCOMPARE(Config::upzipInThread(cmds, 5000), expected);
        if (!expected)
            QVERIFY(mainLog().contains("unzip error"));
    }

    void unzipPackage()
    {
        write(work() + "/pkg/AreaConfig_X/a.dat", "data");
        QProcess zip;
        QVERIFY(Platform::prepare(zip, "zip", {"-r", work() + "/AreaConfig X.zip", "AreaConfig_X"}));
        zip.setWorkingDirectory(work() + "/pkg");
        zip.start();
        QVERIFY(zip.waitForFinished(10000));
        QCOMPARE(zip.exitCode(), 0);
        const QString dest = work() + "/out";
        QVERIFY(Config::upzipArgvInThread({{"unzip", "-o", work() + "/AreaConfig X.zip", "-d", dest}}, 120000));
        QCOMPARE(read(dest + "/AreaConfig_X/a.dat"), QByteArray("data"));
        // unzip's "cannot find" status (9) fails.
        write(work() + "/broken.zip", "not a zip file at all");
        QVERIFY(!Config::upzipArgvInThread({{"unzip", "-o", work() + "/broken.zip", "-d", dest}}, 120000));
    }

    void copy()
    {
        write(work() + "/src/MV410", "program");
        write(work() + "/src/rootfs/etc/x", "overlay");
        QDir().mkpath(work() + "/dst");
        QVERIFY(Config::copyInThread({work() + "/src/MV410", work() + "/src/rootfs"},
                                     {work() + "/dst/MV410", work() + "/dst/rootfs"}, 30000));
        QCOMPARE(read(work() + "/dst/MV410"), QByteArray("program"));
        QCOMPARE(read(work() + "/dst/rootfs/etc/x"), QByteArray("overlay"));

        QVERIFY(!Config::copyInThread({work() + "/src/MV410"}, {}, 30000));
        QVERIFY(mainLog().contains("m_src.size() != m_dst.size()"));
        QVERIFY(!Config::copyInThread({}, {}, 30000));
        // A failed copy is reported and keeps the old file.
        QVERIFY(!Config::copyInThread({work() + "/src/missing"}, {work() + "/dst/MV410"}, 30000));
        QVERIFY(mainLog().contains("Copy file in thread faild src:" + work() + "/src/missing"));
        QCOMPARE(read(work() + "/dst/MV410"), QByteArray("program"));
    }

    void copyTimeoutCancels()
    {
        const QByteArray big(64 * 1024 * 1024, 'b');
        write(work() + "/big", big);
        write(work() + "/dst", "old");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!Config::copyInThread({work() + "/big"}, {work() + "/dst"}, 0));
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(mainLog().contains("copy run timeout"));
        const QByteArray after = read(work() + "/dst");
        QVERIFY(after == "old" || after == big);
        QCOMPARE(QDir(work()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big", "dst"}));
    }

    void killProcess()
    {
        QVERIFY(Config::killProcess("wpa_supplicant"));
        const QString sleepTool = QFileInfo(root() + "/bin/sleep").symLinkTarget();
        QVERIFY(!sleepTool.isEmpty());
        QDir().mkpath(work() + "/fake");
        QVERIFY(QFile::link(sleepTool, work() + "/fake/wpa_supplicant"));
        // The same name started from outside the sandbox: never seen, never killed.
        QTemporaryDir outside;
        QVERIFY(QFile::link(sleepTool, outside.path() + "/wpa_supplicant"));

        QProcess inside;
        inside.start(work() + "/fake/wpa_supplicant", {"30"});
        QVERIFY(inside.waitForStarted());
        QProcess other;
        other.start(outside.path() + "/wpa_supplicant", {"30"});
        QVERIFY(other.waitForStarted());
        // The name inside another program's command line does not count.
        QProcess mention;
        QVERIFY(Platform::prepare(mention, "sh", {"-c", "sleep 30; : wpa_supplicant"}));
        mention.start();
        QVERIFY(mention.waitForStarted());

        QCOMPARE(Config::processIds("wpa_supplicant"), QList<qint64>{inside.processId()});
        QVERIFY(Config::killProcess("wpa_supplicant"));
        QTRY_COMPARE_WITH_TIMEOUT(inside.state(), QProcess::NotRunning, 2000);
        QCOMPARE(inside.exitStatus(), QProcess::CrashExit);
        QCOMPARE(other.state(), QProcess::Running);
        QCOMPARE(mention.state(), QProcess::Running);
        QVERIFY(Config::processIds("wpa_supplicant").isEmpty());
        other.kill();
        mention.kill();
        other.waitForFinished();
        mention.waitForFinished();
    }

    void modules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("loaded") << "8723bu" << true;
        QTest::newRow("not loaded") << "8188eu" << false;
    }
    void modules()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        TestSandbox::current()->stageTool("lsmod", "Module                  Size  Used by\n8723bu 1064960 0\n");
        QCOMPARE(Config::isModExist(name), expected);
    }
};

MV410_TEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"
