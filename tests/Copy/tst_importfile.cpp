#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <unistd.h>

#include "TestFiles.h"
#include "UsbFixture.h"

using TestFiles::write;
using namespace UsbFixture;

// The USB data import against the sandbox's stick: which export it takes, what it merges, what
// it refuses, and the database it leaves for the next start.
class TestImportFile : public QObject
{
    Q_OBJECT

private:
    // Sticks that cannot be imported whole.
    enum Stick
    {
        HotJournalDamagedSecond,
        HotJournalSoundSecond,
        WriteAheadLog,
        DamagedDatabase,
        PulledDuringCsv,
        PulledBetweenDatabases,
        NoRoom,
        FileBecomesLink,
        FolderBecomesLink,
    };
    ImportFileThread *thread() { return ImportFileThread::getInstance(); }
    static QString app(const QString &relative) { return Platform::path("/root/MV410/" + relative); }
    static QString stage() { return root() + "/stage"; }
    // A fresh device's database, as its bootstrap makes it.
    static QString freshDb() { return root() + "/var/fresh.db"; }

    struct Run
    {
        QList<int> types;
        QStringList texts;
        int range = -1;
    };
    Run runImport(std::function<void(int)> onStep = nullptr)
    {
        QSignalSpy msg(thread(), &ImportFileThread::sigImportMsg);
        QSignalSpy range(thread(), &ImportFileThread::sigBarRange);
        QMetaObject::Connection step;
        if (onStep)
            step = connect(thread(), &ImportFileThread::sigImporting, this, onStep, Qt::DirectConnection);
        thread()->startThread();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(thread()->isFinished(), 60000); }();
        QCoreApplication::processEvents();
        disconnect(step);
        Run run;
        for (const auto &args : msg) {
            run.types << args.at(0).toInt();
            run.texts << args.at(1).toString();
        }
        if (!range.isEmpty())
            run.range = range.first().at(0).toInt();
        return run;
    }

    // The program's report table, as its bootstrap makes it.
    static QString &schema()
    {
        static QString text;
        return text;
    }
    // A database file with `pids` as test reports, made by sqlite3 itself.
    static void makeDb(const QString &path, const QStringList &pids)
    {
        QDir().mkpath(QFileInfo(path).path());
        QString sql = schema();
        for (const QString &pid : pids)
            sql += "INSERT INTO TestReport (pid, testEndDT, visible, isImport) VALUES ('" + pid +
                   "', '2026-01-02T10:00:00', 1, 0);";
        QProcess sqlite;
        sqlite.start("/usr/bin/sqlite3", {path, sql});
        QVERIFY(sqlite.waitForFinished(10000));
        QCOMPARE(sqlite.exitCode(), 0);
    }
    // An export folder below stage(): csv files and (unless empty) a database.
    static QString makeExport(const QString &name, int csvCount, const QStringList &pids)
    {
        const QString folder = stage() + "/" + name;
        for (int i = 0; i < csvCount; ++i)
            write(folder + QString("/csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0')),
                  "new " + name.toLatin1());
        if (!pids.isEmpty())
            makeDb(folder + "/Database/MV410.db", pids);
        return folder;
    }
    // Every file of the application folder but the logs, which the run writes.
    static QMap<QString, QByteArray> deviceFiles()
    {
        QMap<QString, QByteArray> files = digests(Platform::path("/root/MV410"));
        for (auto it = files.begin(); it != files.end();)
            it = it.key().startsWith("logs/") ? files.erase(it) : it + 1;
        return files;
    }
    static bool importFlag() { return Config::readIniPara("CloudService", "IsImportDb", false, INIT_INI_PATH); }

    // A database file of `count` test reports named prefix-0001 and on, made by sqlite3 itself.
    static void makeReports(const QString &path, const QString &prefix, int count)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        QProcess sqlite;
        sqlite.start("/usr/bin/sqlite3",
                     {path, schema() + QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                               "WHERE i < %1) INSERT INTO TestReport (pid, testEndDT, testResult, "
                                               "visible, isImport) SELECT printf('%2-%04d', i), "
                                               "'2026-01-02T10:00:00', '30.1s', 1, 0 FROM n;")
                                           .arg(count)
                                           .arg(prefix)});
        QVERIFY(sqlite.waitForFinished(20000));
        QCOMPARE(sqlite.exitCode(), 0);
    }
    static bool sqliteExec(sqlite3 *db, const char *sql)
    {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Leaves `db` as a writer cut off at this moment leaves it: `statements` run on it, the file
    // and its `sideFiles` are copied while the writer holds them, the writer ends with `end`,
    // and the copies take their places.
    static void cutOffWriter(const QString &db, const char *statements, const char *end, const QStringList &sideFiles)
    {
        const QString cut = db + ".cut";
        sqlite3 *writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(db).constData(), &writer), SQLITE_OK);
        QVERIFY(sqliteExec(writer, statements));
        bool copied = true;
        for (const QString &suffix : QStringList{""} + sideFiles)
            copied = QFile::copy(db + suffix, cut + suffix) && copied;
        QVERIFY(sqliteExec(writer, end));
        sqlite3_close(writer);
        QVERIFY(copied);
        for (const QString &suffix : QStringList{""} + sideFiles) {
            QFile::remove(db + suffix);
            QVERIFY(QFile::rename(cut + suffix, db + suffix));
        }
    }
    // In the middle of a write: the file, into which the open transaction has already written
    // pages, and its hot journal.
    static void cutOffWrite(const QString &db)
    {
        const QByteArray clean = TestFiles::read(db);
        cutOffWriter(db,
                     "PRAGMA cache_size=1; BEGIN; UPDATE TestReport SET testResult = hex(randomblob(300)), "
                     "pid = 'CHANGED-' || id;",
                     "ROLLBACK;", {"-journal"});
        // The file alone is not the database: the journal still has to be played back.
        QVERIFY(TestFiles::read(db) != clean);
        QVERIFY(QFileInfo(db + "-journal").size() > 512);
    }
    // In write-ahead mode with committed writes only in its log, beside its index.
    static void leaveWriteAheadLog(const QString &db)
    {
        cutOffWriter(
            db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; UPDATE TestReport SET pid = 'LOGGED-' || id;",
            "", {"-wal", "-shm"});
        QVERIFY(QFileInfo(db + "-wal").size() > 0);
    }
    // Every entry below the application folder but the logs: folders as "<folder>", files with
    // what md5sum says of them.
    static QMap<QString, QString> deviceState()
    {
        const QString top = Platform::path("/root/MV410");
        QMap<QString, QString> state;
        QStringList files;
        QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(top).relativeFilePath(path);
            if (relative == "logs" || relative.startsWith("logs/"))
                continue;
            if (QFileInfo(path).isDir())
                state.insert(relative, "<folder>");
            else
                files << path;
        }
        const QStringList lines = QString::fromUtf8(output("/usr/bin/md5sum", files)).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            state.insert(QDir(top).relativeFilePath(line.mid(34)), line.left(32));
        if (lines.size() != files.size())
            state.insert("<md5sum>", QString("%1 of %2 files").arg(lines.size()).arg(files.size()));
        return state;
    }
    static QByteArray reports()
    {
        return output("/usr/bin/sqlite3", {app("Database/MV410.db"),
                                           "select id || ':' || pid || ':' || isImport from TestReport order by id"});
    }
    static QByteArray integrity()
    {
        return output("/usr/bin/sqlite3", {app("Database/MV410.db"), "pragma integrity_check"}).trimmed();
    }
    static QStringList journals()
    {
        return QDir(app("Database")).entryList({"*-journal", "*-wal", "*-shm"}, QDir::Files | QDir::Hidden);
    }
    static QStringList leftovers()
    {
        return QDir(Platform::appDir()).entryList({".import*"}, QDir::AllEntries | QDir::Hidden);
    }
    // The next start, as far as the import and the database are concerned.
    static void nextStart()
    {
        qx::QxSqlDatabase::closeAllDatabases();
        sqlInit("MV410.db");
        qx::QxSqlDatabase::closeAllDatabases();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        schema() = QString::fromUtf8(output("/usr/bin/sqlite3", {app("Database/MV410.db"), ".schema TestReport"}));
        QDir().mkpath(QFileInfo(freshDb()).path());
        QVERIFY(QFile::copy(app("Database/MV410.db"), freshDb()));
        QVERIFY(schema().contains("isImport"));
        qx::QxSqlDatabase::closeAllDatabases();
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void cleanup()
    {
        // Whatever a failed test left refused, the sandbox can still be removed.
        TestFiles::liftImmutable(root());
    }
    void init()
    {
        pull();
        for (const QString &left : leftovers())
            QDir(Platform::appDir() + '/' + left).removeRecursively();
        QDir(stage()).removeRecursively();
        QDir(app("csvFile")).removeRecursively();
        QDir(app("Database")).removeRecursively();
        Config::writeIniPara("CloudService", {"IsImportDb"}, {false}, INIT_INI_PATH);
        write(app("csvFile/202601/20260102/000.csv"), "old");
        write(app("csvFile/own/only-here.csv"), "own");
        makeDb(app("Database/MV410.db"), {"LIVE"});
    }

    void newestByTime_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::newRow("later time first") << "Hemvia_Data_ZZZ_20240101120000"
                                          << "Hemvia_Data_AAA_20231231235959" << true;
        QTest::newRow("earlier time after") << "Hemvia_Data_AAA_20231231235959"
                                            << "Hemvia_Data_ZZZ_20240101120000" << false;
        QTest::newRow("underscore in serial") << "Hemvia_Data_A_B_20250101000000"
                                              << "Hemvia_Data_C_20240101000000" << true;
        QTest::newRow("word after valid") << "Hemvia_Data_X_copy"
                                          << "Hemvia_Data_Y_20000101000000" << false;
        QTest::newRow("valid before word") << "Hemvia_Data_Y_20000101000000"
                                           << "Hemvia_Data_X_copy" << true;
    }
    void newestByTime()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aFirst);
        QCOMPARE(pathSort(a, b), aFirst);
    }

    // The newest export is merged: namesakes replaced, files only here kept, the database left
    // for the next start, which marks its reports as imported.
    void importsTheNewestExport()
    {
        makeExport("Hemvia_Data_ZZZ_20240101120000", 3, {"NEW-1", "NEW-2"});
        makeExport("Hemvia_Data_AAA_20231231235959", 2, {"OLD"});
        write(stage() + "/Hemvia_Data_ZZZ_20240101120000/csvFile/notes.txt", "note");
        write(stage() + "/Hemvia_Data_ZZZ_20240101120000/csvFile/.hidden.csv", "hidden");
        QVERIFY(insert(stage()));

        const auto stickCsv = digests(stick() + "/Hemvia_Data_ZZZ_20240101120000/csvFile", true);
        const Run run = runImport();
        QCOMPARE(run.types, QList<int>{0});
        QCOMPARE(run.texts, QStringList{"导入成功,仪器即将重启"});
        QCOMPARE(run.range, 4);
        // Every file of the export's tree byte for byte, and nothing of the staging left.
        const auto deviceCsv = digests(app("csvFile"));
        for (auto it = stickCsv.cbegin(); it != stickCsv.cend(); ++it)
            QCOMPARE(deviceCsv.value(it.key()), it.value());
        QCOMPARE(leftovers(), QStringList{".import-done"});
        QVERIFY(TestFiles::mainLog().contains("importPath:/mnt/usb/sda1/Hemvia_Data_ZZZ_20240101120000"));
        QCOMPARE(TestFiles::read(app("csvFile/202601/20260102/000.csv")),
                 QByteArray("new Hemvia_Data_ZZZ_20240101120000"));
        QCOMPARE(TestFiles::read(app("csvFile/202601/20260102/002.csv")),
                 QByteArray("new Hemvia_Data_ZZZ_20240101120000"));
        QCOMPARE(TestFiles::read(app("csvFile/own/only-here.csv")), QByteArray("own"));
        QCOMPARE(TestFiles::read(app("csvFile/notes.txt")), QByteArray("note"));
        QVERIFY(!QFile::exists(app("csvFile/.hidden.csv")));
        QVERIFY(importFlag());
        // The running program's file is untouched; the import waits beside it.
        QCOMPARE(output("/usr/bin/sqlite3", {app("Database/MV410.db"), "select pid from TestReport"}).trimmed(),
                 QByteArray("LIVE"));
        QVERIFY(QFile::exists(app("Database/MV410.db.import")));

        nextStart();
        QVERIFY(!importFlag());
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(journals(), QStringList());
        QVERIFY(!QFile::exists(app("Database/MV410.db.import")));
        QCOMPARE(output("/usr/bin/sqlite3",
                        {app("Database/MV410.db"), "select pid || ':' || isImport from TestReport order by id"}),
                 QByteArray("NEW-1:1\nNEW-2:1\n"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("csvCount");
        QTest::addColumn<QStringList>("pids");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("text");
        QTest::newRow("no stick") << "Hemvia_Data_S_20240101120000" << 1 << QStringList{"P"} << false
                                  << "找不到U盘,请检查U盘!";
        QTest::newRow("lower-case prefix")
            << "hemvia_data_S_20240101120000" << 1 << QStringList{"P"} << true << "导入数据不存在";
        QTest::newRow("no database") << "Hemvia_Data_S_20240101120000" << 2 << QStringList() << true
                                     << "导入数据不存在";
        QTest::newRow("no csv file") << "Hemvia_Data_S_20240101120000" << 0 << QStringList{"P"} << true
                                     << "导入数据不存在";
    }
    // Each refusal: one message, and nothing of the device changed.
    void refusals()
    {
        QFETCH(QString, folder);
        QFETCH(int, csvCount);
        QFETCH(QStringList, pids);
        QFETCH(bool, stick);
        QFETCH(QString, text);
        makeExport(folder, csvCount, pids);
        if (stick)
            QVERIFY(insert(stage()));
        const auto before = digests(Platform::path("/root/MV410/csvFile"));
        const auto dbBefore = digests(Platform::path("/root/MV410/Database"));
        const Run run = runImport();
        QCOMPARE(run.types, QList<int>{1});
        QCOMPARE(run.texts, QStringList{text});
        QCOMPARE(digests(Platform::path("/root/MV410/csvFile")), before);
        QCOMPARE(digests(Platform::path("/root/MV410/Database")), dbBefore);
        QVERIFY(!importFlag());
    }

    void onlyTheStickIsRead_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::newRow("export folder a link") << "";
        QTest::newRow("csvFile a link") << "csvFile";
        QTest::newRow("Database a link") << "Database";
        QTest::newRow("a folder below csvFile a link") << "csvFile/202602";
    }
    // A stick whose folders lead off the stick: refused whole, nothing of the device changes and
    // nothing of the folder the link names is read into it.
    void onlyTheStickIsRead()
    {
        QFETCH(QString, linked);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        // What the link leads to: a whole export of another device, with files of unique names.
        const QString target = outside.path() + "/elsewhere";
        write(target + "/csvFile/202601/outside-marker.csv", "foreign");
        write(target + "/outside-marker.csv", "foreign");
        makeDb(target + "/Database/MV410.db", {"FOREIGN"});
        makeDb(target + "/MV410.db", {"FOREIGN"});
        const QString name = "Hemvia_Data_S_20240101120000";
        if (linked.isEmpty()) {
            QDir().mkpath(stage());
            QVERIFY(QFile::link(target, stage() + "/" + name));
        } else {
            const QString folder = makeExport(name, 2, {"NEW"});
            const QString link = folder + "/" + linked;
            QDir(link).removeRecursively();
            QDir().mkpath(QFileInfo(link).path());
            QVERIFY(QFile::link(linked == "csvFile/202602" ? target + "/csvFile/202601" : target, link));
        }
        QVERIFY(insert(stage()));
        const auto device = deviceFiles();
        TestSandbox::current()->clearCalls();

        const Run run = runImport();
        QCOMPARE(run.types, QList<int>{1});
        QCOMPARE(run.texts, QStringList{"导入失败"});
        QCOMPARE(deviceFiles(), device);
        QVERIFY(!importFlag());
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());
        // Links are not followed here either: only what was copied into the sandbox is found.
        QDirIterator all(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            QVERIFY2(!path.contains("outside-marker"), qPrintable(path));
            QVERIFY2(!path.endsWith(".import"), qPrintable(path));
        }
    }

    void failedImportChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString failed = "导入失败";
        QTest::newRow("hot journal, damaged second database") << int(HotJournalDamagedSecond) << failed;
        QTest::newRow("hot journal, two sound databases") << int(HotJournalSoundSecond) << failed;
        QTest::newRow("write-ahead log and its index") << int(WriteAheadLog) << failed;
        QTest::newRow("damaged database") << int(DamagedDatabase) << failed;
        QTest::newRow("stick pulled during the raw-data copy") << int(PulledDuringCsv) << failed;
        QTest::newRow("stick pulled between the databases") << int(PulledBetweenDatabases) << failed;
        QTest::newRow("less free space than the data") << int(NoRoom) << "仪器存储空间不足,无法导入";
        QTest::newRow("a file turns into a link during the copy") << int(FileBecomesLink) << failed;
        QTest::newRow("a folder turns into a link during the copy") << int(FolderBecomesLink) << failed;
    }
    // A device with a thousand reports and raw-data files of its own, and a stick that cannot be
    // imported whole: one failure message, and every file of the device byte for byte as before;
    // the next start opens the device's own database, whole, with the same reports.
    void failedImportChangesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        makeReports(app("Database/MV410.db"), "LIVE", 1000);
        for (int i = 0; i < 30; ++i)
            write(app(QString("csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0'))),
                  "old " + QByteArray::number(i));
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 20, {});
        write(folder + "/csvFile/202601/20260103/a.csv", "new a");
        const QString db = folder + "/Database/MV410.db";
        makeReports(db, "NEW", 1200);
        const QString second = folder + "/Database/MV410_ES.db";
        switch (Stick(kind)) {
        case HotJournalDamagedSecond:
            cutOffWrite(db);
            write(second, QByteArray("SQLite format 3\0", 16) + QByteArray(4096, 'x'));
            break;
        case HotJournalSoundSecond:
            cutOffWrite(db);
            makeReports(second, "ES", 5);
            break;
        case WriteAheadLog:
            leaveWriteAheadLog(db);
            break;
        case DamagedDatabase:
            write(db, QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x'));
            break;
        case PulledBetweenDatabases:
            makeReports(second, "ES", 5);
            break;
        default:
            break;
        }
        QVERIFY(!QTest::currentTestFailed());
        QTemporaryDir outside;
        write(outside.path() + "/outside-marker.csv", "foreign");
        write(outside.path() + "/folder/a.csv", "foreign outside-marker");
        QVERIFY(insert(stage()));
        if (kind == NoRoom) {
            qint64 data = 0;
            for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                data += QFileInfo(it.next()).size();
            write(root() + "/etc/sim/statfs", "/root/MV410 100000000000 " + QByteArray::number(data / 2) + "\n");
        }
        const auto before = deviceState();
        const QByteArray reportsBefore = reports();
        QCOMPARE(reportsBefore.count('\n'), 1000);
        TestSandbox::current()->clearCalls();

        const QString stickFolder = UsbFixture::stick() + "/Hemvia_Data_S_20240101120000/csvFile/202601/";
        bool acted = false;
        const Run run = runImport([&](int copied) {
            if (acted)
                return;
            if (kind == PulledDuringCsv && copied == 5)
                acted = pull();
            else if (kind == PulledBetweenDatabases && copied == 22)
                acted = pull();
            else if (kind == FileBecomesLink && copied == 1)
                acted = QFile::remove(stickFolder + "20260102/010.csv") &&
                        QFile::link(outside.path() + "/outside-marker.csv", stickFolder + "20260102/010.csv");
            else if (kind == FolderBecomesLink && copied == 1)
                acted = QDir(stickFolder + "20260103").removeRecursively() &&
                        QFile::link(outside.path() + "/folder", stickFolder + "20260103");
        });
        QFile::remove(root() + "/etc/sim/statfs");
        const bool acts = kind == PulledDuringCsv || kind == PulledBetweenDatabases || kind == FileBecomesLink ||
                          kind == FolderBecomesLink;
        QCOMPARE(acted, acts);
        QCOMPARE(run.types, QList<int>{1});
        QCOMPARE(run.texts, QStringList{text});
        QCOMPARE(deviceState(), before);
        QVERIFY(!importFlag());
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());

        nextStart();
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(reports(), reportsBefore);
        QCOMPARE(journals(), QStringList());
        QVERIFY(!importFlag());
        const auto after = deviceState();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key().startsWith("csvFile"))
                QCOMPARE(after.value(it.key()), it.value());
        }
    }

    void refusedFinalStep_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("a raw-data file the stick replaces") << "csvFile/202601/20260102/010.csv";
        QTest::newRow("the folder of init.ini") << "initFile";
        QTest::newRow("the staged second database") << ".import/Database/MV410_ES.db";
    }
    // The storage refuses one step of the final step for good: the failure text of its own and
    // the device wholly old, also after the next start; once the refusal is gone, the device's
    // own reports stay its own and a good stick imports whole.
    void refusedFinalStep()
    {
        QFETCH(QString, refused);
        makeReports(app("Database/MV410.db"), "LIVE", 100);
        for (int i = 0; i < 30; ++i)
            write(app(QString("csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0'))),
                  "old " + QByteArray::number(i));
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 20, {});
        write(folder + "/csvFile/202601/20260103/a.csv", "new a");
        makeReports(folder + "/Database/MV410.db", "NEW", 120);
        makeReports(folder + "/Database/MV410_ES.db", "ES", 5);
        QVERIFY(insert(stage()));
        const auto before = deviceState();
        const QByteArray reportsBefore = reports();
        const bool staged = refused.startsWith(".import");
        if (!staged)
            QVERIFY(TestFiles::setImmutable(app(refused), true));
        TestSandbox::current()->clearCalls();

        // The staged database is refused once it is staged: after the last copy.
        bool acted = false;
        const Run run = runImport([&](int copied) {
            if (staged && copied == 23)
                acted = TestFiles::setImmutable(app(refused), true);
        });
        QCOMPARE(acted, staged);
        QCOMPARE(run.types, QList<int>{1});
        QCOMPARE(run.texts, QStringList{"仪器存储拒绝了导入,导入失败"});
        QVERIFY(TestSandbox::current()->calls().filter("reboot").isEmpty());
        QVERIFY(!importFlag());
        // Only what the storage keeps from being removed is left: the refused staged file.
        auto now = deviceState();
        const QStringList left = now.keys().filter(QRegularExpression("^\\.import"));
        for (const QString &key : left)
            now.remove(key);
        QCOMPARE(now, before);
        QCOMPARE(left, staged ? QStringList({".import-undo", ".import-undo/Database",
                                             ".import-undo/Database/MV410_ES.db", ".import-undo/manifest"})
                              : QStringList());

        nextStart();
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(reports(), reportsBefore);
        QVERIFY(!importFlag());
        QCOMPARE(leftovers(), staged ? QStringList{".import-undo"} : QStringList());
        makeExport("Hemvia_Data_S_20250101120000", 3, {"GOOD-1", "GOOD-2"});
        QVERIFY(insert(stage()));
        if (staged) {
            // Refused at once: nothing copied, nothing counted.
            const auto device = deviceState();
            const Run again = runImport();
            QCOMPARE(again.texts, QStringList{"上次导入的文件无法清除,无法导入"});
            QCOMPARE(again.range, -1);
            QCOMPARE(deviceState(), device);
        }

        // The refusal gone: the start removes what was left, the device's reports stay its own.
        QVERIFY(TestFiles::setImmutable(app(staged ? ".import-undo/Database/MV410_ES.db" : refused), false));
        nextStart();
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(output("/usr/bin/sqlite3",
                       {app("Database/MV410.db"), "INSERT INTO TestReport (pid, testEndDT, visible, isImport) VALUES "
                                                  "('OWN', '2026-01-03T10:00:00', 1, 0)"})
                    .isEmpty());
        nextStart();
        nextStart();
        QCOMPARE(output("/usr/bin/sqlite3", {app("Database/MV410.db"), "SELECT count(*) FROM TestReport WHERE "
                                                                       "isImport != 0"}),
                 QByteArray("0\n"));
        QCOMPARE(reports(), reportsBefore + "101:OWN:0\n");

        const auto stickCsv = digests(stick() + "/Hemvia_Data_S_20250101120000/csvFile");
        const Run last = runImport();
        QCOMPARE(last.texts, QStringList{"导入成功,仪器即将重启"});
        const auto deviceCsv = digests(app("csvFile"));
        for (auto it = stickCsv.cbegin(); it != stickCsv.cend(); ++it)
            QCOMPARE(deviceCsv.value(it.key()), it.value());
        nextStart();
        QCOMPARE(reports(), QByteArray("1:GOOD-1:1\n2:GOOD-2:1\n"));
        QCOMPARE(leftovers(), QStringList());
    }

private:
    // A stick database of the program's layout with 200 reports (STICK-0001 and on), then `sql`
    // run on it by sqlite3.
    static void makeStickDb(const QString &path, const QString &sql)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        QVERIFY(QFile::copy(freshDb(), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QProcess sqlite;
        sqlite.start("/usr/bin/sqlite3",
                     {path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                            "INSERT INTO TestReport (pid, testEndDT, testResult, visible, isImport) SELECT "
                            "printf('STICK-%04d', i), '2026-01-02T10:00:00', '30.1s', 1, 0 FROM n;" +
                                sql});
        QVERIFY(sqlite.waitForFinished(20000));
        QVERIFY2(sqlite.exitCode() == 0, sqlite.readAllStandardError().constData());
    }
    // What a database file holds besides its rows: every table, index, view and trigger.
    static QByteArray schemaOf(const QString &path)
    {
        return output("/usr/bin/sqlite3",
                      {path, "SELECT type || '|' || name || '|' || tbl_name || '|' || ifnull(sql, '') FROM "
                             "sqlite_master ORDER BY type, name"});
    }
    // A report stored as the program stores one; its id.
    static int storeReport(const QString &pid, const QString &result = "30.1s")
    {
        TestReport report;
        report.pid = pid;
        report.testEndDT = QDateTime::currentDateTime();
        report.testResult = result;
        report.visible = true;
        const QSqlError error = qx::dao::insert(report);
        qx::QxSqlDatabase::closeAllDatabases();
        return error.type() == QSqlError::NoError ? report.id : -1;
    }

private slots:
    void stickDatabases_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QByteArray>("file"); // written in place of the database when not empty
        QTest::addColumn<bool>("imported");
        QTest::newRow("a trigger that clears the mark")
            << "CREATE TRIGGER clearMark AFTER UPDATE ON TestReport BEGIN UPDATE TestReport SET isImport = 0; END;"
            << QByteArray() << true;
        QTest::newRow("a trigger that rewrites stored results")
            << "CREATE TRIGGER rewrite AFTER INSERT ON TestReport BEGIN UPDATE TestReport SET testResult = '1.0s' "
               "WHERE id = new.id; END;"
            << QByteArray() << true;
        QTest::newRow("a view, an index and a table of its own")
            << "CREATE VIEW everything AS SELECT * FROM TestReport; CREATE INDEX byPid ON TestReport (pid); "
               "CREATE TABLE Extra (x); INSERT INTO Extra VALUES (1);"
            << QByteArray() << true;
        QTest::newRow("a lower-case report table")
            << "ALTER TABLE TestReport RENAME TO moved; ALTER TABLE moved RENAME TO testreport;" << QByteArray()
            << true;
        QTest::newRow("an older layout")
            << "DROP TABLE TestReport; CREATE TABLE TestReport (id INTEGER PRIMARY KEY AUTOINCREMENT, PID TEXT, "
               "testEndDT DATETIME, testResult TEXT, visible BOOLEAN); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
               "SELECT i + 1 FROM n WHERE i < 150) INSERT INTO TestReport (pid, testEndDT, testResult, visible) "
               "SELECT printf('OLD-%04d', i), '2023-05-01T10:00:00.000', '30.1s', 1 FROM n; DROP TABLE QRCodeTable;"
            << QByteArray() << true;
        QTest::newRow("write-ahead mode") << "PRAGMA journal_mode=WAL;" << QByteArray() << true;
        QTest::newRow("the report table a view")
            << "ALTER TABLE TestReport RENAME TO R; CREATE VIEW TestReport AS SELECT * FROM R;" << QByteArray()
            << false;
        QTest::newRow("no report table") << "DROP TABLE TestReport;" << QByteArray() << false;
        QTest::newRow("a key out of range")
            << "INSERT INTO TestReport (id, pid) VALUES (4294967296, 'BIG');" << QByteArray() << false;
        QTest::newRow("not a database") << "" << QByteArray("id,pid\n1,STICK-0001\n").repeated(300) << false;
        QTest::newRow("integrity fails") << "" << QByteArray("damage") << false;
    }
    // Whatever a stick's database holds, only its rows reach the device: after the start the
    // device's file has exactly the stick's reports, all marked, and the schema of a fresh
    // device, and a report stored afterwards reads as it was written. A file that cannot be
    // read so is refused and the device stays as it was.
    void stickDatabases()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, file);
        QFETCH(bool, imported);
        makeReports(app("Database/MV410.db"), "LIVE", 100);
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 3, {});
        const QString db = folder + "/Database/MV410.db";
        makeStickDb(db, sql);
        if (file == "damage") {
            // The root page of the report table overwritten past its header: still "SQLite format 3".
            const int root = output("/usr/bin/sqlite3", {db, "SELECT rootpage FROM sqlite_master WHERE name = "
                                                             "'TestReport'"})
                                 .trimmed()
                                 .toInt();
            QVERIFY(root > 1);
            QFile damaged(db);
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            damaged.seek(qint64(root - 1) * 4096 + 12);
            damaged.write(QByteArray(2000, '\x5a'));
        } else if (!file.isEmpty()) {
            write(db, file);
        }
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(QDir(folder + "/Database").entryList(QDir::Files), QStringList{"MV410.db"});
        if (sql.contains("WAL"))
            QCOMPARE(TestFiles::read(db).at(18), char(2));
        // The stick's reports, read without running anything of the file.
        const QByteArray stickReports =
            output("/usr/bin/sqlite3", {db, "SELECT id || ':' || pid || ':1' FROM TestReport ORDER BY id"});
        QVERIFY(insert(stage()));
        const auto before = deviceState();
        const QByteArray own = reports();

        const Run run = runImport();
        if (!imported) {
            QCOMPARE(run.texts, QStringList{"导入失败"});
            QCOMPARE(deviceState(), before);
            QVERIFY(!importFlag());
            nextStart();
            QCOMPARE(reports(), own);
            QCOMPARE(leftovers(), QStringList());
            return;
        }
        QCOMPARE(run.texts, QStringList{"导入成功,仪器即将重启"});
        // The waiting file is the device's own making.
        QCOMPARE(schemaOf(app("Database/MV410.db.import")), schemaOf(freshDb()));
        nextStart();
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(reports(), stickReports);
        QVERIFY(reports().count('\n') >= 150);
        QCOMPARE(schemaOf(app("Database/MV410.db")), schemaOf(freshDb()));
        const int id = storeReport("AFTER");
        QCOMPARE(output("/usr/bin/sqlite3",
                        {app("Database/MV410.db"), QString("SELECT pid || ':' || testResult || ':' || isImport FROM "
                                                           "TestReport WHERE id = %1")
                                                       .arg(id)})
                     .trimmed(),
                 QByteArray("AFTER:30.1s:0"));
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(QDir(app("Database")).entryList(QDir::Files | QDir::Hidden), QStringList{"MV410.db"});
    }

private:
    // A device of 1000 reports and 30 raw-data files.
    static void makeDevice()
    {
        makeReports(app("Database/MV410.db"), "LIVE", 1000);
        for (int i = 0; i < 30; ++i)
            write(app(QString("csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0'))),
                  "old " + QByteArray::number(i));
    }
    // An import decided and put in place by the program's import road, waiting for the start:
    // a stick of 21 raw-data files (20 of them namesakes) and two databases.
    void decidedImport()
    {
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 20, {});
        write(folder + "/csvFile/202601/20260103/a.csv", "new a");
        makeReports(folder + "/Database/MV410.db", "NEW", 1200);
        makeReports(folder + "/Database/MV410_ES.db", "ES", 5);
        QVERIFY(insert(stage()));
        QVERIFY(!QTest::currentTestFailed());
        const Run run = runImport();
        QCOMPARE(run.texts, QStringList{"导入成功,仪器即将重启"});
        QCOMPARE(leftovers(), QStringList{".import-done"});
        QCOMPARE(QDir(app("Database")).entryList({"*.import"}, QDir::Files),
                 (QStringList{"MV410.db.import", "MV410_ES.db.import"}));
    }
    static QMap<QString, QByteArray> rawFiles() { return digests(app("csvFile")); }

private slots:
    void startInstallsWholeOrNothing_data()
    {
        QTest::addColumn<QString>("refused"); // made immutable for the start ("" none)
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("leftAfter"); // what the refusal keeps after that start
        QTest::newRow("nothing refused") << "" << true << "";
        QTest::newRow("the waiting database unreadable") << "<damaged>" << false << "";
        QTest::newRow("the flag lost") << "<no flag>" << false << "";
        QTest::newRow("the second waiting database immutable")
            << "Database/MV410_ES.db.import" << true << "MV410_ES.db.import";
        QTest::newRow("the database folder refused")
            << "Database" << false << ".import-undo MV410.db.import MV410_ES.db.import";
        QTest::newRow("the import's folder refused") << ".import-done" << true << ".import-done";
    }
    // The device's database was cut off in a write (a hot journal) after an import was put in
    // place; the start then meets a refusal. SQLite plays the journal back, and the device is
    // either wholly its old self (its own reports, whole, and the raw-data files as before) or
    // wholly the import; a refused removal keeps a leftover, which goes once the refusal is
    // lifted, and a report stored meanwhile stays.
    void startInstallsWholeOrNothing()
    {
        QFETCH(QString, refused);
        QFETCH(bool, imported);
        QFETCH(QString, leftAfter);
        makeDevice();
        const auto rawBefore = rawFiles();
        const QByteArray own = reports();
        decidedImport();
        QVERIFY(!QTest::currentTestFailed());
        const auto rawImported = rawFiles();
        QVERIFY(rawImported != rawBefore);
        cutOffWrite(app("Database/MV410.db"));
        if (refused == "<damaged>")
            write(app("Database/MV410.db.import"), QByteArray("SQLite format 3\0", 16) + QByteArray(8192, 'x'));
        else if (refused == "<no flag>")
            Config::writeIniPara("CloudService", {"IsImportDb"}, {false}, INIT_INI_PATH);
        else if (!refused.isEmpty())
            QVERIFY(TestFiles::setImmutable(app(refused), true));

        nextStart();
        QCOMPARE(rawFiles(), imported ? rawImported : rawBefore);
        QVERIFY(!importFlag());
        const QStringList left = leftovers() + QDir(app("Database")).entryList({"*.import"}, QDir::Files);
        QCOMPARE(left.join(' '), leftAfter);
        const bool readable = refused != "Database";
        if (readable) {
            QCOMPARE(integrity(), QByteArray("ok"));
            if (imported) {
                QCOMPARE(reports().count('\n'), 1200);
                QVERIFY(reports().startsWith("1:NEW-0001:1\n"));
            } else {
                QCOMPARE(reports(), own);
            }
            QCOMPARE(journals(), QStringList());
        }
        // The program runs on, then the refusal is lifted and the device starts again.
        if (readable)
            QVERIFY(storeReport("STORED") > 0);
        if (!refused.startsWith('<') && !refused.isEmpty())
            QVERIFY(TestFiles::setImmutable(app(refused), false));
        nextStart();
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(journals(), QStringList());
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(QDir(app("Database")).entryList(QDir::Files | QDir::Hidden), QStringList{"MV410.db"});
        QCOMPARE(rawFiles(), imported ? rawImported : rawBefore);
        const QByteArray now = reports();
        if (imported) {
            QCOMPARE(now.count('\n'), 1201);
            QVERIFY(now.startsWith("1:NEW-0001:1\n"));
            QVERIFY(now.endsWith("1200:NEW-1200:1\n1201:STORED:0\n"));
        } else {
            QCOMPARE(now, readable ? own + "1001:STORED:0\n" : own);
        }
    }

    void leftoverRefusesAtOnce_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("a waiting second database") << "Database/MV410_ES.db.import";
        QTest::newRow("a waiting database") << "Database/MV410.db.import";
    }
    // A waiting database that a refused start could not remove: a new import is refused at
    // once with the leftover text and the device stays as it was; once the start can remove
    // it, the next good stick imports whole and only its own database goes in.
    void leftoverRefusesAtOnce()
    {
        QFETCH(QString, left);
        makeReports(app("Database/MV410.db"), "LIVE", 100);
        makeReports(app(left), "STALE", 7);
        QVERIFY(TestFiles::setImmutable(app(left), true));
        const QByteArray own = reports();
        makeExport("Hemvia_Data_S_20250101120000", 3, {"GOOD-1", "GOOD-2"});
        QVERIFY(insert(stage()));
        const auto before = deviceState();
        const Run refusedRun = runImport();
        QCOMPARE(refusedRun.texts, QStringList{"上次导入的文件无法清除,无法导入"});
        QCOMPARE(refusedRun.range, -1);
        QCOMPARE(deviceState(), before);
        nextStart();
        QCOMPARE(reports(), own);
        QVERIFY(QFile::exists(app(left)));

        QVERIFY(TestFiles::setImmutable(app(left), false));
        nextStart();
        QVERIFY(!QFile::exists(app(left)));
        QCOMPARE(reports(), own);
        const Run good = runImport();
        QCOMPARE(good.texts, QStringList{"导入成功,仪器即将重启"});
        nextStart();
        QCOMPARE(reports(), QByteArray("1:GOOD-1:1\n2:GOOD-2:1\n"));
        QCOMPARE(QDir(app("Database")).entryList(QDir::Files | QDir::Hidden), QStringList{"MV410.db"});
        QCOMPARE(leftovers(), QStringList());
    }

    void keptNamesOfAnEarlierStart_data()
    {
        QTest::addColumn<bool>("secondName");
        QTest::addColumn<bool>("stays");
        QTest::newRow("a second name of the device's database") << true << false;
        QTest::newRow("a file of its own") << false << true;
    }
    // "MV410.db.replaced", which an earlier version of the start kept while it replaced a
    // database: as a second name of the device's database it goes at the start (the file stays,
    // whole); a file of its own is left as it is.
    void keptNamesOfAnEarlierStart()
    {
        QFETCH(bool, secondName);
        QFETCH(bool, stays);
        makeReports(app("Database/MV410.db"), "LIVE", 100);
        const QByteArray own = reports();
        const QString kept = app("Database/MV410.db.replaced");
        if (secondName)
            QCOMPARE(
                ::link(QFile::encodeName(app("Database/MV410.db")).constData(), QFile::encodeName(kept).constData()),
                0);
        else
            makeReports(kept, "KEPT", 3);
        const QByteArray keptBefore = TestFiles::read(kept);
        nextStart();
        QCOMPARE(QFile::exists(kept), stays);
        if (stays)
            QCOMPARE(TestFiles::read(kept), keptBefore);
        QCOMPARE(integrity(), QByteArray("ok"));
        QCOMPARE(reports(), own);
    }

    void idsAreNeverGivenTwice_data()
    {
        QTest::addColumn<int>("stickReports"); // 0: the device's own export, made at its third report
        QTest::addColumn<int>("next");
        QTest::newRow("the device's own earlier export") << 0 << 6;
        QTest::newRow("an export with more reports than the device made") << 1200 << 1201;
    }
    // After an import the next report's id is above every id the device gave out before
    // (also one whose report is gone) and every id of the import: a peer that took a report by
    // its id never gets that id for another report.
    void idsAreNeverGivenTwice()
    {
        QFETCH(int, stickReports);
        QFETCH(int, next);
        QDir(app("Database")).removeRecursively();
        nextStart();
        QList<int> used;
        for (const char *pid : {"OWN-1", "OWN-2", "OWN-3"})
            used << storeReport(pid);
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 3, {});
        if (stickReports == 0)
            QVERIFY(QDir().mkpath(folder + "/Database") &&
                    QFile::copy(app("Database/MV410.db"), folder + "/Database/MV410.db"));
        else
            makeReports(folder + "/Database/MV410.db", "NEW", stickReports);
        // Reports made after the export, which the peers have taken; one of them deleted since.
        used << storeReport("OWN-4") << storeReport("OWN-5");
        QCOMPARE(used, (QList<int>{1, 2, 3, 4, 5}));
        QVERIFY(
            output("/usr/bin/sqlite3", {app("Database/MV410.db"), "DELETE FROM TestReport WHERE id = 5"}).isEmpty());
        QVERIFY(insert(stage()));
        QCOMPARE(runImport().texts, QStringList{"导入成功,仪器即将重启"});
        nextStart();
        const QByteArray imported = reports();
        QCOMPARE(imported.count('\n'), stickReports == 0 ? 3 : stickReports);
        const int id = storeReport("AFTER");
        QCOMPARE(id, next);
        QVERIFY(!imported.contains('\n' + QByteArray::number(id) + ':'));
        QVERIFY(!used.contains(id));
    }

    void otherDatabaseFiles_data()
    {
        QTest::addColumn<bool>("namesake");   // the device holds a file of that name
        QTest::addColumn<QString>("refused"); // made immutable for the import ("" none)
        QTest::newRow("a file of its own") << false << "";
        QTest::newRow("a namesake on the device") << true << "";
        QTest::newRow("a file of its own, the folder of init.ini refused") << false << "initFile";
        QTest::newRow("a namesake on the device, the folder of init.ini refused") << true << "initFile";
    }
    // A database file of the export that the program never opens goes into the database folder
    // as it came, counted with the others, replacing a namesake; when the storage refuses the
    // final step after it went in, it goes again and its namesake comes back.
    void otherDatabaseFiles()
    {
        QFETCH(bool, namesake);
        QFETCH(QString, refused);
        makeReports(app("Database/MV410.db"), "LIVE", 100);
        if (namesake)
            makeReports(app("Database/Archive.db"), "OWN", 2);
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 3, {"NEW-1"});
        makeReports(folder + "/Database/Archive.db", "ARCHIVE", 4);
        QVERIFY(!QTest::currentTestFailed());
        const QByteArray archive = TestFiles::read(folder + "/Database/Archive.db");
        QVERIFY(insert(stage()));
        const auto before = deviceState();
        const QByteArray own = reports();
        if (!refused.isEmpty())
            QVERIFY(TestFiles::setImmutable(app(refused), true));

        const Run run = runImport();
        QCOMPARE(run.range, 5);
        if (!refused.isEmpty()) {
            QVERIFY(TestFiles::setImmutable(app(refused), false));
            QCOMPARE(run.texts, QStringList{"仪器存储拒绝了导入,导入失败"});
            QCOMPARE(deviceState(), before);
            const QByteArray kept = TestFiles::read(app("Database/Archive.db"));
            nextStart();
            QCOMPARE(reports(), own);
            QCOMPARE(TestFiles::read(app("Database/Archive.db")), kept);
            QCOMPARE(leftovers(), QStringList());
            return;
        }
        QCOMPARE(run.texts, QStringList{"导入成功,仪器即将重启"});
        QCOMPARE(TestFiles::read(app("Database/Archive.db")), archive);
        nextStart();
        QCOMPARE(TestFiles::read(app("Database/Archive.db")), archive);
        QCOMPARE(reports(), QByteArray("1:NEW-1:1\n"));
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(QDir(app("Database")).entryList(QDir::Files | QDir::Hidden), (QStringList{"Archive.db", "MV410.db"}));
    }
};

MV410_TEST_GUILESS_MAIN(TestImportFile)
#include "tst_importfile.moc"
