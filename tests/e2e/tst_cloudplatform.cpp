/*
 * Builds a fresh device folder and settings, starts the board simulator and then the program as a
 * separate process, and from there judges it only from outside: by the records in the cloud
 * folder, the log, and the replies of the control tool. The wait for status records is the gate;
 * everything after it relies on the login and device information having been written by then.
 */
#include "BoardSim.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// The whole program in its sandbox with the simulated boards and the stand-in cloud library in
// platform mode: once the cloud service page has started the business, the platform receives
// the device's identity and status, and the control CLI reaches the program's callbacks.
class TestCloudPlatform : public QObject
{
    Q_OBJECT

    QString cloud() const { return TestSandbox::current()->root() + "/var/cloud"; }

    // Joins every main.txt below the log folder, so the caller need not know which subfolder the
    // program chose.
    static QString mainLog()
    {
        QString text;
        QDirIterator it(Platform::path("/root/MV410/logs"), {"main.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            text += QString::fromUtf8(TestFiles::read(it.next()));
        return text;
    }

private slots:
    // Has to come before the case opens the start script by its embedded resource path.
    void initTestCase() { DevVersion::initResources(); }

    void platformReceivesIdentityAndStatus()
    {
        // Old logs go too, otherwise the log line checked below could come from an earlier run.
        QDir(Platform::path("/root/MV410")).removeRecursively();
        QDir().mkpath(Platform::path("/root/MV410/initFile"));
        QFile embedded(":/Resource/Shell/AutoStart.sh");
        QVERIFY(embedded.open(QIODevice::ReadOnly));
        TestFiles::write(Platform::path("/root/MV410/AutoStart.sh"), embedded.readAll());
        // Keys and values pair up by position. The server address set here is expected back as
        // serverIp in the status reply.
        Config::writeIniPara("AreaConfig", {"TimeSync", "TimeZone", "ServerAddr"},
                             {false, "Europe/London", "cloud.example"}, INIT_INI_PATH);
        Config::writeIniPara("DeviceOption", {"SNcode", "ProductDate"}, {"MV41026120001", "2026/12/01"}, INIT_INI_PATH);
        TestFiles::write(TestSandbox::current()->root() + "/etc/sim/cloudlinkkit.conf",
                         "platform=on\nperiod_ms=1000\n");
        // Status lines left from an earlier run would end the wait below at once.
        QDir(cloud()).removeRecursively();

        BoardSim sim;
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QProcess program;
        program.setWorkingDirectory(Platform::path("/root/MV410"));
        ProgramRun::start(program, "src/MV410", {{"MV410_ELEC_PAUSE_SCALE", "0.05"}});

        // Each record ends with a newline, so two newlines mean two complete records, and
        // reporting has gone on after the first.
        QTRY_VERIFY_WITH_TIMEOUT(TestFiles::read(cloud() + "/status.jsonl").count('\n') >= 2, 150000);
        QVERIFY(mainLog().contains("CloudSingleton::initNet setCloudLinkKit startNetWorkControl "));
        const QJsonObject login = QJsonDocument::fromJson(TestFiles::read(cloud() + "/login.json")).object();
        QCOMPARE(login.value("out").toObject().value("serialNumber").toString(), QString("MV41026120001"));
        const QJsonObject info = QJsonDocument::fromJson(TestFiles::read(cloud() + "/devinfo.json")).object();
        // The date is stored as 2026/12/01 but has to reach the platform without slashes.
        QCOMPARE(info.value("out").toObject().value("productDate").toString(), QString("20261201"));

        // One line of reply per command. Without trimming, the final newline would add an empty
        // third entry.
        const QList<QByteArray> replies = CloudRecord::ctl({"status", "call getLoginData"}).trimmed().split('\n');
        QCOMPARE(replies.size(), 2);
        const QJsonObject status = QJsonDocument::fromJson(replies[0]).object();
        QCOMPARE(status.value("business").toBool(), true);
        QCOMPARE(status.value("serverType").toInt(), 0); // ServiceType absent
        QCOMPARE(status.value("serverIp").toString(), QString("cloud.example"));
        QCOMPARE(QJsonDocument::fromJson(replies[1]).object().value("result").toBool(), true);

        // The files and replies could all be there although the program died afterwards, so its
        // state is checked before it is stopped.
        QCOMPARE(program.state(), QProcess::Running);
        ProgramRun::stop(program);
        sim.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestCloudPlatform)
#include "tst_cloudplatform.moc"
