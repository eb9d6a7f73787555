// The version and USB upgrade page's search: the refused packages and stick files with their
// messages (the version, unpack and file checks).
#include "VersionPageFixture.h"

class TestVersionPage : public VersionPageFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void init() { reset(); }
    void cleanup() { TestFiles::liftImmutable(diskUpgrade()); }

    void packages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no package") << "none" << QStringList{"未发现升级文件"};
        QTest::newRow("name of another kind") << "other name" << QStringList{"未发现升级文件"};
        QTest::newRow("control character in the name") << "control" << QStringList{"未发现升级文件"};
        QTest::newRow("version 2") << "V2.9.9.9" << QStringList{"升级包版本过低！"};
        QTest::newRow("no MD5 file") << "no MD5" << QStringList{"升级包错误"};
        QTest::newRow("firmware without .bin") << "no .bin" << QStringList{"升级包错误"};
        QTest::newRow("files outside a folder named like the zip") << "no folder" << QStringList{"升级包错误"};
        QTest::newRow("damaged zip") << "damaged" << QStringList{"压缩包解析异常!"};
        QTest::newRow("member whose CRC does not match") << "damaged member" << QStringList{"压缩包解析异常!"};
        QTest::newRow("unpack folder refuses") << "folder refuses" << QStringList{"仪器存储拒绝了升级包,无法升级"};
        QTest::newRow("earlier unpacked folder stays")
            << "unpacked stays" << QStringList{"仪器存储拒绝了升级包,无法升级"};
        QTest::newRow("symbolic link inside") << "link" << QStringList{"升级包错误"};
        QTest::newRow("member leaving the folder") << "escape" << QStringList{"升级包错误"};
        QTest::newRow("absolute member name") << "absolute" << QStringList{"升级包错误"};
    }
    // Every refusal: its messages, then the maintenance menu with the version rows hidden.
    void packages()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        const QString zip = "Hemvia_All_Upgrade_V3.0.06.03";
        QString refused;
        const Files files = soundFiles(1000, 1000);
        const QString pkg = work() + "/pkg";
        if (kind == "other name") {
            sound("Hemvia_All_Upgrade_V3.0.06.03.tar");
            sound("Upgrade_Hemvia_All_V3.0.06.03.zip");
        } else if (kind == "control") {
            sound("Hemvia_All_Upgrade_V3.0.06.03\n.zip");
        } else if (kind == "V2.9.9.9") {
            sound("Hemvia_All_Upgrade_V2.9.9.9.zip");
        } else if (kind == "no MD5") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip",
                            members(pkg, zip, files, "MV410_APP_V3.0.06.03", "MV410_MCU_V1.2.bin", "")));
        } else if (kind == "no .bin") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip",
                            members(pkg, zip, files, "MV410_APP_V3.0.06.03", "MV410_MCU_V1.2")));
        } else if (kind == "no folder") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip", members(pkg, "", files)));
        } else if (kind == "damaged") {
            QVERIFY(writeFile(stickFolder() + "/" + zip + ".zip", "PK\x03\x04" + content(5000, 'z')));
        } else if (kind == "damaged member") {
            // One byte of the stored MD5 file changed after the zip was written.
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip", members(pkg, zip, files)));
            QByteArray bytes = TestFiles::read(stickFolder() + "/" + zip + ".zip");
            const int at = bytes.indexOf("MV410_MD5=");
            QVERIFY(at >= 0);
            bytes[at] = 'N';
            QVERIFY(writeFile(stickFolder() + "/" + zip + ".zip", bytes));
        } else if (kind == "folder refuses" || kind == "unpacked stays") {
            sound(zip + ".zip");
            refused = kind == "folder refuses" ? diskUpgrade() : diskUpgrade() + "/" + zip + "/kept";
            if (kind == "unpacked stays")
                TestFiles::write(refused, "an earlier unpacking");
            QVERIFY(QDir().mkpath(diskUpgrade()));
            QVERIFY(TestFiles::setImmutable(refused, true));
        } else if (kind == "link") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip", members(pkg, zip, files)
                                                                    << zip + "/rootfs@/etc"
                                                                    << zip + "/rootfs/passwd=" + pkg + "/MD5"));
        } else if (kind == "escape") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip", members(pkg, zip, files)
                                                                    << zip + "/../../escaped=" + pkg + "/MD5"));
        } else if (kind == "absolute") {
            QVERIFY(makeZip(stickFolder() + "/" + zip + ".zip",
                            members(pkg, zip, files) << TestSandbox::current()->root() + "/escaped=" + pkg + "/MD5"));
        }
        QVERIFY(insertStick());
        const bool searched = search();
        if (!refused.isEmpty())
            QVERIFY(TestFiles::setImmutable(refused, false));
        QVERIFY(searched);
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(host->current(), 18);
        // What a damaged archive unpacked is not kept.
        if (kind.startsWith("damaged"))
            QVERIFY(!QFileInfo::exists(diskUpgrade() + "/" + zip));
        for (const char *caption : {"label_appV", "label_mcuV", "label_dsn"})
            QVERIFY(label(caption)->isHidden());
        // Nothing was unpacked outside the staging folder, and no link inside it.
        QVERIFY(!QFileInfo::exists(Platform::path("/root/MV410/escaped")));
        QVERIFY(!QFileInfo::exists(Platform::path("/root/escaped")));
        QVERIFY(!QFileInfo::exists(TestSandbox::current()->root() + "/escaped"));
        QVERIFY(!QFileInfo(diskUpgrade() + "/" + zip + "/rootfs").isSymLink());
        // Upgrade without an accepted package.
        dialogs->seen.clear();
        page->findChild<QPushButton *>("pushButton_upgrade")->click();
        QCOMPARE(dialogs->texts(), QStringList{"升级包异常,无法升级"});
    }
};

MV410_TEST_MAIN(TestVersionPage)
#include "tst_versionpage.moc"
