// The version page with a stick whose copy outlasts the page's wait: the wait ends at about
// 30 s, the copy's late end changes nothing, and a search while it runs is refused.
#include "VersionPageFixture.h"

class TestUpgradeSlowCopy : public VersionPageFixture
{
    Q_OBJECT

    static QString bin() { return TestSandbox::current()->root() + "/bin"; }

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void init() { reset(); }

    void lateCopyIsIgnored()
    {
        sound("Hemvia_All_Upgrade_V3.0.06.03.zip");
        QVERIFY(insertStick());
        // A copy tool that takes 33 s before it copies.
        const QByteArray realCp = TestFiles::read(bin() + "/.real-cp").trimmed();
        QVERIFY(QFile::rename(bin() + "/cp", bin() + "/cp.fast"));
        QVERIFY(writeFile(bin() + "/cp", "#!/bin/sh\n/bin/sleep 33\nexec " + realCp + " \"$@\"\n"));
        QVERIFY(QFile::setPermissions(bin() + "/cp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(search());
        QVERIFY2(clock.elapsed() >= 29500 && clock.elapsed() < 33000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(dialogs->texts(), QStringList{"未发现升级文件"});
        QCOMPARE(host->current(), 18);

        // The copy still runs: a new search is refused at once.
        dialogs->seen.clear();
        const int logStart = TestFiles::mainLog().size();
        clock.restart();
        QVERIFY(search());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(dialogs->texts(), QStringList{"未发现升级文件"});
        QCOMPARE(host->current(), 18);
        QVERIFY(TestFiles::mainLog().mid(logStart).contains("search refused"));

        // Its late end is dropped: nothing is unpacked and Upgrade has no package.
        QTRY_VERIFY_WITH_TIMEOUT(TestFiles::mainLog().mid(logStart).contains("late upgrade copy end ignored"), 15000);
        QVERIFY(QFileInfo::exists(diskUpgrade() + "/Hemvia_All_Upgrade_V3.0.06.03.zip"));
        QVERIFY(!QFileInfo::exists(diskUpgrade() + "/Hemvia_All_Upgrade_V3.0.06.03"));
        for (const char *caption : {"label_appV", "label_mcuV", "label_dsn"})
            QVERIFY(label(caption)->isHidden());
        dialogs->seen.clear();
        page->findChild<QPushButton *>("pushButton_upgrade")->click();
        QCOMPARE(dialogs->texts(), QStringList{"升级包异常,无法升级"});

        // Once the old task has ended (2 s after its copy), a search starts afresh.
        QVERIFY(QFile::remove(bin() + "/cp"));
        QVERIFY(QFile::rename(bin() + "/cp.fast", bin() + "/cp"));
        QTest::qWait(2500);
        dialogs->seen.clear();
        QVERIFY(search());
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(host->current(), 44);
        QCOMPARE(label("label_version")->text(), QString("V3.0.06.03"));
    }
};

MV410_TEST_MAIN(TestUpgradeSlowCopy)
#include "tst_upgradeslowcopy.moc"
