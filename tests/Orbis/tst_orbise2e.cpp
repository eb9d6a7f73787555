// The whole program in the test's sandbox with the simulated boards and hub: it finds the hub,
// logs in and keeps the link with heartbeats; with [AreaConfig] OrbisEn false it never opens
// the link.

#include "BoardSim.h"
#include "Config/Config.h"
#include "HubSim.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

QString logText(const QString &name)
{
    QString text;
    QDirIterator it(Platform::path("/root/MV410/logs"), {name + ".txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

} // namespace

class TestOrbisE2e : public QObject
{
    Q_OBJECT

private:
    BoardSim boards;
    HubSim hub;

    void startPeers()
    {
        QVERIFY2(boards.start(), qPrintable(boards.error()));
        QVERIFY(HubSim::stageAnnouncePort() > 0);
        QVERIFY2(hub.start({"--announce", "60", "--interval", "2", "--tcp-cycle", "1", "--keep-time", "3"}),
                 qPrintable(hub.error()));
    }
    void stopPeers()
    {
        hub.stop();
        boards.stop();
    }
    void freshDevice(bool orbisEn)
    {
        QDir(Platform::path("/root/MV410/logs")).removeRecursively();
        QFile::remove(Platform::path(INIT_INI_PATH));
        Config::writeIniPara("AreaConfig", {"CloudBussEnable", "TimeSync", "TimeZone", "OrbisEn"},
                             {false, false, "Europe/London", orbisEn}, INIT_INI_PATH);
        Config::writeIniPara("DeviceOption", {"Reset", "SNcode"}, {false, "MV4102023001"}, INIT_INI_PATH);
        // The start script in place, so the program does not install it and restart.
        const QString script = Platform::path("/root/MV410/AutoStart.sh");
        QFile::remove(script);
        QVERIFY(QFile::copy(QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Shell/AutoStart.sh"), script));
    }

private slots:
    void logsInAndHeartbeats()
    {
        freshDevice(true);
        if (QTest::currentTestFailed())
            return;
        startPeers();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(hub.count("event", "connected") == 1, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() >= 3, 6000);
        const QByteArray login =
            QByteArray::fromHex(hub.received(0x01).value(0).value("payload").toString().toLatin1());
        QCOMPARE(login.mid(3, 12), QByteArray("MV4102023001"));
        QCOMPARE(login.mid(23), QByteArray(20, '0'));
        QVERIFY(logText("orbis").contains("] OrbisThreadCtrl startThread\n"));
        ProgramRun::stop(program);
        QTRY_VERIFY_WITH_TIMEOUT(hub.count("event", "closed") == 1, 5000);
        stopPeers();
    }

    void disabledLinkStaysOff()
    {
        freshDevice(false);
        startPeers();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(logText("main").contains("Current page 0"), 120000);
        QTest::qWait(25000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(hub.count("event", "connected"), 0);
        QVERIFY(!logText("orbis").contains("OrbisThreadCtrl startThread"));
        ProgramRun::stop(program);
        stopPeers();
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisE2e)
#include "tst_orbise2e.moc"
