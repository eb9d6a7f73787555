/*
 * Tests the heartbeat sender first with no server listening and then with one. The first case
 * times startThread() and looks for its messages in the log file; the second opens a local server
 * and collects what arrives. The sender is not stopped between them, so the second case relies on
 * the first having started it and on its connecting once the server is there.
 */
#include "Global/LocalSocketSender.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

// Both cases share the one process-wide sender, so they run in this order in one test.
class TestHeartbeat : public QObject
{
    Q_OBJECT

private slots:
    // The log has to be open before the first case, which reads main.txt back from the log folder.
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    void givesUpWithoutListener()
    {
        QElapsedTimer clock;
        clock.start();
        LocalSocketSender::getInstance()->startThread();
        // startThread() blocks its caller while it tries to connect, for about ten seconds; the
        // bounds leave room for a slow machine.
        QVERIFY(clock.elapsed() >= 9500 && clock.elapsed() < 12000);
        QFile log(mv410log::currentLogFolder() + "/main.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("LocalSocketSender not connected, trying to connect..."));
        QVERIFY(text.contains("LocalSocketSender connection failed: "));
    }

    void sendsEveryFiveSeconds()
    {
        QLocalServer server;
        const QString name = Platform::path("/tmp/MV410LocalServer");
        // A socket file left by an earlier run would make listen() fail.
        QLocalServer::removeServer(name);
        QVERIFY(server.listen(name));
        // Makes sure the socket lies inside the sandbox and not in the real /tmp.
        QVERIFY(name.startsWith(TestSandbox::current()->root()));

        QByteArray received;
        int reads = 0;
        connect(&server, &QLocalServer::newConnection, [&] {
            QLocalSocket *peer = server.nextPendingConnection();
            connect(peer, &QLocalSocket::readyRead, [&, peer] {
                received += peer->readAll();
                ++reads;
            });
        });
        // 6 s leaves one second of slack for a beat every five.
        QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("MV410 Running"), 6000);
        QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("MV410 RunningMV410 Running"), 6000);
        // Two reads for two messages: each beat arrived on its own.
        QCOMPARE(reads, 2);
        QVERIFY(LocalSocketSender::getInstance()->isConnected());
        LocalSocketSender::getInstance()->stopThread();
        QVERIFY(!LocalSocketSender::getInstance()->isConnected());
    }
};

MV410_TEST_GUILESS_MAIN(TestHeartbeat)
#include "tst_heartbeat.moc"
