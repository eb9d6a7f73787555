// The boot with both boards answering: the self-check passes, a passed report is stored, no
// message shows, the lamp goes from boot to ready, and the main window shows the insert-card page.

#include "BootRun.h"
#include "Global/DevVersion.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"

#include <QRegularExpression>
#include <QWindow>

class TestBootHealthy : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim), qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void healthyBoardsEndOnPageZero()
    {
        QVERIFY(r->run(60000));
        QVERIFY2(r->answerer->texts.isEmpty(), qPrintable(r->answerer->texts.join('|')));
        QCOMPARE(boottest::reports(), QStringList{"1|1|"});
        // Boot (1), then ready after the report, which is 3 on the lamp's wire.
        QCOMPARE(r->sim.say("lamp"), QString("ok code=3 history=1,3"));
        QCOMPARE(r->sim.count("CD03"), 1);
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 1);

        const QStringList log = r->log.messages();
        for (const char *step : {"m_barRange:225", "initBackLignt", "initSoundDev", "initElec", "Elec Init End",
                                 "initUI", "UI Init End", "BootWidget::slotSelfCheckEnd", "MV410 show"})
            QVERIFY2(log.contains(step), step);
        QVERIFY(log.indexOf("initElec") < log.indexOf("Elec Init End"));
        QVERIFY(log.indexOf("Elec Init End") < log.indexOf("initUI"));
        QVERIFY(log.indexOf("UI Init End") < log.indexOf("BootWidget::slotSelfCheckEnd"));
        QVERIFY(!log.filter(QRegularExpression("^mcuVer .+")).isEmpty());
        QVERIFY(!log.filter(QRegularExpression("^ledVer .+")).isEmpty());
        QVERIFY(!log.contains("mcu E001.5"));
        QVERIFY(!log.contains("led E001.6"));
        QVERIFY(!log.contains("Boot self check failed"));
        // The kernel check ran first (the sandbox's kernel is a current one).
        QVERIFY(log.indexOf("getKernelVersion:17") < log.indexOf("kVersion >= 17"));
        QVERIFY(log.indexOf("kVersion >= 17") < log.indexOf("m_barRange:225"));
        QCOMPARE(DevVersion::getInstance().kernelVersion, QString("17"));

        const QRegularExpression firstFrame("^boot first frame after (\\d+) ms$");
        const QRegularExpression shown("^main window shown after (\\d+) ms$");
        const QStringList frames = log.filter(firstFrame);
        const QStringList shows = log.filter(shown);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(shows.size(), 1);
        QVERIFY(firstFrame.match(frames.first()).captured(1).toLongLong() <
                shown.match(shows.first()).captured(1).toLongLong());
        QVERIFY(log.indexOf(frames.first()) < log.indexOf("m_barRange:225"));

        MV410 *window = boottest::mainWindow(r->boot.get());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!r->boot->isVisible());
        QCOMPARE(boottest::currentPage(window), QString("InsertCardWidget"));
        // The hidden boot screen gives back its native window; the main window, which it owns,
        // keeps its own and stays on the screen.
        QTRY_VERIFY(!r->boot->windowHandle());
        QVERIFY(window->windowHandle() && window->windowHandle()->isExposed());
        QVERIFY(window->isVisible());
    }

    // The outcome of a later self-check run (the self-check page's) is not the boot screen's.
    void laterOutcomeIsIgnored()
    {
        r->log.mark();
        r->boot->slotSelfCheckEnd({"E001.2"});
        QCOMPARE(boottest::reports(), QStringList{"1|1|"});
        QVERIFY(!r->log.contains("BootWidget::slotSelfCheckEnd"));
        QTest::qWait(300);
        QVERIFY(r->answerer->texts.isEmpty());
    }
};

MV410_TEST_MAIN(TestBootHealthy)
#include "tst_boothealthy.moc"
