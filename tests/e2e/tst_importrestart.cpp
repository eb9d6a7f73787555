// A data import through the screen on the device as a new user starts it (scripts/run): a stick
// with an earlier export of three reports, the advanced maintenance page's import (the demo
// operator's taps), the success message, which the window system's picture of its window shows
// in the second before the reboot, the reboot starting the program again in the same sandbox with
// the simulators running, and the review list showing the imported reports. The export is made
// here with the program's own tables and the sqlite3 tool; what happened is read from the road's
// log, the sandbox's call log and the database.
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestImportRestart : public QObject
{
    Q_OBJECT

    QString road() const { return TestSandbox::current()->root() + "/road"; }

    static QString sqlite(const QString &db, const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {db, statement});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void importedReportsAfterTheRestart()
    {
        // The export: the program's tables (made in this test's own sandbox), three reports.
        const QString app = TestSandbox::current()->root() + "/root/MV410/Database";
        sqlInit(QStringLiteral("MV410.db"));
        const QString made = app + "/MV410.db";
        QVERIFY(QFileInfo::exists(made));
        const QString folder = TestSandbox::current()->root() + "/export/Hemvia_Data_SN0009_" +
                               QDateTime::currentDateTime().addDays(-1).toString("yyyyMMddhhmmss");
        QVERIFY(QDir().mkpath(folder + "/Database"));
        QVERIFY(QFile::copy(made, folder + "/Database/MV410.db"));
        QCOMPARE(sqlite(folder + "/Database/MV410.db",
                        "insert into TestReport (pid, animalType, sampleType, testStartDT, testEndDT, itemName, "
                        "subItemName, testResult, visible, isValid, isError, isImport) values "
                        "('0101', 'Canine', 'Plasma', '2026-12-20 10:00:00', '2026-12-20 10:10:00', 'PT', 'PT', "
                        "'12.5', 1, 1, 0, 0), "
                        "('0102', 'Canine', 'Plasma', '2026-12-21 10:00:00', '2026-12-21 10:10:00', 'PT', 'PT', "
                        "'13.1', 1, 1, 0, 0), "
                        "('0103', 'Feline', 'Plasma', '2026-12-22 10:00:00', '2026-12-22 10:10:00', 'PT', 'PT', "
                        "'11.0', 1, 1, 0, 0); select count(*) from TestReport"),
                 QStringLiteral("3"));
        for (const char *name : {"r1.csv", "r2.csv"})
            TestFiles::write(folder + "/csvFile/2026/12/" + name, "id,value\n1,2\n");

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MV410_RUN_BUILT", "1");
        env.insert("MV410_SANDBOX", road());
        env.insert("MV410_DEMO_STRETCHES", "boot,import,imported");
        env.insert("MV410_DEMO_IMPORT_FROM", TestSandbox::current()->root() + "/export");
        env.insert("MV410_DEMO_TIMEOUT", "240");
        env.remove("MV410_SYSROOT");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start("bash", {qEnvironmentVariable("MV410_SOURCE_DIR") + "/scripts/run", "--demo", "all"});
        QVERIFY(run.waitForStarted());
        const bool ended = run.waitForFinished(270 * 1000);
        if (!ended) {
            run.kill();
            run.waitForFinished();
        }
        const QString output = QString::fromUtf8(run.readAll());
        QVERIFY2(ended, qPrintable(output.right(4000)));
        QVERIFY2(run.exitCode() == 0, qPrintable(output.right(6000)));

        const QString log = QString::fromUtf8(TestFiles::read(road() + "/var/demo/road.log"));
        // The message, and the window system's picture of its window in its second.
        QVERIFY2(log.contains("demo: import: message \"导入成功,仪器即将重启\"\n"), qPrintable(log.right(3000)));
        QVERIFY2(log.contains("demo: import: the window system's picture shows the message"),
                 qPrintable(log.right(3000)));
        // A PNG of the whole screen's size (width and height in its header).
        const QByteArray png = TestFiles::read(road() + "/var/demo/import-message-window.png");
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(png.mid(16, 8), QByteArray::fromHex("0000032000000500"));

        // One reboot, then the started program on the same sandbox: the boot screen to the
        // insert-card page (the board simulator answering) and the imported reports in the review.
        QFile calls(road() + "/var/log/calls.log");
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QString recorded = QString::fromUtf8(calls.readAll());
        QVERIFY2(!recorded.contains("escape:"), qPrintable(recorded));
        QCOMPARE(recorded.split('\n').filter(QRegularExpression("^reboot")).size(), 1);
        const int restart = log.indexOf("the program restarts");
        QVERIFY(restart > 0);
        QVERIFY(log.indexOf("demo: stretch imported", restart) > restart);
        QVERIFY2(log.contains("demo: imported: the review lists 0103,0102,0101\n"), qPrintable(log.right(3000)));
        QVERIFY(log.contains(QRegularExpression("demo: road done: \\d+ pictures")));
        QCOMPARE(TestFiles::read(road() + "/var/demo/road.exit").trimmed(), QByteArray("0"));
        // The start after the import marked them as imported.
        QCOMPARE(sqlite(road() + "/root/MV410/Database/MV410.db",
                        "select group_concat(pid || ':' || isImport) from (select pid, isImport from TestReport "
                        "order by pid)"),
                 QStringLiteral("0101:1,0102:1,0103:1"));
    }
};

MV410_TEST_GUILESS_MAIN(TestImportRestart)
#include "tst_importrestart.moc"
