// The boot self-check finds a pump fault while the storage refuses the database folder: the boot
// message lists the fault and says that its record could not be stored; the device starts in the
// fault state (lamp and device state) with nothing stored, and the record and its fault are
// stored once the storage takes them again.

#include "BootRun.h"
#include "Global/TestVarSingleton.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "Util/result/ErrorCodeInterface.h"

class TestBootRefused : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim, {"selfcheck pump"}), qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void pumpFaultWithTheStorageRefusing()
    {
        {
            TestFiles::StorageRefusal storage;
            QVERIFY(storage.refuse(Platform::appDir() + "/Database"));
            QVERIFY(r->run(90000));
            QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
            QCOMPARE(ErrorCodeInterface::heldReports(), 1);
            storage.lift();
        }
        QCOMPARE(r->answerer->texts, QStringList{QString::fromUtf8("E001.1:泵组件电压异常\n"
                                                                   "自检记录未能保存：存储空间已满或拒绝写入\n")});
        QCOMPARE(boottest::reports(), QStringList());
        // Boot (1), then fault (4): never ready.
        QCOMPARE(r->sim.say("lamp"), QString("ok code=4 history=1,4"));

        ErrorCodeInterface::updateDevState();
        QCOMPARE(ErrorCodeInterface::heldReports(), 0);
        QCOMPARE(boottest::reports(), QStringList{QString::fromUtf8("1|0|E001.1:泵组件电压异常;")});
        QCOMPARE(boottest::rows("select checkType,faultCode,isSolve from FaultInfoTable"), QStringList{"1|E001.1|0"});
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
    }
};

MV410_TEST_MAIN(TestBootRefused)
#include "tst_bootrefused.moc"
