// The boot with both boards silent: the link's start-up runs out, the self-check finds no
// records, and the outcome names both links; the main window follows once OK is pressed.

#include "BootRun.h"
#include "TestSandbox.h"

class TestBootSilent : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim, {"power off", "fail silence on port=ttyS3"}),
                 qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void silentBoardsEndOnPageZeroAfterTheMessage()
    {
        QVERIFY(r->run(150000)); // the link tries its logins, power-cycles once and tries again
        QCOMPARE(r->answerer->texts, QStringList{"E001.5:上下位机通讯异常\nE001.6:状态灯通讯异常\n"});
        QCOMPARE(boottest::reports(), QStringList{"1|0|E001.5:上下位机通讯异常;E001.6:状态灯通讯异常;"});

        const QStringList log = r->log.messages();
        const int elecEnd = log.indexOf("Elec Init End");
        QVERIFY(elecEnd >= 0);
        QVERIFY(!log.contains("Elec Init timeout"));
        QVERIFY(log.indexOf("mcuVer ") > elecEnd);
        QVERIFY(log.contains("ledVer "));
        QVERIFY(log.contains("mcu E001.5"));
        QVERIFY(log.contains("led E001.6"));
        QVERIFY(log.indexOf("MV410 show") > log.indexOf("led E001.6"));

        MV410 *window = boottest::mainWindow(r->boot.get());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!r->boot->isVisible());
        QCOMPARE(boottest::currentPage(window), QString("InsertCardWidget"));
        auto *slider = r->boot->findChild<QSlider *>("progressSlider");
        QCOMPARE(slider->value(), slider->maximum());
    }
};

MV410_TEST_MAIN(TestBootSilent)
#include "tst_bootsilent.moc"
