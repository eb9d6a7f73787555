// Controller firmware upgrade whose board answers the start but never asks for the first chunk:
// nothing breaks the transfer off, so the upgrade waits its full 120 s, then keeps the staged
// files for one more start. This one test takes that long.
#include "BoardSim.h"
#include "ElecTestUtil.h"
#include "LinkRunner.h"
#include "McuUpgradeUtil.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace electest;
using namespace mcuupgrade;

class TestMcuUpgradeTimeout : public QObject
{
    Q_OBJECT

    BoardSim sim;
    std::unique_ptr<LinkRunner> link;

    // Indexes of the chunks the board received, in order.
    QList<int> chunkIndexes(int from)
    {
        QList<int> out;
        for (const QJsonObject &e : sim.frameLog(from)) {
            if (e.value("port").toString() == "ttyS5" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD32") {
                const QByteArray head =
                    QByteArray::fromHex(e.value("hex").toString().left(33).toLatin1().replace(' ', ""));
                out.append((quint8(head.at(9)) << 8) | quint8(head.at(10)));
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
    }
    void cleanupTestCase()
    {
        link.reset();
        sim.stop();
        spdlog_deinit();
    }

    void stalledTransferTimesOut()
    {
        stage(51200, Digest::Match, "MV410_fw.zip", true);
        const QStringList staged = stagedFiles();
        QVERIFY(sim.ok("fail fwnoready on"));
        LogTail log("elec");
        const int from = sim.logSize();

        link.reset(new LinkRunner("/dev/ttyS5"));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Upgrade mcu start"), 30000);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Upgrade mcu timeout"), 150000);
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited > 115000 && waited < 130000, qPrintable(QString::number(waited)));
        QTRY_VERIFY_WITH_TIMEOUT(link->uart.isInitOver(), 30000);

        // The start frame was answered; no chunk went out.
        QCOMPARE(chunkIndexes(from), QList<int>());
        QVERIFY(sim.receivedCommands(from).contains("CD30"));
        QVERIFY(!log.contains("slotSendErr:"));

        // The staged files stay for the next start, which is told; the cloud package learns the
        // outcome once that start has decided it.
        QCOMPARE(link->uart.upgradeOutcome(), ElecUart::UpgradeOutcome::RetryPending);
        QCOMPARE(stagedFiles(), staged);
        QCOMPARE(reports(), QStringList());
        QVERIFY(cloudFlag());
        QCOMPARE(Config::readIniPara("DeviceOption", "McuUpgradeFails", 0, INIT_INI_PATH), 1);
        QVERIFY(!log.contains("mcuLogin failed"));
        // The start-up went on with the version query.
        QTRY_VERIFY_WITH_TIMEOUT(sim.receivedCommands(from).count("CD02") >= 2, 5000);
    }
};

MV410_TEST_GUILESS_MAIN(TestMcuUpgradeTimeout)
#include "tst_mcuupgradetimeout.moc"
