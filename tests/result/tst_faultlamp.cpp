// The fault chain as the status-lamp board sees it: a fault report turns the lamp to fault,
// a clean report back to ready.

#include "BoardSim.h"
#include "Database/DbRecords.h"
#include "Database/SqlInit.h"
#include "LedBox/LedThreadCtrl.h"
#include "TestSandbox.h"
#include "Util/result/ErrorCodeInterface.h"
#include "log/log.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

class TestFaultLamp : public QObject
{
    Q_OBJECT

    BoardSim sim;

    QStringList lampStates(int since) const
    {
        QStringList states;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("port").toString() == "ttyS3" && e.value("dir").toString() == "rx"
                && e.value("cmd").toString() == "CD03")
                states << e.value("hex").toString();
        }
        return states;
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
    }
    void cleanupTestCase()
    {
        LedThreadCtrl::getInstance()->stopThread();
        spdlog_deinit();
    }

    void faultThenReady()
    {
        const int from = sim.logSize();
        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::BootSelfCheck, {"E001.3"},
                                              {{"E001.3", "T"}});
        // Fault (4) goes out as code 04.
        QTRY_COMPARE_WITH_TIMEOUT(lampStates(from), QStringList{"7B 03 00 08 CD 03 FF 04 59 06 CE 62"}, 5000);

        const int next = sim.logSize();
        QTest::qWait(5);
        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::BootSelfCheck, {}, {});
        // Ready (2) is crossed with busy on the wire: code 03.
        QTRY_COMPARE_WITH_TIMEOUT(lampStates(next), QStringList{"7B 03 00 08 CD 03 FF 03 45 84 30 09"}, 5000);
    }
};

MV410_TEST_GUILESS_MAIN(TestFaultLamp)
#include "tst_faultlamp.moc"
