/*
 * Runs the built program as a child process against a device tree in the sandbox and judges it by
 * its log, the files it leaves and the external commands recorded there. Each test starts from
 * freshDevice, writes the settings that choose its start-up path, launches the program and then
 * waits for a log line or for the process to end. The tests share that one tree and call record,
 * so set-up has to come before launch.
 */
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The whole program started in the test's sandbox, as the start script would start it.
class TestStartRoads : public QObject
{
    Q_OBJECT

private:
    QString root() const { return TestSandbox::current()->root(); }

    // Removing the whole folder also drops old logs, so a line waited for in mainLog cannot come
    // from an earlier test. The start script goes too, and only initFile is put back.
    void freshDevice()
    {
        QDir(Platform::path("/root/MV410")).removeRecursively();
        QDir().mkpath(Platform::path("/root/MV410/initFile"));
        TestSandbox::current()->clearCalls();
    }

    // Needs freshDevice first, because opening a file for writing does not create its folder. The
    // copy is flushed and closed when the function returns, before the program is launched.
    void installStartScript()
    {
        QFile embedded(":/Resource/Shell/AutoStart.sh");
        QVERIFY(embedded.open(QIODevice::ReadOnly));
        QFile installed(Platform::path("/root/MV410/AutoStart.sh"));
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.write(embedded.readAll());
    }

    // Joins every main.txt found below logs, in no guaranteed order. With no log yet it returns an
    // empty string, so it can be polled while the program starts.
    QString mainLog() const
    {
        QString text;
        QDirIterator it(Platform::path("/root/MV410/logs"), {"main.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

private slots:
    void initTestCase() { DevVersion::initResources(); }

    void normalWirelessRoad()
    {
        freshDevice();
        installStartScript();
        Config::writeIniPara("AreaConfig", {"CloudBussEnable", "TimeSync", "TimeZone"}, {false, false, "Europe/London"},
                             INIT_INI_PATH);
        // Calls recorded during set-up must not count in the checks on the call list below.
        TestSandbox::current()->clearCalls();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(mainLog().contains("sync time log:"), 30000);
        ProgramRun::stop(program);

        // Set-up made only initFile, so the other folders must have appeared during the run.
        for (const char *folder : {"csvFile", "Upgrade", "DiskUpgrade", "IMG", "initFile", "qcCsvFile", "selfCheckFile",
                                   "selfCheckFile/Production", "Dump", "AreaConfig"})
            QVERIFY2(QDir(Platform::path(QString("/root/MV410/") + folder)).exists(), folder);
        const QString log = mainLog();
        QVERIFY(log.contains("] Curdir:"));
        // The two literals join into one pattern, so these messages must follow each other on a
        // single log line; MultilineOption lets $ match at that line's end.
        const QRegularExpression trail(
            R"(sync time log:MAC is emptynetPage:1;isWifiEnable:1;CloudSingleton::initNet bIsCloudBussEnable false )"
            R"(initNet false init4GNet start \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} bSyncTime false $)",
            QRegularExpression::MultilineOption);
        QVERIFY2(trail.match(log).hasMatch(), qPrintable(log.left(2000)));
        QFile ini(Platform::path(INIT_INI_PATH));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("MacAddr="));
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.contains("ifconfig\teth0\tdown"), qPrintable(calls.join(" | ")));
        QVERIFY(calls.filter(QRegularExpression("^ntpdate")).isEmpty());
    }

    void firstStartRoad()
    {
        freshDevice();
        Config::writeIniPara("DeviceOption", {"Reset"}, {true}, INIT_INI_PATH);
        QFile package(Platform::path("/root/MV410/AreaConfig/AreaConfig_test.zip"));
        QDir().mkpath(Platform::path("/root/MV410/AreaConfig"));
        QVERIFY(package.open(QIODevice::WriteOnly));
        package.write("waiting");
        package.close();
        TestSandbox::current()->clearCalls();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(mainLog().contains("MV410 start"), 20000);
        // The checks below are mostly for things that must not happen, so the program gets time to
        // do them, and must still be running afterwards.
        QTest::qWait(1500);
        QCOMPARE(program.state(), QProcess::Running);
        ProgramRun::stop(program);

        QVERIFY(!mainLog().contains("sync time log:"));
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.filter(QRegularExpression("^(ifconfig|udhcpc|ntpdate|killall|route)")).isEmpty(),
                 qPrintable(calls.join(" | ")));
        QVERIFY(!QFile::exists(Platform::path("/root/MV410/AutoStart.sh")));
        QVERIFY(QFile::exists(package.fileName()));
        QVERIFY(QFile::exists(Platform::path("/root/MV410/Database/MV410.db")));
    }

    void missingStartScriptRestarts()
    {
        freshDevice();
        Config::writeIniPara("AreaConfig", {"CloudBussEnable", "TimeSync", "TimeZone"}, {false, false, "Europe/London"},
                             INIT_INI_PATH);
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        // No stop here: the program has to exit by itself within 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(mainLog().contains("] Upgrade AutoStart.sh file success,and restart"));
        QVERIFY(QFile::exists(Platform::path("/root/MV410/AutoStart.sh")));
        // The restart went to the start script, which stops the old instance through the stand-ins.
        QTRY_VERIFY_WITH_TIMEOUT(
            !TestSandbox::current()->calls().filter(QRegularExpression("^(killall|kill|pidof)")).isEmpty(), 15000);
    }
};

MV410_TEST_GUILESS_MAIN(TestStartRoads)
#include "tst_startroads.moc"
