// The hub link against the simulated hub: discovery, login, heartbeat, the receive path, the
// manual mode and the link control (start, stop, relayed signals).

#include "Config/Config.h"
#include "HubSim.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "OrbisLog.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QString kSerial = QStringLiteral("MV4102023001");

LoginInfo loginInfo()
{
    return LoginInfo{kSerial, QDate(2024, 1, 15), QString(20, QLatin1Char('0'))};
}

OrbisThreadCtrl *ctrl()
{
    return OrbisThreadCtrl::getInstance();
}

// Log lines added since `from` (a length of the log text) that contain `text`.
int logCount(const QString &text, int from = 0)
{
    return orbisLog().mid(from).count(text);
}

// Times (s since the epoch) of the hub's log entries of `kind` (and `text`, when given).
QList<double> times(const HubSim &hub, const QString &kind, const QString &text = QString())
{
    QList<double> out;
    for (const QJsonObject &entry : hub.log()) {
        if (entry.value("kind").toString() == kind && (text.isEmpty() || entry.value("text").toString() == text))
            out << entry.value("t").toDouble();
    }
    return out;
}

bool sendDatagram(const QByteArray &data, int port)
{
    QUdpSocket socket;
    return socket.writeDatagram(data, QHostAddress(QHostAddress::LocalHost), quint16(port)) == data.size();
}

QString hubAddress()
{
    QString ip;
    int port = -1;
    ctrl()->m_hubObj.getTcpInfo(ip, port);
    return ip.isEmpty() ? QString() : QStringLiteral("%1:%2").arg(ip).arg(port);
}

} // namespace

class TestOrbisLink : public QObject
{
    Q_OBJECT

private:
    HubSim hub;
    int udpPort = 0;

    void startHub(const QStringList &args)
    {
        hub.stop();
        QVERIFY2(hub.start(QStringList{"--announce", "0"} + args), qPrintable(hub.error()));
    }
    // Starts the link in automatic mode and has the hub announce itself once the link listens.
    void startAndAnnounce()
    {
        const int from = orbisLog().size();
        ctrl()->startThread(loginInfo(), true, QString(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logCount("] Orbis start udp connect\n", from) == 1, 5000);
        QVERIFY(hub.ok("announce 3"));
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        udpPort = HubSim::stageAnnouncePort();
        QVERIFY(udpPort > 0);
    }
    void cleanupTestCase()
    {
        ctrl()->stopThread();
        hub.stop();
        spdlog_deinit();
    }
    void cleanup()
    {
        ctrl()->stopThread();
        QVERIFY(!ctrl()->m_thread.isRunning());
        // Signals the worker relayed before it ended reach no spy of the next test.
        QCoreApplication::sendPostedEvents();
    }

    // Announcements are judged by their header and length alone: a whole one changes the
    // address whatever CRC it carries; the first from the hub brings the connection, as soon
    // with a CRC of 00 00 as with the true one, and its first frame is the login.
    void discoveryAndLogin_data()
    {
        QTest::addColumn<QString>("crc");
        QTest::newRow("true CRC") << "right";
        QTest::newRow("CRC 00 00") << "0000";
    }
    void discoveryAndLogin()
    {
        QFETCH(QString, crc);
        startHub({"--tcp-cycle", "1", "--keep-time", "3"});
        QVERIFY(hub.ok("announce-crc " + crc));
        QSignalSpy connected(ctrl(), &OrbisThreadCtrl::sigTcpConnected);
        const int from = orbisLog().size();
        ctrl()->startThread(loginInfo(), true, QString(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logCount("] Orbis start udp connect\n", from) == 1, 5000);
        QCOMPARE(logCount("] OrbisThreadCtrl startThread\n", from), 1);

        // The announcement of 127.0.0.1:9000 (true CRC 65 3D), refused forms of it, and then
        // with the CRC 00 00.
        const QByteArray good = QByteArray::fromHex("7e7a00000000000000000001000100"
                                                    "2e") +
                                QByteArray(40, 0x3D) + QByteArray::fromHex("423d3d3c1e15") +
                                QByteArray::fromHex("653d");
        QByteArray zeroCrc = good;
        zeroCrc[zeroCrc.size() - 2] = 0;
        zeroCrc[zeroCrc.size() - 1] = 0;
        QByteArray shortPayload = good.left(16) + good.mid(16, 40);
        shortPayload[15] = 40; // a 40-byte payload: no address in it
        const QByteArray cut = good.left(good.size() - 5);
        for (const QByteArray &bad : {shortPayload, cut, good.left(10)})
            QVERIFY(sendDatagram(bad, udpPort));
        QTRY_COMPARE_WITH_TIMEOUT(logCount("] invalid UDP frame", from), 3, 3000);
        QCOMPARE(logCount("Orbis hub address", from), 0);
        QVERIFY(sendDatagram(zeroCrc, udpPort));
        QTRY_COMPARE_WITH_TIMEOUT(logCount("] Orbis hub address 127.0.0.1:9000 (was ", from), 1, 3000);
        QCOMPARE(hubAddress(), QString()); // not connected yet

        // The hub's own announcement replaces it before the first reconnect tick.
        QElapsedTimer since;
        since.start();
        QVERIFY(hub.ok("announce 1"));
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 13000);
        QVERIFY(since.elapsed() <= 13000);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(hubAddress(), QStringLiteral("127.0.0.1:%1").arg(hub.tcpPort()));
        QCOMPARE(logCount("] Orbis connect faild:", from), 0);

        QTRY_VERIFY_WITH_TIMEOUT(!hub.received(0x01).isEmpty(), 3000);
        const QJsonObject login = hub.received().first();
        QCOMPARE(login.value("cmd").toInt(), 1);
        QCOMPARE(login.value("total").toInt(), 1);
        QCOMPARE(login.value("number").toInt(), 1);
        QCOMPARE(login.value("payload").toString().toLatin1(),
                 (QByteArray::fromHex("010005") + kSerial.toLatin1() + "20240115" + QByteArray(20, '0')).toHex());
        QCOMPARE(login.value("raw").toString().mid(20).toLatin1(),
                 QByteArray(
                     "00010001002b3c3d38706b090c0d0f0d0f0e0d0d0c0f0d0f090d0c0c080d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0"
                     "d1020"));
        QCOMPARE(logCount("] Send Cmd:0x01\n", from), 1);
        // No frame dump carries the frame's bytes unless asked to.
        QVERIFY(!orbisLog().mid(from).contains(login.value("raw").toString().left(40)));
    }

    // TcpCycle 1, KeepTime 3: a status frame every second; a silent hub is dropped 3 to 4 s
    // after its last frame and the link comes back within the next tick.
    void heartbeat()
    {
        startHub({"--interval", "0.3", "--tcp-cycle", "1", "--keep-time", "3"});
        const int from = orbisLog().size();
        startAndAnnounce();
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() >= 4, 20000);
        QList<double> beats;
        for (const QJsonObject &frame : hub.received(0x02)) {
            beats << frame.value("rx_t").toDouble();
            QCOMPARE(frame.value("payload").toString().left(4), QStringLiteral("0200"));
        }
        for (int i = 1; i < beats.size(); ++i)
            QVERIFY2(qAbs(beats[i] - beats[i - 1] - 1.0) <= 0.15, qPrintable(QString::number(beats[i] - beats[i - 1])));

        QVERIFY(hub.ok("silent on"));
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "closed").size(), 1, 8000);
        const double closed = times(hub, "event", "closed").first();
        const double lastAnswer = times(hub, "tx").last();
        QVERIFY2(closed - lastAnswer >= 3.0 && closed - lastAnswer <= 4.2,
                 qPrintable(QString::number(closed - lastAnswer)));
        QCOMPARE(logCount("] Orbis heartbeat timeout disconnectFromHost\n", from), 1);
        QVERIFY(hub.ok("silent off"));
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "connected").size(), 2, 14000);
    }

    // One connection gets the awkward frames: two in one write, one in two writes, bytes without
    // a head, a bad CRC, a 4-byte login reply, an unknown command, two record requests at once;
    // the program's frames stay at least 100 ms apart. A long heartbeat keeps the line quiet
    // between them.
    void receivePath()
    {
        startHub({"--interval", "0.3", "--tcp-cycle", "30", "--keep-time", "60"});
        QSignalSpy connected(ctrl(), &OrbisThreadCtrl::sigTcpConnected);
        const int from = orbisLog().size();
        startAndAnnounce();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 13000);
        QVERIFY(connected.at(0).at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(logCount("] TcpCycle:30\n", from) == 1, 5000);

        struct Step
        {
            const char *kind;
            const char *logged;
        };
        const Step steps[] = {{"two-frames", "] Rec Cmd:0x055\n"},
                              {"split", "] Rec Cmd:0x056\n"},
                              {"nohead", "] Not Contains Head:0102030405\n"},
                              {"badcrc", "] CRC16 error\n"},
                              {"short-login", "] Orbis login reply refused: 4 bytes\n"},
                              {"unknown-cmd", "] Rec Cmd:0x057\n"},
                              {"two-requests 20240101083000", "] Orbis get record TestTime:20240101083000\n"}};
        for (const Step &step : steps) {
            const int before = orbisLog().size();
            QVERIFY(hub.ok(QStringLiteral("send ") + step.kind));
            const int times = QByteArray(step.kind).startsWith("two-requests") ? 2 : 1;
            QTRY_VERIFY2_WITH_TIMEOUT(logCount(step.logged, before) == times, step.kind, 3000);
            QTest::qWait(300); // nothing else comes of it (a second handling of the split frame)
            QCOMPARE(logCount(step.logged, before), times);
        }
        // The first of the two frames in one write was handled before the second.
        const QString log = orbisLog().mid(from);
        const int second = log.indexOf("] Rec Cmd:0x055\n");
        QVERIFY(log.lastIndexOf("] Rec Cmd:0x02\n", second) > 0);
        QCOMPARE(hub.received(0x82).size(), 2);
        QCOMPARE(hub.received(0x82).first().value("payload").toString(), QStringLiteral("82000200"));
        QCOMPARE(logCount("] Tcp Disconnect\n", from), 0);
        QCOMPARE(connected.count(), 1);

        const QList<QJsonObject> frames = hub.received();
        QCOMPARE(frames.size(), 3); // the login and the two replies
        for (int i = 1; i < frames.size(); ++i) {
            const double gap = frames[i].value("rx_t").toDouble() - frames[i - 1].value("rx_t").toDouble();
            QVERIFY2(gap >= 0.095, qPrintable(QString::number(gap)));
        }
    }

    // Login replies that give no heartbeat: KeepTime below TcpCycle drops the link at the first
    // tick without a status frame; TcpCycle 0 is refused at once. Either way the link comes back.
    void loginReplyLimits_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<double>("minUp");
        QTest::addColumn<double>("maxUp");
        QTest::newRow("KeepTime below TcpCycle") << 2 << 1 << "] Orbis heartbeat timeout disconnectFromHost\n"
                                                 << 1.8 << 2.6;
        QTest::newRow("TcpCycle 0") << 0 << 3 << "] Orbis login reply refused: TcpCycle 0, disconnectFromHost\n"
                                    << 0.0 << 0.8;
    }
    void loginReplyLimits()
    {
        QFETCH(int, cycle);
        QFETCH(int, keep);
        QFETCH(QString, logged);
        QFETCH(double, minUp);
        QFETCH(double, maxUp);
        startHub({"--interval", "0.3", "--tcp-cycle", QString::number(cycle), "--keep-time", QString::number(keep)});
        const int from = orbisLog().size();
        startAndAnnounce();
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "closed").size(), 1, 16000);
        const double up = times(hub, "event", "closed").first() - times(hub, "event", "connected").first();
        QVERIFY2(up >= minUp && up <= maxUp, qPrintable(QString::number(up)));
        QVERIFY(hub.received(0x02).isEmpty());
        QCOMPARE(logCount(logged, from), 1);
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "connected").size(), 2, 12000);
    }

    // Manual mode: no announcement socket; the first try on the first reconnect tick.
    void manualMode()
    {
        startHub({});
        const int from = orbisLog().size();
        QElapsedTimer since;
        since.start();
        ctrl()->startThread(loginInfo(), false, QStringLiteral("127.0.0.1"), hub.tcpPort());
        QTRY_VERIFY_WITH_TIMEOUT(logCount("] Orbis start manu connect\n", from) == 1, 3000);
        QCOMPARE(logCount("] Orbis start udp connect\n", from), 0);

        QProcess ss;
        ss.start(QStringLiteral("ss"), {QStringLiteral("-ulnpH")});
        if (ss.waitForStarted(3000) && ss.waitForFinished(5000)) {
            const QString pid = QStringLiteral("pid=%1,").arg(QCoreApplication::applicationPid());
            QVERIFY2(!QString::fromLocal8Bit(ss.readAllStandardOutput()).contains(pid), "a UDP socket is open");
        }

        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "connected").size(), 1, 12000);
        QVERIFY2(since.elapsed() >= 9000 && since.elapsed() <= 11000, qPrintable(QString::number(since.elapsed())));
        QCOMPARE(hubAddress(), QStringLiteral("127.0.0.1:%1").arg(hub.tcpPort()));
    }

    // Control: a later announcement changes the address shown but not the running link; an
    // address change through the control drops the link; stopThread returns after the close.
    void control()
    {
        startHub({"--interval", "0.3"});
        QSignalSpy connected(ctrl(), &OrbisThreadCtrl::sigTcpConnected);
        startAndAnnounce();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 13000);
        QVERIFY(connected.at(0).at(0).toBool());
        // Started once: a second start changes nothing.
        const int from = orbisLog().size();
        ctrl()->startThread(loginInfo(), false, QStringLiteral("127.0.0.1"), 1);
        QCOMPARE(logCount("OrbisThreadCtrl startThread", from), 0);

        QVERIFY(hub.ok(QStringLiteral("announce 1 127.0.0.1 %1").arg(hub.tcpPort() + 1)));
        QTRY_COMPARE_WITH_TIMEOUT(hubAddress(), QStringLiteral("127.0.0.1:%1").arg(hub.tcpPort() + 1), 3000);
        QTest::qWait(500);
        QCOMPARE(times(hub, "event", "closed").size(), 0);
        QCOMPARE(connected.count(), 1);

        // To manual mode at the hub's port: dropped at once, back on a later tick.
        ctrl()->resetTcpInfo(false, QStringLiteral("127.0.0.1"), hub.tcpPort());
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "closed").size(), 1, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 12000);
        QTRY_VERIFY_WITH_TIMEOUT(logCount("] udpUnInit\n", from) == 1, 1000);

        ctrl()->stopThread();
        QVERIFY(orbisLog().mid(from).contains("] tcpUnInit\n"));
        QTRY_COMPARE_WITH_TIMEOUT(times(hub, "event", "closed").size(), 2, 1000);
        QCOMPARE(connected.count(), 2);
    }

    // [AreaConfig] OrbisEn false: nothing starts and nothing connects.
    void disabled()
    {
        startHub({"--interval", "1"});
        QVERIFY(hub.ok("announce 12"));
        Config::writeIniPara("AreaConfig", {"OrbisEn"}, {false}, INIT_INI_PATH);
        QSignalSpy connected(ctrl(), &OrbisThreadCtrl::sigTcpConnected);
        const int from = orbisLog().size();
        ctrl()->startThread(loginInfo(), true, QString(), 0);
        QVERIFY(!ctrl()->m_thread.isRunning());
        QTest::qWait(12000); // past a reconnect tick while the hub announces itself
        QCOMPARE(connected.count(), 0);
        QCOMPARE(times(hub, "event", "connected").size(), 0);
        QCOMPARE(logCount("OrbisThreadCtrl startThread", from), 0);
        Config::writeIniPara("AreaConfig", {"OrbisEn"}, {true}, INIT_INI_PATH);
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisLink)
#include "tst_orbislink.moc"
