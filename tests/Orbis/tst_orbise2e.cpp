// The whole program in the test's sandbox with the simulated boards and hub: it finds the hub,
// logs in and keeps the link with heartbeats; a patient test's result reaches the hub and is
// marked once the hub has taken it; with [AreaConfig] OrbisEn false it never opens the link.

#include "BoardSim.h"
#include "Config/Config.h"
#include "DemoRun.h"
#include "HubSim.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Joins every log file of this name in any folder below the logs, in no fixed order, so callers
// may only look for the presence of a line. With no such file the text is empty.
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

// The simulated boards and hub are members shared by the tests. Each test writes the device's
// settings first, then starts the boards and the hub, then the program, and stops the peers at its
// end.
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
        // Old logs have to go because logText reads all of them: a startThread line from an
        // earlier test would fail disabledLinkStaysOff.
        QDir(Platform::path("/root/MV410/logs")).removeRecursively();
        QFile::remove(Platform::path(INIT_INI_PATH));
        // Keys and values are paired by position, so OrbisEn takes the last value. The file was
        // removed just before, which keeps settings of an earlier test out.
        Config::writeIniPara("AreaConfig", {"CloudBussEnable", "TimeSync", "TimeZone", "OrbisEn"},
                             {false, false, "Europe/London", orbisEn}, INIT_INI_PATH);
        Config::writeIniPara("DeviceOption", {"Reset", "SNcode"}, {false, "MV4102023001"}, INIT_INI_PATH);
        // The start script in place, so the program does not install it and restart.
        const QString script = Platform::path("/root/MV410/AutoStart.sh");
        // QFile::copy does not overwrite and fails when the target exists.
        QFile::remove(script);
        QVERIFY(QFile::copy(QStringLiteral(MV410_SOURCE_DIR "/src/Resource/Shell/AutoStart.sh"), script));
    }

private slots:
    void logsInAndHeartbeats()
    {
        freshDevice(true);
        // A failed QVERIFY in freshDevice returns only from that function, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        startPeers();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(hub.count("event", "connected") == 1, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() >= 3, 6000);
        // The hub reports the payload as hex text. If no login was received, value(0) gives an
        // empty entry and the comparisons below fail without reading past the list.
        const QByteArray login =
            QByteArray::fromHex(hub.received(0x01).value(0).value("payload").toString().toLatin1());
        QCOMPARE(login.mid(3, 12), QByteArray("MV4102023001"));
        // The serial number set by freshDevice fills bytes 3 to 14. From byte 23 to the end there
        // must be exactly 20 characters '0', which also fixes the payload at 43 bytes.
        QCOMPARE(login.mid(23), QByteArray(20, '0'));
        QVERIFY(logText("orbis").contains("] OrbisThreadCtrl startThread\n"));
        ProgramRun::stop(program);
        // The hub has to outlive the program here, since it is the hub that reports the closed
        // link.
        QTRY_VERIFY_WITH_TIMEOUT(hub.count("event", "closed") == 1, 5000);
        stopPeers();
    }

    // The demo's patient test with the hub found by its announcement: the stored report goes to
    // the hub as one message carrying its sample number, and is marked when the hub takes it.
    void patientResultReachesTheHub()
    {
        DemoRun::prepareDevice();
        QVERIFY(!QTest::currentTestFailed());
        Config::writeIniPara("AreaConfig", {"OrbisEn", "LisEn"}, {true, false}, INIT_INI_PATH);
        Config::writeIniPara("Orbis", {"bIsAuto"}, {true}, INIT_INI_PATH);
        QVERIFY2(boards.start({"--no-record-log"}), qPrintable(boards.error()));
        QVERIFY(HubSim::stageAnnouncePort() > 0);
        QVERIFY2(hub.start({"--announce", "90", "--interval", "2", "--tcp-cycle", "2", "--keep-time", "10"}),
                 qPrintable(hub.error()));

        QStringList demoLines;
        DemoRun::run({{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                      {"MV410_DEMO_CLOT", "35.0 18.0 10.0 20.0"},
                      {"MV410_DEMO_TIMEOUT", "170"}},
                     175000, demoLines);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!demoLines.filter("page 9 TestResultWidget").isEmpty());
        // Captures the report's id and its sample number from the program's own output, so the
        // hub's and the database's views are compared with what was really stored.
        const QRegularExpression stored("stored report (\\d+): sample number (\\S+),");
        const QRegularExpressionMatch shown = stored.match(demoLines.join('\n'));
        QVERIFY2(shown.hasMatch(), qPrintable(demoLines.join('\n')));

        // Skips the first three characters of the hub's answer to reach the JSON. Text that does
        // not parse gives an empty array, which the size check catches.
        const QJsonArray messages = QJsonDocument::fromJson(hub.say("messages").mid(3).toUtf8()).array();
        QCOMPARE(messages.size(), 1);
        const QJsonObject message = messages.at(0).toObject();
        // The id is compared as a string; a JSON number would not be equal.
        QCOMPARE(message.value("ids").toArray(), QJsonArray{shown.captured(1)});
        QCOMPARE(message.value("sample_numbers").toArray(), QJsonArray{shown.captured(2)});
        QCOMPARE(message.value("problems").toArray(), QJsonArray());
        // sqlite3 puts a bar between columns, so a report with id 7 must read "7|1". Comparing the
        // whole list also proves that it is the only report.
        QCOMPARE(ProgramRun::sqlite("select id, isSendOrbis from TestReport"), QStringList{shown.captured(1) + "|1"});
        stopPeers();
    }

    void disabledLinkStaysOff()
    {
        freshDevice(false);
        startPeers();
        QProcess program;
        ProgramRun::start(program, "src/MV410");
        QTRY_VERIFY_WITH_TIMEOUT(logText("main").contains("Current page 0"), 120000);
        // Reaching page 0 shows only that the program is up. The further wait gives a link that
        // was wrongly enabled time to open.
        QTest::qWait(25000);
        // A program that had ended would also show no connection, so it must still be running for
        // the count below to mean anything.
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(hub.count("event", "connected"), 0);
        QVERIFY(!logText("orbis").contains("OrbisThreadCtrl startThread"));
        ProgramRun::stop(program);
        stopPeers();
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisE2e)
#include "tst_orbise2e.moc"
