// The version and USB upgrade page with accepted packages: the highest one chosen, the labels,
// and the staging through the upgrade dialog with the restart question.
#include "VersionPageFixture.h"

class TestUpgradePage : public VersionPageFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void init() { reset(); }

    // The highest version is copied and shown; versions of different lengths are padded.
    void highestPackageChosen()
    {
        sound("Hemvia_All_Upgrade_V3.0.06.02.zip", "V3.0.06.02");
        sound("Hemvia_All_Upgrade_V3.0.07.zip", "V3.0.07");
        sound("Hemvia_All_Upgrade_V3.0.06.1.zip", "V3.0.06.1");
        QVERIFY(insertStick());
        QVERIFY(search());
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(host->current(), 44);
        QCOMPARE(label("label_version")->text(), QString("V3.0.07"));
        QCOMPARE(entries(diskUpgrade()), (QStringList{"Hemvia_All_Upgrade_V3.0.07", "Hemvia_All_Upgrade_V3.0.07.zip"}));
        QCOMPARE(UsbFixture::digests(diskUpgrade()).value("Hemvia_All_Upgrade_V3.0.07.zip"),
                 UsbFixture::digests(stickFolder()).value("Hemvia_All_Upgrade_V3.0.07.zip"));
    }

    void backReturnsToTheMenu()
    {
        QVERIFY(insertStick());
        QVERIFY(search());
        host->switchTo(44);
        QTest::qWait(50);
        page->findChild<QPushButton *>("pushButton_back")->click();
        QCOMPARE(host->current(), 18);
    }

    // A sound package: the rows, then Upgrade stages it and asks for the restart. Last: the
    // restart quits the application, after which no nested event loop of this thread waits.
    void upgrade_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("restart later") << false;
        QTest::newRow("restart now") << true;
    }
    void upgrade()
    {
        QFETCH(bool, restart);
        const QString zip = "Hemvia_All_Upgrade_V3.0.06.03";
        const Files files = soundFiles();
        QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip", members(work() + "/pkg", zip, files)));
        // A staged folder of an earlier search is replaced.
        TestFiles::write(diskUpgrade() + "/" + zip + "/stale", "old");
        QVERIFY(insertStick());
        QVERIFY(search());
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(host->current(), 44);
        QCOMPARE(label("label_version")->text(), QString("V3.0.06.03"));
        QCOMPARE(label("label_MCUversion")->text(), QString("V1.2"));
        QCOMPARE(label("label_SN")->text(), QString("MV4102612280001"));
        for (const char *caption : {"label_appV", "label_mcuV", "label_dsn"})
            QVERIFY(label(caption)->isVisible());
        QVERIFY(!QFileInfo::exists(diskUpgrade() + "/" + zip + "/stale"));

        dialogs->answerOk = restart;
        const int logStart = TestFiles::mainLog().size();
        page->findChild<QPushButton *>("pushButton_upgrade")->click();
        QCOMPARE(dialogs->texts(), QStringList{"升级成功，请点击确定按钮重启仪器"});
        QCOMPARE(entries(staging()), (QStringList{"MD5", "MV410", "MV410_MCU.bin"}));
        QCOMPARE(UsbFixture::output("md5sum", {staging() + "/MV410"}).left(32), md5(files.app));
        QCOMPARE(UsbFixture::output("md5sum", {staging() + "/MV410_MCU.bin"}).left(32), md5(files.mcu));
        QCOMPARE(TestFiles::read(staging() + "/MD5"), files.md5);
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(), restart ? 1 : 0);
        QCOMPARE(TestFiles::mainLog().mid(logStart).contains("upgrade reboot cancel"), !restart);
        QCOMPARE(host->current(), 44);
    }
};

MV410_TEST_MAIN(TestUpgradePage)
#include "tst_upgradepage.moc"
