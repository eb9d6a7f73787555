// The boot with a board that takes its self-check and sends no record: nothing can be judged,
// so the boot self-check fails with the board link's fault; it is stored, shown and opened as a
// fault, and the main window follows once OK is pressed.

#include "BootRun.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"

class TestBootNoRecords : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim, {"selfcheck norecords"}), qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void selfCheckWithoutRecordsFails()
    {
        QVERIFY(r->run(60000));
        QCOMPARE(r->sim.count("CD03"), 1);
        QCOMPARE(r->answerer->texts, QStringList{"E001.5:上下位机通讯异常\n"});
        QCOMPARE(boottest::reports(), QStringList{"1|0|E001.5:上下位机通讯异常;"});
        QCOMPARE(boottest::rows("select checkType,faultCode,faultDesc,isSolve from FaultInfoTable"),
                 QStringList{"1|E001.5|上下位机通讯异常|0"});
        // The board answered its version: the fault is the self-check's own.
        QVERIFY(!r->log.contains("mcu E001.5"));
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);

        MV410 *window = boottest::mainWindow(r->boot.get());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(boottest::currentPage(window), QString("InsertCardWidget"));
    }
};

MV410_TEST_MAIN(TestBootNoRecords)
#include "tst_bootnorecords.moc"
