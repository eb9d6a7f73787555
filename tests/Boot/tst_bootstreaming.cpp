// The boot with a board that streams records by itself from its login on and never stops: no
// self-check command can be sent to it, and the self-check thread gives up only after its
// longest wait for a quiet board, past the boot screen's usual 30 s. The boot screen waits for
// that verdict: the link's fault is shown, stored and opened before the main window shows.

#include "BootRun.h"
#include "Global/TestVarSingleton.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"

class TestBootStreaming : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        // The thread's longest wait shortened from 50 s to 35 s: still past the boot's 30 s.
        SelfCheckThread::setPauseScale(0.7);
        QVERIFY(SelfCheckThread::kMaxBusyWaitMs * SelfCheckThread::pauseScale() > 30000);
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim, {"stream atlogin on"}), qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void verdictOfABoardThatStreamsForGood()
    {
        QVERIFY(r->run(120000));
        // The board streamed all along: nothing was run, only given up.
        QVERIFY2(r->sim.say("stream").startsWith("ok own-stream"), qPrintable(r->sim.say("stream")));
        QCOMPARE(r->sim.count("CD03"), 0);
        QCOMPARE(r->answerer->texts, QStringList{"E001.5:上下位机通讯异常\n"});
        QCOMPARE(boottest::reports(), QStringList{"1|0|E001.5:上下位机通讯异常;"});
        QCOMPARE(boottest::rows("select checkType,faultCode,faultDesc,isSolve from FaultInfoTable"),
                 QStringList{"1|E001.5|上下位机通讯异常|0"});
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);

        // Past the boot's usual wait, and shown before the main window.
        const QStringList log = r->log.messages();
        const int waited = log.indexOf("Boot self check still runs, waiting for its verdict");
        const int verdict = log.indexOf("BootWidget::slotSelfCheckEnd");
        QVERIFY(waited >= 0);
        QVERIFY(verdict > waited);
        QVERIFY(log.indexOf("MV410 show") > verdict);
        QVERIFY(!log.contains("Boot self check failed"));
        QVERIFY(log.contains("SelfCheckThread the board still sends records, no self-check sent"));
        // The board answered its version: the fault is the self-check's own.
        QVERIFY(!log.contains("mcu E001.5"));

        MV410 *window = boottest::mainWindow(r->boot.get());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(boottest::currentPage(window), QString("InsertCardWidget"));
        QVERIFY(r->sim.ok("stream end"));
    }
};

MV410_TEST_MAIN(TestBootStreaming)
#include "tst_bootstreaming.moc"
