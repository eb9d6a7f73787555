/*
 * Drives the USB export thread from end to end. A test stages files and report rows on the
 * sandboxed device, inserts a simulated stick, chooses parts and dates through the thread's
 * fields, runs the export, and then compares its signals, the stick's content and the main log.
 * The thread is a singleton, so its selection lasts into the next test until it is set again.
 * Faults during a run are injected by slots connected directly to the progress signal, which run
 * on the export's own thread between two steps.
 */
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestFiles.h"
#include "UsbFixture.h"

using TestFiles::write;
using namespace UsbFixture;

// Needed to pass the nested enum through a test data column and QFETCH; it must stand at global
// scope, ahead of that use.
Q_DECLARE_METATYPE(ExportFileThread::ExportFileType)

// The USB export thread against the sandbox's stick, database and data folders.
class TestExportFile : public QObject
{
    Q_OBJECT

private:
    ExportFileThread *thread() { return ExportFileThread::getInstance(); }
    static QString app(const QString &relative) { return Platform::path("/root/MV410/" + relative); }
    static QDate today() { return QDate::currentDate(); }

    // Reports differ in pid, end time and the two flags, so their summary lines share the middle
    // columns. A failed QCOMPARE in here returns from this helper alone: the test is marked as
    // failed but runs on.
    static void addReport(const QString &pid, const QDateTime &end, bool visible = true, bool valid = true)
    {
        TestReport report;
        report.pid = pid;
        report.itemName = "aPTT/PT";
        report.testResult = "12.5;13.1";
        report.testEndDT = end;
        report.visible = visible;
        report.isValid = valid;
        report.isError = !valid;
        report.isImport = false;
        QCOMPARE(qx::dao::insert(report).type(), QSqlError::NoError);
    }

    // Both dates belong to the range: reports of the first midnight and of the last second are
    // expected in the summary.
    void selectAll(const QDate &start, const QDate &end)
    {
        ExportFileThread *t = thread();
        t->m_startDate = start;
        t->m_endDate = end;
        t->m_bTestData = t->m_bQualityControlData = t->m_bSelfCheckData = true;
        t->m_bDatabase = t->m_bLog = t->m_bTestResult = true;
    }
    // Leaves the dates as they were, so callers set them afterwards, and they switch single parts
    // back on after this call.
    void selectOnly(bool summary)
    {
        ExportFileThread *t = thread();
        t->m_bTestData = t->m_bQualityControlData = t->m_bSelfCheckData = false;
        t->m_bDatabase = t->m_bLog = false;
        t->m_bTestResult = summary;
    }

    // What one run signalled: the announced number of steps, the step indexes in order, and the
    // end codes, where 0 is success and 1 failure.
    struct Run
    {
        QList<int> ranges;
        QList<int> steps;
        QList<int> ends;
    };
    Run runExport()
    {
        // The spies have to exist before the start, or a range announced early would be lost.
        QSignalSpy range(thread(), &ExportFileThread::sigBarRange);
        QSignalSpy steps(thread(), &ExportFileThread::sigExporting);
        QSignalSpy end(thread(), &ExportFileThread::sigExportEnd);
        thread()->startExport();
        // The macro contains a plain return, which would not compile in a function returning Run;
        // the lambda takes it. After a timeout the lists are therefore still read.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(thread()->isFinished(), 60000); }();
        // Delivers what the export thread queued for this thread before the lists are read.
        QCoreApplication::processEvents();
        Run run;
        for (const auto &args : range)
            run.ranges << args.at(0).toInt();
        for (const auto &args : steps)
            run.steps << args.at(0).toInt();
        for (const auto &args : end)
            run.ends << args.at(0).toInt();
        return run;
    }
    // Gives an empty string unless exactly one finished export is there, so it does not suit a
    // stick that also holds an earlier one. Folders of unfinished exports have another prefix and
    // do not match.
    static QString exportFolder()
    {
        const QStringList found = QDir(stick()).entryList({"Hemvia_Data_*"}, QDir::Dirs);
        return found.size() == 1 ? stick() + "/" + found.first() : QString();
    }
    // What an export may not change on the device: every file but the running logs, and the
    // live database's content as sqlite3 dumps it.
    static QMap<QString, QByteArray> deviceState()
    {
        QMap<QString, QByteArray> state;
        const QMap<QString, QByteArray> sums = digests(app(""));
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            if (!it.key().startsWith("logs/"))
                state.insert(it.key(), it.value());
        state.insert("<dump>", output("/usr/bin/sqlite3", {app("Database/MV410.db"), ".dump"}));
        return state;
    }
    // A stick that already holds an earlier, whole export (small enough for any stick below).
    static QString earlierExport()
    {
        // Clearing the staging folder first keeps each row's stick content the same.
        const QString from = root() + "/stage-earlier";
        QDir(from).removeRecursively();
        write(from + "/Hemvia_Data_SN0001_20250101080000/csvFile/202501/01/1_a.csv", "earlier");
        write(from + "/Hemvia_Data_SN0001_20250101080000/Database/MV410.db", "earlier db");
        return from;
    }
    // Rounds up to whole blocks of 4096 bytes: 4096 stays 4096, while 40000 becomes 40960.
    static qint64 pages(qint64 bytes) { return (bytes + 4095) / 4096 * 4096; }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ExportFileThread::ExportFileType>();
        spdlog_init();
        sqlInit("MV410.db");
        // The serial becomes part of the export folder's name, which later patterns look for.
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN0001"}, INIT_INI_PATH);
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void cleanup()
    {
        // Also after a failure: no stick of its own file system stays mounted, no refusal stays,
        // no extra database stays.
        TestFiles::liftImmutable(app(""));
        // Has to come before pull(), because the stick's path no longer exists once it is out.
        TestFiles::liftImmutable(stick());
        pull();
        QFile::remove(app("Database/MV410_ES.db"));
    }
    void init()
    {
        // Tests start without a stick; noStickCreatesNothing relies on that and the others insert
        // their own.
        pull();
        // The running log's folder stays.
        for (const char *folder : {"csvFile", "qcCsvFile", "selfCheckFile", "httplog", "Dump"})
            QDir(app(folder)).removeRecursively();
        QSqlDatabase db = qx::QxSqlDatabase::getDatabase();
        // Row counts and summary lines are compared exactly, so reports of earlier tests must not
        // remain.
        QSqlQuery(db).exec("DELETE FROM TestReport");
    }

    void dateDecision_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<ExportFileThread::ExportFileType>("kind");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("passes");
        // The csv rows sit one second or less than a day's edge apart: 10 March 00:00:00 and 20
        // March 23:59:59 pass, 9 March 23:59:59 and 21 March 00:00:00 do not. Database, cloud log
        // and dump pass however far outside the range they are.
        const QDate s(2026, 3, 10);
        const QDate e(2026, 3, 20);
        using T = ExportFileThread;
        QTest::newRow("csv on the start day") << QDateTime(s, QTime(0, 0)) << T::ExportTestCsv << s << e << true;
        QTest::newRow("csv at the end day's last second")
            << QDateTime(e, QTime(23, 59, 59)) << T::ExportTestCsv << s << e << true;
        QTest::newRow("csv the day before")
            << QDateTime(s.addDays(-1), QTime(23, 59, 59)) << T::ExportTestCsv << s << e << false;
        QTest::newRow("csv the day after")
            << QDateTime(e.addDays(1), QTime(0, 0)) << T::ExportTestCsv << s << e << false;
        QTest::newRow("qc outside") << QDateTime(e.addDays(5), QTime(8, 0)) << T::ExportQcCsv << s << e << false;
        QTest::newRow("self-check inside")
            << QDateTime(s.addDays(3), QTime(8, 0)) << T::ExportSelfCheckCsv << s << e << true;
        QTest::newRow("log outside") << QDateTime(s.addDays(-30), QTime(8, 0)) << T::ExportLog << s << e << false;
        QTest::newRow("database always") << QDateTime(s.addDays(-300), QTime(8, 0)) << T::ExportDatabase << s << e
                                         << true;
        QTest::newRow("cloud log always")
            << QDateTime(e.addDays(300), QTime(8, 0)) << T::ExportCloudLog << s << e << true;
        QTest::newRow("dump always") << QDateTime(s.addYears(-5), QTime(8, 0)) << T::ExportDump << s << e << true;
    }
    void dateDecision()
    {
        QFETCH(QDateTime, time);
        QFETCH(ExportFileThread::ExportFileType, kind);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, passes);
        QCOMPARE(ExportFileThread::passesDateFilter(time, kind, start, end), passes);
    }

    void folderName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("serial") << "SN0001"
                                << "^Hemvia_Data_SN0001_[0-9]{14}$";
        // An empty serial leaves its two neighbouring underscores side by side.
        QTest::newRow("no serial") << ""
                                   << "^Hemvia_Data__[0-9]{14}$";
        // The serial turns into __a_b_c: the two dots shrink to one underscore and each slash or
        // backslash becomes one, so it cannot add a folder level to the path.
        QTest::newRow("path pieces") << "../a/b\\c"
                                     << "^Hemvia_Data___a_b_c_[0-9]{14}$";
    }
    void folderName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, pattern);
        const QString name = ExportFileThread::exportFolderName(serial, QDateTime(QDate(2026, 1, 2), QTime(13, 4, 5)));
        QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
        QVERIFY(name.endsWith("_20260102130405"));
    }

    // Every part of the range: the folder layout, the summary and the whole database.
    void exportsEveryPart()
    {
        const QDate start = today().addDays(-10);
        const QDate end = today();
        write(app("csvFile/" + today().toString("yyyyMM") + "/" + today().toString("yyyyMMdd") + "/1_a.csv"), "csv");
        // Neither this hidden file nor the link made below belongs to the expected count or file
        // list.
        write(app("csvFile/.hidden.csv"), "hidden");
        write(app("qcCsvFile/qc.csv"), "qc");
        write(app("selfCheckFile/Production/p.csv"), "p");
        // The folder names a fixed date that need not lie in the range, yet the file is expected
        // on the stick: the name does not decide.
        write(app("logs/2026-12-27/10-00-00/main.txt"), "log");
        // Listed after the write and before the run, because the running log has files of its own
        // here. The list feeds both the expected count and the expected paths.
        const QStringList logs = files(app("logs"));
        write(app("httplog/cloud.log"), "cloud");
        write(app("Dump/core.1"), "core");
        QVERIFY(QFile::link(app("qcCsvFile/qc.csv"), app("csvFile/link.csv")));
        // A journal left beside the database would be applied again to its consistent copy.
        write(app("Database/MV410.db-journal"), "");
        // The two range edges, 00:00:00 of the first day and 23:59:59 of the last, belong to the
        // summary; P-before and P-after each miss it by one second. The report "a,b" is hidden and
        // invalid and still has to appear.
        addReport("P-1", QDateTime(start, QTime(0, 0, 0)));
        addReport("a,b", QDateTime(end, QTime(12, 0, 0)), false, false);
        addReport("P-3", QDateTime(end, QTime(23, 59, 59)));
        addReport("P-before", QDateTime(start.addDays(-1), QTime(23, 59, 59)));
        addReport("P-after", QDateTime(end.addDays(1), QTime(0, 0, 0)));
        QVERIFY(insert());
        selectAll(start, end);

        const Run run = runExport();
        // The log files, five other files and the database, plus the summary.
        const int range = logs.size() + 7;
        QCOMPARE(run.ranges, QList<int>{range});
        // Progress must run from 1 to the announced total without a gap or a repeat, so that a bar
        // ends exactly at its maximum.
        QList<int> steps;
        for (int i = 1; i <= range; ++i)
            steps << i;
        QCOMPARE(run.steps, steps);
        QCOMPARE(run.ends, QList<int>{0});

        const QString folder = exportFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(QRegularExpression("^Hemvia_Data_SN0001_[0-9]{14}$").match(QFileInfo(folder).fileName()).hasMatch());
        // On the stick httplog becomes httpLog and logs becomes logFile; the other source folders
        // keep their names. TestResult.csv has no source file, as the export writes it from the
        // reports.
        QStringList expected{"Database/MV410.db",
                             "Dump/core.1",
                             "TestResult/TestResult.csv",
                             "csvFile/" + today().toString("yyyyMM") + "/" + today().toString("yyyyMMdd") + "/1_a.csv",
                             "httpLog/cloud.log",
                             "qcCsvFile/qc.csv",
                             "selfCheckFile/Production/p.csv"};
        for (const QString &log : logs)
            expected << "logFile/" + log;
        // files() returns the keys of a QMap, which are in ascending order, so the expected list
        // needs the same order.
        expected.sort();
        QCOMPARE(files(folder), expected);

        const QString csv = folder + "/TestResult/TestResult.csv";
        // The summary is encoded in GB2312, so its Chinese header is converted before the
        // comparison. The report rows are plain ASCII and can be compared as raw bytes.
        const QByteArray header = output("/usr/bin/iconv", {"-f", "GB2312", "-t", "UTF-8", csv}).split('\n').first();
        QCOMPARE(QString::fromUtf8(header), QString("样本编号,检测项目,检测结果,检测时间"));
        const QByteArray raw = TestFiles::read(csv);
        // Without a final newline the split yields exactly four pieces, the header and three
        // reports; a trailing one would add an empty fifth.
        QVERIFY(!raw.endsWith('\n'));
        const QList<QByteArray> lines = raw.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1), "P-1,aPTT/PT,12.5;13.1," + start.toString("yyyyMMdd").toLatin1() + "-000000");
        // The comma inside the pid makes the quotes necessary, or the row would read as five
        // columns instead of four.
        QCOMPARE(lines.at(2), "\"a,b\",aPTT/PT,12.5;13.1," + end.toString("yyyyMMdd").toLatin1() + "-120000");
        QCOMPARE(lines.at(3), "P-3,aPTT/PT,12.5;13.1," + end.toString("yyyyMMdd").toLatin1() + "-235959");

        // The database copy is whole and sound.
        const QString db = folder + "/Database/MV410.db";
        QCOMPARE(output("/usr/bin/sqlite3", {db, "PRAGMA integrity_check"}).trimmed(), QByteArray("ok"));
        // The date range does not touch the database copy: it holds all five reports, though the
        // summary lists three.
        QCOMPARE(output("/usr/bin/sqlite3", {db, "select count(*) from TestReport"}).trimmed(), QByteArray("5"));
        // Neither init nor cleanup removes this file, so the test that made it does.
        QFile::remove(app("Database/MV410.db-journal"));
        // Only the finished folder is on the stick, and the database's local copy is gone.
        QCOMPARE(QDir(stick()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(folder).fileName()});
        QVERIFY(!QFileInfo::exists(app(".export")));
    }

    // Files of today are outside a range that ends yesterday; whole-copy parts are not filtered.
    void dateFilterOnTheTrees()
    {
        write(app("csvFile/" + today().toString("yyyyMM") + "/" + today().toString("yyyyMMdd") + "/1_a.csv"));
        write(app("logs/today/main.txt"));
        write(app("httplog/cloud.log"));
        write(app("Dump/core.2"));
        QDir(app("qcCsvFile")).removeRecursively();
        QVERIFY(insert());
        selectAll(today().addDays(-30), today().addDays(-1));
        // With the summary off, the total is exactly the whole-copy files: the database, the dump
        // and the cloud log make 3.
        thread()->m_bTestResult = false;

        const Run run = runExport();
        QCOMPARE(run.ranges, QList<int>{3});
        QCOMPARE(run.ends, QList<int>{0});
        const QString folder = exportFolder();
        QCOMPARE(files(folder), (QStringList{"Database/MV410.db", "Dump/core.2", "httpLog/cloud.log"}));
        // The part folders are made; a month folder with nothing in range is not.
        for (const char *part : {"csvFile", "qcCsvFile", "selfCheckFile", "logFile"})
            QVERIFY2(QDir(folder + "/" + part).isEmpty(), part);
    }

    void nothingToExport()
    {
        addReport("old", QDateTime(today().addDays(-400), QTime(9, 0)));
        QVERIFY(insert());
        selectOnly(true);
        thread()->m_startDate = today().addDays(-10);
        thread()->m_endDate = today();
        const Run run = runExport();
        // A total of zero is the one signal such a run gives. No step and no end code follow, so a
        // receiver has to take the zero itself as the end of the run.
        QCOMPARE(run.ranges, QList<int>{0});
        QVERIFY(run.steps.isEmpty());
        QVERIFY(run.ends.isEmpty());
        // An empty folder would hide an earlier export from the import: none is left.
        QCOMPARE(QDir(stick()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void noStickCreatesNothing()
    {
        selectAll(today().addDays(-10), today());
        write(app("csvFile/x.csv"));
        // With no stick the published path is empty, and a folder name joined to it could end up
        // elsewhere in the sandbox or in the working directory. Both are therefore compared with
        // their state before the run.
        const QStringList before = files(root());
        const QStringList cwdBefore = QDir::current().entryList();
        const Run run = runExport();
        // The run fails before anything is counted: no total is announced, just the end code 1.
        QVERIFY(run.ranges.isEmpty());
        QCOMPARE(run.ends, QList<int>{1});
        QCOMPARE(files(root()).filter("Hemvia"), QStringList());
        QCOMPARE(files(root()).size(), before.size());
        QCOMPARE(QDir::current().entryList(), cwdBefore);
    }

    void stickPulledDuringCopy()
    {
        // Thirty files leave plenty to copy after the pull that follows the first one. The numbers
        // are padded to two digits, so 7 gives 07.csv.
        for (int i = 0; i < 30; ++i)
            write(app(QString("csvFile/202601/20260101/%1.csv").arg(i, 2, 10, QChar('0'))));
        QVERIFY(insert());
        selectAll(today().addDays(-10), today());
        thread()->m_bLog = false;
        QSignalSpy range(thread(), &ExportFileThread::sigBarRange);
        QSignalSpy end(thread(), &ExportFileThread::sigExportEnd);
        bool pulled = false;
        // On the export's own thread, right after its first file.
        auto connection = connect(
            thread(), &ExportFileThread::sigExporting, this,
            [&](int) {
                // pull() also publishes the changed stick path before it returns. As the slot
                // blocks the export meanwhile, the next file already meets the empty path. The
                // flag keeps later steps from pulling again.
                if (!pulled)
                    pulled = pull();
            },
            Qt::DirectConnection);
        thread()->startExport();
        QTRY_VERIFY_WITH_TIMEOUT(thread()->isFinished(), 60000);
        QCoreApplication::processEvents();
        // The slot refers to locals of this test, while the singleton thread outlives it; left
        // connected, it would touch dead variables in the next export.
        disconnect(connection);
        QVERIFY(pulled);
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.first().at(0).toInt(), 1);
        QVERIFY(TestFiles::mainLog().contains("copyDirFile getUdiskPath().isEmpty()"));
        // What reached the stick carries a name the import does not take, and nothing of the
        // export was made where the stick was.
        const QString kept = root() + "/var/usb-stick/pulled";
        QCOMPARE(QDir(kept).entryList({"Hemvia_Data_*"}, QDir::Dirs), QStringList());
        QCOMPARE(QDir(kept).entryList({"Hemvia_Incomplete_SN0001_*"}, QDir::Dirs).size(), 1);
        QVERIFY(!QFileInfo::exists(stick()));
    }

    void failedExportLeavesNothingTheImportTakes_data()
    {
        // The fault text is more than a label: the test body compares it to decide what to stage,
        // so both places must change together.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("ranged"); // the count was announced (the folders could be made)
        QTest::addColumn<bool>("databaseTried");
        QTest::addColumn<QString>("cause"); // the log line of the failure
        QTest::newRow("stick full during the raw data")
            << "full at the raw data" << true << false << "QFile::copy false:/root/MV410/csvFile/";
        QTest::newRow("stick full at the database")
            << "full at the database" << true << true << "backup MV410.db failed:copy onto the stick failed";
        // A write-protected stick refuses the very first folder, so no total is announced and the
        // database is not reached.
        QTest::newRow("write-protected stick") << "read-only" << false << false << "mkdir false /mnt/usb/sda1/";
        QTest::newRow("database copy fails its check")
            << "corrupt database" << true << true << "backup MV410_ES.db failed:*** in database main ***";
        QTest::newRow("device refuses the database's local copy")
            << "local copy refused" << true << true << "backup MV410.db failed:";
        // Every part on the stick, then the stick refuses the name (and the removal of the folder).
        QTest::newRow("stick refuses the finished folder's name")
            << "rename refused" << true << true << "rename false /mnt/usb/sda1/Hemvia_Data_SN0001_";
    }
    // The export stops at the part that fails: the stick holds what it held before (an earlier
    // export, byte for byte), the device too, and no local copy is left.
    void failedExportLeavesNothingTheImportTakes()
    {
        QFETCH(QString, fault);
        QFETCH(bool, ranged);
        QFETCH(bool, databaseTried);
        QFETCH(QString, cause);
        // 24 files of one 4096-byte block each need 98304 bytes, more than the 65536 of the small
        // stick made below. The other faults need just a few steps.
        const int csvFiles = fault == "full at the raw data" ? 24 : 2;
        for (int i = 0; i < csvFiles; ++i)
            write(app(QString("csvFile/202601/20260101/%1.csv").arg(i, 2, 10, QChar('0'))), "raw data");
        addReport("P-1", QDateTime::currentDateTime());
        const QString corrupt = app("Database/MV410_ES.db");
        if (fault == "corrupt database") {
            // A database whose pages copy whole but whose content fails the check.
            output("/usr/bin/sqlite3", {corrupt, "create table t(a text); create index ta on t(a);"
                                                 "with recursive n(i) as (select 1 union all select i+1 from n "
                                                 "where i<2000) insert into t select printf('%08d', i) from n;"});
            QFile file(corrupt);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Cells of the last index pages.
            QVERIFY(file.seek(file.size() - 2 * 4096 + 200));
            // With 4096-byte pages, the 2000 bytes cover offsets 200 to 2200 of the second-last
            // page. The file keeps its size and the start of that page stays intact, so the damage
            // is left for the content check to find.
            file.write(QByteArray(2000, '\x5a'));
            file.close();
            // Makes sure that the damage is of a kind the integrity check reports, since this row
            // depends on it.
            QVERIFY(output("/usr/bin/sqlite3", {corrupt, "PRAGMA integrity_check"}).trimmed() != "ok");
        }
        // Taken after the report was added, because a stick's size is derived from it. For a
        // database of 102400 bytes the sum is 32768 + 51200 = 83968, rounded up to 86016: room for
        // the small files, but not for the database.
        const qint64 dbBytes = QFileInfo(app("Database/MV410.db")).size();
        if (fault == "full at the raw data")
            QVERIFY2(insert(earlierExport(), {"--size", QString::number(pages(16 * 4096))}),
                     "a stick of its own file system needs root (mount)");
        else if (fault == "full at the database")
            QVERIFY2(insert(earlierExport(), {"--size", QString::number(pages(8 * 4096 + dbBytes / 2))}),
                     "a stick of its own file system needs root (mount)");
        else if (fault == "read-only")
            QVERIFY2(insert(earlierExport(), {"--read-only"}), "a stick of its own file system needs root (mount)");
        else
            QVERIFY(insert(earlierExport()));
        // Set after the other files are staged. The folder then refuses new entries, such as the
        // .export folder for the database's local copy.
        if (fault == "local copy refused")
            QVERIFY(TestFiles::setImmutable(app(""), true));
        // After the last step (the summary), on the export's own thread.
        auto refuse = connect(
            thread(), &ExportFileThread::sigExporting, this,
            [&](int index) {
                // With two csv files the steps are 1 and 2 for them, 3 for the database and 4 for
                // the summary, so csvFiles + 2 is the last. The rename is still to come at that
                // point.
                if (fault == "rename refused" && index == csvFiles + 2)
                    TestFiles::setImmutable(stick(), true);
            },
            Qt::DirectConnection);
        // Both snapshots follow the staging, so they already contain the fault's own files and the
        // earlier export.
        const QMap<QString, QByteArray> stickBefore = digests(stick());
        const QMap<QString, QByteArray> deviceBefore = deviceState();
        // The main log is shared by all rows; the checks below look just at what this run
        // appended.
        const int logFrom = TestFiles::mainLog().size();
        selectOnly(true);
        thread()->m_bTestData = thread()->m_bDatabase = true;
        thread()->m_startDate = today().addYears(-1);
        thread()->m_endDate = today();

        const Run run = runExport();
        // The slot and the refusals go before the first check, because a failing check returns at
        // once and would skip them.
        disconnect(refuse);
        TestFiles::liftImmutable(app(""));
        TestFiles::setImmutable(stick(), false);
        QFile::remove(corrupt);
        QCOMPARE(run.ends, QList<int>{1});
        // The raw data, the databases and the summary.
        const int range = csvFiles + (fault == "corrupt database" ? 2 : 1) + 1;
        // The total counts csv files, databases and the summary: 24 + 1 + 1 = 26 for the raw-data
        // row, 2 + 2 + 1 = 5 with the second, corrupt database.
        QCOMPARE(run.ranges, ranged ? QList<int>{range} : QList<int>());
        QCOMPARE(digests(stick()), stickBefore);
        QStringList onStick{"Hemvia_Data_SN0001_20250101080000"};
        // A folder that could not go stays, empty, under the name the import refuses.
        if (fault == "rename refused") {
            const QStringList left = QDir(stick()).entryList({"Hemvia_Incomplete_SN0001_*"}, QDir::Dirs);
            QCOMPARE(left.size(), 1);
            QVERIFY(QDir(stick() + "/" + left.first()).isEmpty());
            onStick << left.first();
        }
        // The digests see files alone; this listing also catches an empty folder left behind.
        QCOMPARE(QDir(stick()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), onStick);
        QVERIFY(!QFileInfo::exists(app(".export")));
        QMap<QString, QByteArray> expected = deviceBefore;
        // The test deleted this database itself, so its absence is no change by the export. In the
        // other rows the key does not exist and nothing is removed.
        expected.remove("Database/MV410_ES.db");
        QCOMPARE(deviceState(), expected);
        // Nothing after the failed part was tried.
        const QString log = TestFiles::mainLog().mid(logFrom);
        // The log shows how far the run came: raw data first, then the databases, then the reports
        // for the summary. The report line appears just in the row that fails after the last part.
        QCOMPARE(log.contains("copyDirFile srcPath:/root/MV410/Database"), databaseTried);
        QCOMPARE(log.contains("export reportList:"), fault == "rename refused");
        QVERIFY(log.contains("Export file false"));
        QVERIFY2(log.contains(cause), qPrintable(log.right(2000)));
    }

    // A stick that takes the database copy only as fast as the test lets it (its file a pipe
    // the test reads): meanwhile the live database commits a write at once, and what reaches the
    // stick is a whole copy as it was before that write.
    void databaseCopyLeavesTheLiveFileFree()
    {
        write(app("csvFile/202601/20260101/1.csv"), "raw data");
        // Reports enough for a copy that outlasts the pipe's buffer.
        QVERIFY(QSqlQuery(qx::QxSqlDatabase::getDatabase())
                    .exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                          "INSERT INTO TestReport (pid, ownerName) SELECT 'P-' || i, printf('%0200d', i) FROM n"));
        // 400 names of 200 characters take 80000 bytes, while a Linux pipe holds 65536 by default.
        // A smaller copy would fit into the pipe whole, and the export would not be held back.
        QVERIFY(QFileInfo(app("Database/MV410.db")).size() > 64 * 1024);
        QVERIFY(insert());
        selectOnly(false);
        // One csv file and the database are selected, so step 1 is the csv file and the slot below
        // acts right before the database.
        thread()->m_bTestData = thread()->m_bDatabase = true;
        thread()->m_startDate = today().addYears(-1);
        thread()->m_endDate = today();
        QString pipe;
        // On the export's own thread, after the raw data and before the database: the file the
        // copy onto the stick writes first (its hidden partial file) becomes the pipe.
        auto connection = connect(
            thread(), &ExportFileThread::sigExporting, this,
            [&](int index) {
                if (index != 1)
                    return;
                // The wider pattern is needed because the folder has its unfinished name at this
                // point. The stick was inserted empty, so one match is the folder being built.
                const QStringList building = QDir(stick()).entryList({"Hemvia_*"}, QDir::Dirs);
                const QString path = stick() + "/" + building.value(0) + "/Database/.MV410.db.partial";
                // mkfifo succeeds only if the Database folder exists and the partial file does not
                // yet. Otherwise the path stays empty, and the wait below ends with the thread.
                if (building.size() == 1 && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0)
                    pipe = path;
            },
            Qt::DirectConnection);
        QSignalSpy end(thread(), &ExportFileThread::sigExportEnd);
        thread()->startExport();
        QTRY_VERIFY_WITH_TIMEOUT(!pipe.isEmpty() || thread()->isFinished(), 60000);
        disconnect(connection);
        QVERIFY2(!pipe.isEmpty(), "the export made no folder to build in");
        // O_NONBLOCK lets this open return even if the export has not opened its end yet; a
        // blocking one could wait forever if it never does.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        // Polls without waiting and without taking bytes out, so it shows that the copy has begun
        // while its data stays in the pipe.
        auto hasBytes = [fd] {
            pollfd p{fd, POLLIN, 0};
            return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
        };
        QTRY_VERIFY_WITH_TIMEOUT(hasBytes() || thread()->isFinished(), 60000);
        // The wait also ends when the thread finishes, so the two outcomes are told apart here.
        if (!hasBytes()) {
            ::close(fd);
            QFAIL("the database went onto the stick without the stick's file: written there while the live file "
                  "was read");
        }

        // The stick holds the copy back; the live file is free.
        bool committed = false;
        QString problem;
        {
            // A connection of its own, separate from the application's. The block around it
            // destroys the database object and the query before removeDatabase, which expects the
            // connection to be out of use.
            QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
            writer.setDatabaseName(app("Database/MV410.db"));
            // With no busy timeout a locked database fails the insert at once, instead of letting
            // it succeed after a retry.
            writer.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            QSqlQuery insertRow(writer);
            committed = writer.open() && insertRow.exec("INSERT INTO TestReport (pid) VALUES ('while copying')");
            problem = insertRow.lastError().text();
            writer.close();
        }
        QSqlDatabase::removeDatabase("writer");

        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        QByteArray copied;
        char buffer[65536];
        ssize_t got = 0;
        // The pipe is blocking again, so read waits for further data and returns 0 once the writer
        // has closed its end. The loop therefore collects the copy to its end.
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            copied.append(buffer, int(got));
        ::close(fd);
        // Checked after the pipe is drained: returning earlier would leave the export stuck on a
        // full pipe.
        QVERIFY2(committed, qPrintable(problem));
        QTRY_VERIFY_WITH_TIMEOUT(thread()->isFinished(), 60000);
        QCoreApplication::processEvents();
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.first().at(0).toInt(), 0);
        const QString copy = root() + "/copy-through-the-pipe.db";
        // The bytes went through the pipe and are nowhere on the stick, so they are stored as a
        // plain file that sqlite3 can open.
        write(copy, copied);
        QCOMPARE(output("/usr/bin/sqlite3", {copy, "PRAGMA integrity_check"}).trimmed(), QByteArray("ok"));
        // The row committed during the copy must be missing: 400 reports with 400 different pids,
        // where a copy that picked it up would give 401.
        QCOMPARE(output("/usr/bin/sqlite3", {copy, "select count(*), count(distinct pid) from TestReport"}).trimmed(),
                 QByteArray("400|400"));
        QFile::remove(copy);
    }
};

MV410_TEST_GUILESS_MAIN(TestExportFile)
#include "tst_exportfile.moc"
