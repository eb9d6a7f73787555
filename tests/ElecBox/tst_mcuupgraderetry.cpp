// Controller firmware steps that do not install, against the board simulator, one start of
// the link after the other as the device's starts follow each other: a transfer that the board
// breaks off is kept for one more start and then dropped, told each time; a retry that gets
// through installs once; a staging that the storage keeps after a transfer never sends the
// same image again while the board reports the firmware it installed.
#include "BoardSim.h"
#include "ElecTestUtil.h"
#include "LinkRunner.h"
#include "McuUpgradeUtil.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace electest;
using namespace mcuupgrade;

class TestMcuUpgradeRetry : public QObject
{
    Q_OBJECT

    BoardSim sim;
    int m_logFrom = 0;

    // One start of the link; how its firmware step ended.
    ElecUart::UpgradeOutcome start(qint64 *elapsedMs = nullptr)
    {
        LinkRunner link("/dev/ttyS5");
        QElapsedTimer clock;
        clock.start();
        if (!QTest::qWaitFor([&] { return link.uart.isInitOver(); }, 150000))
            return ElecUart::UpgradeOutcome::None;
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        return link.uart.upgradeOutcome();
    }
    // Images the board took in this test.
    int installs()
    {
        int n = 0;
        for (const QJsonObject &e : sim.frameLog(m_logFrom))
            n += e.value("note").toString() == "firmware report: installed" ? 1 : 0;
        return n;
    }
    QString boardFirmware() { return sim.say("firmware").section("fw=", 1); }
    static QString record(const char *key)
    {
        return Config::readIniPara("DeviceOption", key, QString(), INIT_INI_PATH);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
    }
    void cleanupTestCase()
    {
        sim.stop();
        spdlog_deinit();
    }
    void init()
    {
        QVERIFY(sim.ok("reset"));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("text fw V1.0.0"));
        QVERIFY(sim.ok("text fwnext V2.0.0"));
        m_logFrom = sim.logSize();
    }
    void cleanup() { TestFiles::liftImmutable(stagedDir()); }

    // The board breaks the transfer off (stops answering half way, or takes no chunk past its
    // flash): the step ends when the link gives the chunk up, not after its 120 s wait; the
    // staged files stay for the next start, which tries once more; a second failure drops them
    // and a cloud package learns it then.
    void brokenOffKeptForOneRetry_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("fromCloud");
        QTest::newRow("board stops answering half way, USB package") << "fail fwstall on arg=25" << false;
        QTest::newRow("board holds less than the image, cloud package") << "fail fwlimit on arg=20480" << true;
    }
    void brokenOffKeptForOneRetry()
    {
        QFETCH(QString, fault);
        QFETCH(bool, fromCloud);
        const QByteArray image = stage(51200, Digest::Match, fromCloud ? "MV410_fw.zip" : "", fromCloud);
        const QStringList staged = stagedFiles();
        QVERIFY(sim.ok(fault));
        LogTail log("elec");

        qint64 ms = 0;
        QCOMPARE(start(&ms), ElecUart::UpgradeOutcome::RetryPending);
        QVERIFY2(ms < 60000, qPrintable(QString::number(ms)));
        QVERIFY(log.contains("Upgrade mcu broken off"));
        QVERIFY(!log.contains("Upgrade mcu timeout"));
        QCOMPARE(stagedFiles(), staged);
        QCOMPARE(record("McuUpgradeMd5"), QString(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()));
        QCOMPARE(record("McuUpgradeFromVer"), QString("V1.0.0"));
        QCOMPARE(record("McuUpgradeFails"), QString("1"));
        QCOMPARE(reports(), QStringList());
        QCOMPARE(cloudFlag(), fromCloud);
        QCOMPARE(boardFirmware(), QString("V1.0.0"));

        // The next start sends it again from its first chunk, and gives up.
        log.reset();
        QCOMPARE(start(), ElecUart::UpgradeOutcome::GaveUp);
        QVERIFY(log.contains("firmware sent again, attempt 2"));
        QVERIFY(log.contains("firmware not installed after 2 attempts, staged upgrade dropped"));
        QCOMPARE(stagedFiles(), QStringList());
        QCOMPARE(record("McuUpgradeMd5"), QString());
        QCOMPARE(reports(), fromCloud ? QStringList{"MV410_fw.zip 4 Upgrade mcu broken off"} : QStringList());
        QVERIFY(!cloudFlag());
        QCOMPARE(installs(), 0);

        // Nothing is left to send.
        log.reset();
        QCOMPARE(start(), ElecUart::UpgradeOutcome::None);
        QVERIFY(log.contains("isUpgradeMcu false"));
    }

    // The refusal gone at the next start: the image goes in, once.
    void retryInstallsOnce()
    {
        stage(51200, Digest::Match, "MV410_fw.zip", true);
        QVERIFY(sim.ok("fail fwstall on arg=10"));
        QCOMPARE(start(), ElecUart::UpgradeOutcome::RetryPending);
        QVERIFY(sim.ok("fail fwstall off"));
        QCOMPARE(start(), ElecUart::UpgradeOutcome::Installed);
        QCOMPARE(installs(), 1);
        QCOMPARE(boardFirmware(), QString("V2.0.0"));
        QCOMPARE(stagedFiles(), QStringList());
        QCOMPARE(record("McuUpgradeMd5"), QString());
        QCOMPARE(reports(), QStringList{"MV410_fw.zip 3"});
        QCOMPARE(start(), ElecUart::UpgradeOutcome::None);
        QCOMPARE(installs(), 1);
    }

    // After the board took the image the staging is emptied image first. What the storage
    // keeps of it is told as a fault; the same image is never sent again while the board reports
    // another version than it had before, and once the refusal is gone the staging is emptied.
    void stuckStagingNotSentAgain_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("digest file refuses removal") << QStringList{"MD5"} << QStringList{"MD5"};
        QTest::newRow("image refuses removal")
            << QStringList{"MV410_MCU.bin"} << QStringList{"Installed", "MD5", "MV410_MCU.bin"};
        QTest::newRow("staging folder refuses removals")
            << QStringList{""} << QStringList{"Installed", "MD5", "MV410_MCU.bin"};
    }
    void stuckStagingNotSentAgain()
    {
        QFETCH(QStringList, refused);
        QFETCH(QStringList, left);
        stage(51200, Digest::Match);
        for (const QString &name : refused)
            QVERIFY(TestFiles::setImmutable(stagedDir() + name, true));
        LogTail log("elec");
        QCOMPARE(start(), ElecUart::UpgradeOutcome::Installed);
        QCOMPARE(installs(), 1);
        QVERIFY(log.contains("fault: firmware installed, but the staging folder cannot be emptied"));
        QStringList now = stagedFiles();
        now.sort();
        QCOMPARE(now, left);

        for (int again = 0; again < 2; ++again) {
            log.reset();
            QCOMPARE(start(), ElecUart::UpgradeOutcome::None);
            QCOMPARE(installs(), 1);
            QVERIFY(!log.contains("Upgrade mcu start"));
        }
        QCOMPARE(boardFirmware(), QString("V2.0.0"));

        // The refusal gone: the next start empties what it can without sending anything; a
        // leftover beside no image waits for the next staging, which removes it first.
        for (const QString &name : refused)
            QVERIFY(TestFiles::setImmutable(stagedDir() + name, false));
        log.reset();
        QCOMPARE(start(), ElecUart::UpgradeOutcome::None);
        QCOMPARE(installs(), 1);
        now = stagedFiles();
        now.sort();
        QCOMPARE(now, left.contains("Installed") ? QStringList() : QStringList{"MD5"});
        QCOMPARE(record("McuUpgradeMd5"), QString());
    }
};

MV410_TEST_GUILESS_MAIN(TestMcuUpgradeRetry)
#include "tst_mcuupgraderetry.moc"
