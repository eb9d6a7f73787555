#include "Cloud/CloudSingleton.h"
#include "CloudPackages.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Global/DeviceClock.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

const QDateTime kNight(QDate(2024, 5, 1), QTime(3, 0, 0));

bool rebooted()
{
    return TestSandbox::current()->calls().contains("reboot");
}

QString cloudKey(const char *key)
{
    return Config::readIniPara("CloudService", key, QString(), INIT_INI_PATH);
}

// Config::reboot quits the application; a short run of its event loop makes the test's
// nested event loops work again afterwards.
void endQuit()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
}

} // namespace

// The night step of the cloud task thread on a test clock, tick by tick; and the end of the
// program with the cloud thread running.
class TestCloudNight : public QObject
{
    Q_OBJECT

    CloudThread task;

    // n ticks at `when` (the test clock runs on from there).
    void ticks(int n, const QDateTime &when)
    {
        DeviceClock::setTestNow(when);
        for (int i = 0; i < n; ++i)
            task.taskOnTimeOut();
    }
    // A tick outside the window: the count starts again.
    void leaveWindow() { ticks(1, QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0))); }

private slots:
    void initTestCase()
    {
        spdlog_init();
        DevVersion::initResources();
        QString text;
        QVERIFY(CloudSingleton::getInstance()->initNet(text)); // the platform can offer packages
    }

    void init()
    {
        QFile::remove(Platform::path(INIT_INI_PATH));
        Config::writeIniPara("AreaConfig", {"TimeSync"}, {false}, INIT_INI_PATH);
        TestVarSingleton::getInstance()->devState = 1;
        leaveWindow();
        TestSandbox::current()->clearCalls();
    }

    void cleanup() { DeviceClock::setTestNow(QDateTime()); }

    void rebootOncePerStagedPackage()
    {
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {true, "Hemvia_All_Upgrade_V3.0.06.03.zip"},
                             INIT_INI_PATH);
        ticks(10, kNight);
        QVERIFY(!rebooted());
        ticks(1, kNight.addSecs(100));
        QVERIFY(rebooted());
        endQuit();

        // The firmware step failed and left the package staged: the next start in the same
        // night does not reboot again (it restarts the logs instead).
        leaveWindow();
        TestSandbox::current()->clearCalls();
        ticks(11, kNight.addSecs(300));
        QVERIFY(!rebooted());
        QCOMPARE(cloudKey("ResetLogDate"), QString("2024-05-01"));

        // A newly staged package reboots again.
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {true, "Hemvia_All_Upgrade_V3.0.06.04.zip"},
                             INIT_INI_PATH);
        leaveWindow();
        ticks(11, kNight.addSecs(600));
        QVERIFY(rebooted());
        endQuit();
    }

    // Each completed staging re-arms one night reboot, also for a package of a name rebooted
    // into before: staged through the platform, P reboots the device in night 1; after the
    // firmware step cleared the keys, P offered and staged again reboots it in night 2; with
    // nothing staged anew, night 3 does not reboot.
    void rebootAfterEachStaging()
    {
        const QString name = QString(kPkg) + "_V3.0.06.10.zip";
        QVERIFY(!makePackage(name, root() + "/var/cloud/offers").isEmpty());
        const auto stage = [&name] {
            const QJsonObject answer =
                QJsonDocument::fromJson(CloudRecord::ctl({"offer upgrade " + name}).trimmed()).object();
            return answer.value("staged").toBool() && answer.value("errorInfo").toString().isEmpty();
        };
        // The reboots of the night `day`, 11 ticks from 03:00.
        const auto night = [this](int day) {
            ticks(1, QDateTime(QDate(2024, 5, day), QTime(12, 0, 0)));
            TestSandbox::current()->clearCalls();
            ticks(11, QDateTime(QDate(2024, 5, day), QTime(3, 0, 0)));
            const int reboots = TestSandbox::current()->calls().count("reboot");
            if (reboots)
                endQuit();
            return reboots;
        };

        QVERIFY(stage());
        QCOMPARE(night(1), 1);
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {false, ""}, INIT_INI_PATH);
        QVERIFY(stage());
        QCOMPARE(cloudKey("ZipName"), name);
        QCOMPARE(night(2), 1);
        QCOMPARE(night(3), 0);
        QCOMPARE(cloudKey("ResetLogDate"), QString("2024-05-03"));
    }

    void dailyLogRestart_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("deviceState");
        QTest::addColumn<QString>("lastReset");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("03:00, never restarted") << kNight << 1 << "" << true;
        QTest::newRow("04:59, unreadable date") << kNight.addSecs(7140) << 3 << "01.05.2024" << true;
        QTest::newRow("restarted today") << kNight << 1 << "2024-05-01" << false;
        QTest::newRow("02:59") << kNight.addSecs(-60) << 1 << "" << false;
        QTest::newRow("05:00") << kNight.addSecs(7200) << 1 << "" << false;
        QTest::newRow("test running") << kNight << 2 << "" << false;
    }
    void dailyLogRestart()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, deviceState);
        QFETCH(QString, lastReset);
        QFETCH(bool, restarts);
        if (!lastReset.isEmpty())
            Config::writeIniPara("CloudService", {"ResetLogDate"}, {lastReset}, INIT_INI_PATH);
        QDir(Platform::path("/root/MV410/logs/20240501")).removeRecursively();
        TestVarSingleton::getInstance()->devState = deviceState;
        ticks(10, when);
        QVERIFY(!QDir(Platform::path("/root/MV410/logs/20240501")).exists());
        ticks(1, when);
        QCOMPARE(QDir(Platform::path("/root/MV410/logs/20240501")).exists(), restarts);
        QCOMPARE(cloudKey("ResetLogDate"), restarts ? QString("2024-05-01") : lastReset);
        QVERIFY(!rebooted());
        if (restarts)
            QVERIFY(mv410log::currentLogFolder().contains("/logs/20240501/20240501_"));
    }

    // A test in the window starts the count again; the step comes 11 ticks after it ended.
    void testInWindowRestartsCount()
    {
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {true, "Hemvia_All_Upgrade_V3.0.07.01.zip"},
                             INIT_INI_PATH);
        ticks(6, kNight);
        TestVarSingleton::getInstance()->devState = 2;
        ticks(1, kNight.addSecs(300));
        TestVarSingleton::getInstance()->devState = 1;
        ticks(10, kNight.addSecs(310));
        QVERIFY(!rebooted());
        ticks(1, kNight.addSecs(420));
        QVERIFY(rebooted());
        endQuit();
    }

    // Quitting with the cloud thread running: the thread is stopped first, so the task object
    // tidies up and the program ends normally.
    // With the cloud switched off the library is not called, yet the thread runs.
    void quitWithCloudThreadRunning()
    {
        Config::writeIniPara("AreaConfig", {"CloudBussEnable"}, {false}, INIT_INI_PATH);
        CloudRecord::clear();
        QProcess program;
        ProgramRun::start(program, "tests/Cloud/mv410-cloudquit", {}, QProcess::SeparateChannels);
        QVERIFY(program.waitForFinished(20000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(!errors.contains("Destroyed while thread"), errors.constData());
        QString log;
        QDirIterator it(Platform::path("/root/MV410/logs"), {"cloud.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            log += QString::fromUtf8(TestFiles::read(it.next()));
        QVERIFY(log.contains("] CloudThread::startThread\n"));
        QVERIFY(log.contains("] CloudThread::finishThread\n"));
        QVERIFY(log.contains("] CloudSingleton::initYum\n"));
        QVERIFY(!log.contains("setYunServerPlatform"));
        QVERIFY(CloudRecord::calls().isEmpty());
    }
};

MV410_TEST_GUILESS_MAIN(TestCloudNight)
#include "tst_cloudnight.moc"
