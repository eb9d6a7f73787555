#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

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
    ImportFileThread *thread() { return ImportFileThread::getInstance(); }
    static QString app(const QString &relative) { return Platform::path("/root/MV410/" + relative); }
    static QString stage() { return root() + "/stage"; }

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

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        schema() = QString::fromUtf8(output("/usr/bin/sqlite3", {app("Database/MV410.db"), ".schema TestReport"}));
        QVERIFY(schema().contains("isImport"));
        qx::QxSqlDatabase::closeAllDatabases();
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        pull();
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

        const Run run = runImport();
        QCOMPARE(run.types, QList<int>{0});
        QCOMPARE(run.texts, QStringList{"导入成功,仪器即将重启"});
        QCOMPARE(run.range, 4);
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

        // The next start.
        qx::QxSqlDatabase::closeAllDatabases();
        sqlInit("MV410.db");
        QVERIFY(!importFlag());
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

    // The stick pulled between the two database files: the staged first file is removed, and the
    // next start keeps the device's own reports, ids and all.
    void stickPulledBetweenTheDatabases()
    {
        QFile::remove(app("Database/MV410.db"));
        makeDb(app("Database/MV410.db"), {"LIVE-2", "LIVE-3"});
        const QString ownReports = "select id || ':' || pid || ':' || isImport from TestReport order by id";
        const QByteArray before = output("/usr/bin/sqlite3", {app("Database/MV410.db"), ownReports});
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 2, {"NEW"});
        makeDb(folder + "/Database/MV410_ES.db", {"NEW-ES"});
        QVERIFY(insert(stage()));
        bool pulled = false;
        // Two CSV files, then MV410.db: the pull comes before MV410_ES.db.
        const Run run = runImport([&](int copied) {
            if (copied == 3 && !pulled)
                pulled = pull();
        });
        QVERIFY(pulled);
        QCOMPARE(run.texts, QStringList{"导入失败"});
        QCOMPARE(QDir(app("Database")).entryList({"*.import"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!importFlag());

        qx::QxSqlDatabase::closeAllDatabases();
        sqlInit("MV410.db");
        QCOMPARE(output("/usr/bin/sqlite3", {app("Database/MV410.db"), ownReports}), before);
        qx::QxSqlDatabase::closeAllDatabases();
    }

    // A staged database without the flag of a finished import (a run cut off by a power loss)
    // is removed at the next start, never installed.
    void nextStartInstallsOnlyAFinishedImport()
    {
        makeDb(app("Database/MV410.db.import"), {"CUT-OFF"});
        qx::QxSqlDatabase::closeAllDatabases();
        sqlInit("MV410.db");
        QVERIFY(!QFile::exists(app("Database/MV410.db.import")));
        QCOMPARE(output("/usr/bin/sqlite3", {app("Database/MV410.db"), "select pid from TestReport"}).trimmed(),
                 QByteArray("LIVE"));
        qx::QxSqlDatabase::closeAllDatabases();
    }

    // A file that is not a sound database is not left for the next start.
    void refusesADamagedDatabase()
    {
        const QString folder = makeExport("Hemvia_Data_S_20240101120000", 1, {});
        write(folder + "/Database/MV410.db", QByteArray("SQLite format 3") + QByteArray(200, 'x'));
        QVERIFY(insert(stage()));
        const Run run = runImport();
        QCOMPARE(run.texts, QStringList{"导入失败"});
        QVERIFY(!QFile::exists(app("Database/MV410.db.import")));
        QCOMPARE(output("/usr/bin/sqlite3", {app("Database/MV410.db"), "select pid from TestReport"}).trimmed(),
                 QByteArray("LIVE"));
        QVERIFY(!importFlag());
    }

    // Pulled after the first file: every live file is whole, old or new, never gone.
    void stickPulledDuringCopy()
    {
        makeExport("Hemvia_Data_S_20240101120000", 40, {"P"});
        for (int i = 0; i < 40; ++i)
            write(app(QString("csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0'))), "old");
        QVERIFY(insert(stage()));
        bool pulled = false;
        const Run run = runImport([&](int) {
            if (!pulled)
                pulled = pull();
        });
        QVERIFY(pulled);
        QCOMPARE(run.texts, QStringList{"导入失败"});
        int replaced = 0;
        for (int i = 0; i < 40; ++i) {
            const QByteArray content =
                TestFiles::read(app(QString("csvFile/202601/20260102/%1.csv").arg(i, 3, 10, QChar('0'))));
            QVERIFY2(content == "old" || content == "new Hemvia_Data_S_20240101120000", content.constData());
            replaced += content != "old";
        }
        QVERIFY(replaced < 40);
        QCOMPARE(QDir(app("csvFile/202601/20260102")).entryList(QDir::Files | QDir::Hidden).size(), 40);
        QVERIFY(!importFlag());
    }
};

MV410_TEST_GUILESS_MAIN(TestImportFile)
#include "tst_importfile.moc"
