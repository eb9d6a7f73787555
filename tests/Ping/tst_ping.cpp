/*
 * Drives the PingThread singleton against a simulated link library and checks the answer it
 * signals, the networks it asks and the lines it logs. init() resets the simulator before each row
 * with Wi-Fi as the one reachable network, so a test that needs other results or a delay sets them
 * itself. The thread object is shared by the tests, and a start made while a check is running is
 * dropped. The last test leaves a check running on purpose, so it has to stay last.
 */
#include "SingletonThreads/Ping/PingThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include "CloudLinkKitSim.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

class TestPing : public QObject
{
    Q_OBJECT

private:
    static QByteArray mainLog()
    {
        QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        qRegisterMetaType<PingThread::PingType>();
    }

    void init()
    {
        // The tests compare call counts with exact numbers, so they rely on this reset before each
        // data row.
        CloudLinkKitSim::reset();
        // 4G unreachable, Wi-Fi reachable, wired unreachable.
        CloudLinkKitSim::setPingResults(false, true, false);
    }

    void eachTypeAsksItsNetwork_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("network");
        QTest::newRow("4G") << int(PingThread::Ping4G) << false << int(CloudLinkKitSim::Cellular);
        QTest::newRow("Wi-Fi") << int(PingThread::PingWifi) << true << int(CloudLinkKitSim::Wifi);
        QTest::newRow("wired") << int(PingThread::PingWired) << false << int(CloudLinkKitSim::Wired);
    }

    void eachTypeAsksItsNetwork()
    {
        QFETCH(int, type);
        QFETCH(bool, expected);
        QFETCH(int, network);
        PingThread *ping = PingThread::getInstance();
        // Connected before the start, or a quick answer could be missed.
        QSignalSpy spy(ping, &PingThread::sigPingEnd);
        ping->startPing(PingThread::PingType(type));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), expected);
        // The answer can arrive while the thread still runs; waiting keeps the next row's start
        // from being dropped.
        QVERIFY(ping->wait(2000));
        for (int n = CloudLinkKitSim::Cellular; n <= CloudLinkKitSim::Wired; ++n)
            QCOMPARE(CloudLinkKitSim::pingCalls(CloudLinkKitSim::Network(n)), n == network ? 1 : 0);
        const QByteArray log = mainLog();
        QVERIFY(log.contains("] ping start " + QByteArray::number(type) + "\n"));
        QVERIFY(log.contains("] getPingState start\n"));
        QVERIFY(log.contains("] getPingState end\n"));
    }

    void signalReachesReceiverThreadQueued()
    {
        PingThread *ping = PingThread::getInstance();
        QThread *receivedOn = nullptr;
        bool answer = false;
        QObject receiver;
        // With receiver as context the lambda is queued to this thread, so the two captured
        // variables need no lock.
        connect(ping, &PingThread::sigPingEnd, &receiver, [&](bool flag) {
            receivedOn = QThread::currentThread();
            answer = flag;
        });
        ping->startPing(PingThread::PingWifi);
        QTRY_VERIFY(receivedOn != nullptr);
        QCOMPARE(receivedOn, QThread::currentThread());
        QVERIFY(answer);
    }

    void unknownTypeIsFalseWithoutAskingTheLibrary()
    {
        PingThread *ping = PingThread::getInstance();
        QSignalSpy spy(ping, &PingThread::sigPingEnd);
        // With every network reachable, false can come only from the type being unknown.
        CloudLinkKitSim::setPingResults(true, true, true);
        ping->startPing(PingThread::PingType(5));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(mainLog().contains("] ping type err 5\n"));
        for (int n = CloudLinkKitSim::Cellular; n <= CloudLinkKitSim::Wired; ++n)
            QCOMPARE(CloudLinkKitSim::pingCalls(CloudLinkKitSim::Network(n)), 0);
    }

    void requestDuringACheckIsDropped()
    {
        PingThread *ping = PingThread::getInstance();
        QSignalSpy spy(ping, &PingThread::sigPingEnd);
        CloudLinkKitSim::setPingDelayMs(400);
        ping->startPing(PingThread::Ping4G);
        // Waits until the first check has reached the library, so the second start falls within
        // its 400 ms delay.
        QTRY_COMPARE(CloudLinkKitSim::pingCalls(CloudLinkKitSim::Cellular), 1);
        ping->startPing(PingThread::PingWifi);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false); // the 4G answer
        QVERIFY(ping->wait(2000));
        // Gives a second answer time to show up, had the request been kept for later.
        QTest::qWait(200);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(CloudLinkKitSim::pingCalls(CloudLinkKitSim::Wifi), 0);
    }

    void aCheckRunningAtQuitIsWaitedFor()
    {
        // Leaves a slow check running: the program's exit must wait for it, not abort.
        CloudLinkKitSim::setPingDelayMs(300);
        PingThread::getInstance()->startPing(PingThread::PingWired);
        // Had the check ended by now, quitting would prove nothing.
        QVERIFY(PingThread::getInstance()->isRunning());
    }
};

MV410_TEST_GUILESS_MAIN(TestPing)
#include "tst_ping.moc"
