// Controller firmware upgrade that the board stops answering at chunk 10: the upgrade waits
// its full 120 s, then gives up. This one test takes that long.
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
        QVERIFY(sim.ok("fail fwstall on arg=10"));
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

        // Chunks 0 to 10; chunk 10 was written again three times (the board may be switched
        // off by the send failure before the last copy is in), nothing came after it.
        QTest::qWait(1000);
        const QList<int> indexes = chunkIndexes(from);
        QVERIFY2(indexes.size() >= 13 && indexes.size() <= 14, qPrintable(QString::number(indexes.size())));
        for (int i = 0; i < indexes.size(); ++i)
            QCOMPARE(indexes.at(i), qMin(i, 10));
        QCOMPARE(log.lines().filter(QRegularExpression("^SSSS:7b 02 04 0b cd 32 ff 00 33 00 0a ")).size(), 1);
        QVERIFY(log.contains("slotSendErr:"));

        // The staged files stay for the next start; the cloud package is reported failed,
        // which clears its staged-upgrade flag.
        QCOMPARE(stagedFiles(), staged);
        QCOMPARE(reports(), QStringList{"MV410_fw.zip 4 Upgrade mcu timeout"});
        QVERIFY(!cloudFlag());
        QVERIFY(!log.contains("mcuLogin failed"));
        // The start-up went on with the version query.
        QTRY_VERIFY_WITH_TIMEOUT(sim.receivedCommands(from).contains("CD02"), 5000);
    }
};

MV410_TEST_GUILESS_MAIN(TestMcuUpgradeTimeout)
#include "tst_mcuupgradetimeout.moc"
