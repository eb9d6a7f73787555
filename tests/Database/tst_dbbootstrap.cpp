/*
 * Drives the database start, migration, import, merge, retention and wipe code on real SQLite
 * files, then checks both the rows and the order of the logged steps. Before each test function
 * and data row, init() removes the database folder and resets the import flag and the language, so
 * no test relies on another's data. A typical test prepares a file, takes logMark(), runs the
 * code, and compares the output of sqlite() and sqlLogSince() with fixed values. The ORM's
 * database setting is shared by the process, so connections are closed before a file is removed or
 * replaced. Many expected figures follow from the rows in writeOldDb() and writeMergeFixture(), so
 * changing a fixture means recalculating them.
 */
#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/DbTable.h"
#include "Database/DeleteOlderResult.h"
#include "Database/SqlInit.h"
#include "Database/SqlUpdate.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <random>

// The bootstrap, migration, merge, retention and wipe against real database files in the
// sandbox. Fixtures of older layouts are written with the sqlite3 tool, which is also the
// independent view of the results; the "sql" log is read back from its file.
class TestDbBootstrap : public QObject
{
    Q_OBJECT

private:
    static QString folder() { return Platform::appDir() + "/Database/"; }
    static QString mainDb() { return folder() + "MV410.db"; }
    static QString extraDb() { return folder() + "MV410_ES.db"; }

    // Returns the tool's output as one string per row, with the columns of a row joined by '|', so
    // a count of 1 and a version of 26 read "1|26". Blank lines are skipped, so a row that is a
    // single NULL or empty string vanishes from the list. A failure gives one marker line instead
    // of an empty list, so comparing a statement that prints nothing with QStringList() also
    // proves that it ran.
    static QStringList sqlite(const QString &path, const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {"-batch", path, statement});
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            qWarning() << "sqlite3 failed:" << statement.left(200) << p.readAllStandardError();
            return {"<sqlite3 failed>"};
        }
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // A query without rows gives an empty string, because value(0) tolerates an empty list.
    static QString one(const QString &path, const QString &statement) { return sqlite(path, statement).value(0); }
    // The names starting with sqlite_ are left out because AUTOINCREMENT makes SQLite create its
    // own sqlite_sequence table. The sorted order has to match the order written in nineTables().
    static QStringList userTables(const QString &path)
    {
        return sqlite(path, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                            "ORDER BY name");
    }
    static QStringList columns(const QString &path, const QString &table)
    {
        return sqlite(path, QString("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table));
    }

    // The messages of the "sql" log written since `mark` (a byte offset of the file).
    static QString sqlLogPath() { return mv410log::currentLogFolder() + "/sql.txt"; }
    // A log file that does not exist yet has size 0, so a mark taken before the first message
    // still works.
    static qint64 logMark() { return QFileInfo(sqlLogPath()).size(); }
    // Keeps the text after the "[file.cpp:123] " part of a log line, so expectations need no times
    // or source positions. Lines without that part, such as the later lines of a message with line
    // breaks, are dropped.
    static QStringList sqlLogSince(qint64 mark)
    {
        QFile f(sqlLogPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(mark);
        static const QRegularExpression message("\\[[A-Za-z0-9_]+\\.(?:cpp|h):\\d+\\] (.*)$");
        QStringList out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const auto m = message.match(line);
            if (m.hasMatch())
                out << m.captured(1);
        }
        return out;
    }
    // True when `expected` occurs in `log` in this order (other lines may come between).
    static bool inOrder(const QStringList &log, const QStringList &expected)
    {
        // One pass is enough: `at` points to the next expected line and moves on when an equal
        // line is met. With the log a, x, b the expectation {a, b} holds and {b, a} stops at a.
        // Extra or repeated lines go unnoticed, so tests that must exclude them count lines
        // separately. An empty expectation is true.
        int at = 0;
        for (const QString &line : log) {
            if (at < expected.size() && line == expected.at(at))
                ++at;
        }
        if (at < expected.size())
            qWarning() << "missing from the log, in order:" << expected.at(at) << "log:" << log;
        return at == expected.size();
    }

    static void setIni(const QString &group, const QString &key, const QVariant &value)
    {
        Config::writeIniPara(group, {key}, {value}, INIT_INI_PATH);
    }
    // The user interface language: 0 Chinese, 1 English, 2 German.
    static void setUiLanguage(int language)
    {
        // The ini file and the live MultiLanguage object are both set, so code reading either one
        // sees the same language.
        setIni("DeviceOption", "CurLan", language);
        MultiLanguage::getInstance()->m_curLan = LanguageType(language);
    }

    // A start with no database at all.
    static void emptyFolder()
    {
        // The connections must go first: an open one could block the removal of its file or keep
        // working on a file that no longer has a name.
        qx::QxSqlDatabase::closeAllDatabases();
        QDir(folder()).removeRecursively();
        // A test that stops at a failed check may leave the import flag set or the language at
        // English, so both are put back here and not at the end of the tests.
        setIni("CloudService", "IsImportDb", false);
        setUiLanguage(0);
    }

    static QSharedPointer<TestReport> report(const QString &pid, const QDateTime &end, bool visible = true)
    {
        auto r = QSharedPointer<TestReport>::create();
        r->pid = pid;
        r->testEndDT = end;
        r->visible = visible;
        return r;
    }

    // A database of schema version `version` as an older program left it: TestReport without
    // isImport (and, when `withItemName` is false, without itemName), self-check tables of the
    // older layout with three faults, the sixteen ranges with the old names "APTT" and "Fib".
    static void writeOldDb(const QString &path, const QString &version, bool withItemName = true)
    {
        // Creates five of the nine tables. DoctorReport, QCReport, QRCodeTable and
        // WirelessNetworkReport are left out, so a start on this file has to create them.
        // TestReport gets 31 columns here, or 30 without itemName; the migration test expects 32
        // once isImport is added.
        QString testReport =
            "CREATE TABLE TestReport (id INTEGER PRIMARY KEY AUTOINCREMENT, pid TEXT, animalType TEXT, "
            "sampleType TEXT, testStartDT DATETIME, testEndDT DATETIME, Lot TEXT, cardCode TEXT, ";
        if (withItemName)
            testReport += "itemName TEXT, ";
        testReport += "itemShortName TEXT, userName TEXT, visible BOOLEAN, animalName TEXT, animalSexual TEXT, "
                      "animalAge TEXT, ownerName TEXT, productionDate DATETIME, effectiveDate DATETIME, "
                      "QRCodeInformation TEXT, detectCardType TEXT, subItemName TEXT, testResult TEXT, "
                      "referenceRange TEXT, sliderValue TEXT, isSendOrbis BOOLEAN, isSendCloud BOOLEAN, "
                      "isSendLis BOOLEAN, isValid BOOLEAN, isError BOOLEAN, isExpired BOOLEAN, daysOfExpired INTEGER);";
        QString ranges;
        const char *kinds[] = {"Dog", "Cat", "Other", "Horse"};
        for (const char *kind : kinds) {
            // arg() replaces each %1 in the text, so one call fills in the animal for four rows.
            // Four kinds with four items give the 16 ranges; two of the four items carry old
            // names, which gives the 8 rows the migration test counts when nothing is renamed.
            ranges +=
                QString("INSERT INTO ReferenceRangeTable (mainItemName, subItemName, animalType, lowwerReference, "
                        "upperReference, lowwerLimit, upperLimit, decPrecision, uint) VALUES "
                        "('APTT', 'APTT', '%1', 21, 59, 7, 120, 1, 's'), ('PT', 'PT', '%1', 15, 34, 7, 90, 1, 's'), "
                        "('Fib', 'Fib', '%1', 1, 3.2, 0.5, 6, 2, 'g/L'), ('TT', 'TT', '%1', 12, 33, 7, 50, 1, 's');")
                    .arg(kind);
        }
        const QString script =
            testReport +
            "INSERT INTO TestReport (pid, testEndDT, subItemName, testResult, visible) VALUES "
            "('OLD-1', '2023-05-01T10:00:00.000', 'aPTT;PT', '30.1s;20.2s', 1), "
            "('OLD-2', '2023-05-02T10:00:00.000', 'FIB', '2.05g/L', 1);"
            "CREATE TABLE DeviceSelfCheckReport (check_id INTEGER PRIMARY KEY AUTOINCREMENT, checkType INTEGER, "
            "selfCheckTime DATETIME, selfCheckResult BOOLEAN, selfCheckDetail TEXT);"
            "INSERT INTO DeviceSelfCheckReport (checkType, selfCheckDetail) VALUES (1, 'E001.4;');"
            "CREATE TABLE FaultInfoTable (fault_id INTEGER PRIMARY KEY AUTOINCREMENT, checkType INTEGER, "
            "faultCode TEXT, faultDesc TEXT, faultLevel INTEGER, occurTime DATETIME, resolutionTime DATETIME, "
            "isSolve BOOLEAN, check_id INTEGER);"
            "INSERT INTO FaultInfoTable (faultCode, check_id) VALUES ('E001.4', 1), ('E001.6', 1), ('E002', 1);"
            "CREATE TABLE ReferenceRangeTable (id INTEGER PRIMARY KEY AUTOINCREMENT, mainItemName TEXT, "
            "subItemName TEXT, animalType TEXT, lowwerReference FLOAT, upperReference FLOAT, lowwerLimit FLOAT, "
            "upperLimit FLOAT, decPrecision INTEGER, uint TEXT);" +
            ranges +
            "CREATE TABLE Version (id INTEGER PRIMARY KEY AUTOINCREMENT, version TEXT, mTime DATETIME);"
            "INSERT INTO Version (version, mTime) VALUES ('" +
            version + "', '2023-01-01T00:00:00.000');";
        // init() has removed the folder, and the sqlite3 tool does not create missing directories.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A failed QCOMPARE returns from this helper only. The calling test is marked as failed
        // but goes on with whatever file there is.
        QCOMPARE(sqlite(path, script), QStringList());
    }

    // Sorted by name in byte order, since it is compared directly with the result of userTables().
    // The wipe test also loops over it, so a new record table belongs here at its sorted place.
    static const QStringList &nineTables()
    {
        static const QStringList t{"DeviceSelfCheckReport", "DoctorReport",        "FaultInfoTable", "QCReport",
                                   "QRCodeTable",           "ReferenceRangeTable", "TestReport",     "Version",
                                   "WirelessNetworkReport"};
        return t;
    }

private slots:
    void initTestCase()
    {
        // emptyFolder() deletes a folder with everything in it, so the application folder must lie
        // inside the sandbox. If this check fails, Qt Test runs none of the test functions, and
        // init() with its deletion is not reached.
        QVERIFY(Platform::appDir().startsWith(TestSandbox::current()->root()));
        // Logging has to be up before the tests ask for currentLogFolder(), from which the path of
        // the "sql" log is built.
        spdlog_init();
        QVERIFY(!mv410log::currentLogFolder().isEmpty());
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void init() { emptyFolder(); }

    // --- bootstrap ----------------------------------------------------------------------

    void freshBootstrap()
    {
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QVERIFY(QFile::exists(mainDb()));
        QCOMPARE(userTables(mainDb()), nineTables());
        QCOMPARE(sqlite(mainDb(), "SELECT version FROM Version"), QStringList{"26"});
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable"), QString("16"));
        const QStringList log = sqlLogSince(mark);
        QVERIFY(log.contains("MV410_ES.db not exist"));
        QVERIFY(!log.join('\n').contains("update db to"));
        QVERIFY(!log.join('\n').contains("Error"));

        // The ORM now works on the main file, on this thread and on any other.
        QCOMPARE(qx::QxSqlDatabase::getSingleton()->getDatabaseName(), mainDb());
        // The start value -1 cannot be a count, so a thread that never stored its result does not
        // pass for an empty table. Qt ties a database connection to the thread that created it, so
        // this count shows that another thread gets a working connection to the same file. The
        // value is read after wait() has returned, when the thread no longer writes it.
        long fromThread = -1;
        QThread *t = QThread::create([&fromThread] { fromThread = qx::dao::count<ReferenceRangeTable>(); });
        t->start();
        QVERIFY(t->wait(10000));
        delete t;
        QCOMPARE(fromThread, 16L);
        // A file may come from a stick: its schema runs no functions with side effects.
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        QVERIFY(q.exec("PRAGMA trusted_schema") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);

        // A second start changes nothing and logs no migration.
        const qint64 second = logMark();
        sqlInit("MV410.db");
        // The count shows that the second start did not add another version row; the maximum alone
        // would miss that.
        QCOMPARE(sqlite(mainDb(), "SELECT count(*), max(version) FROM Version"), QStringList{"1|26"});
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable"), QString("16"));
        QVERIFY(!sqlLogSince(second).join('\n').contains("update db to"));
    }

    void tablesWithoutVersionRowAreTakenAsCurrent()
    {
        // A missing version row differs from a row with an empty version. Here the start writes 26
        // and runs no step, while the "empty" row of migration() goes through all steps from 1.
        sqlInit("MV410.db");
        QCOMPARE(sqlite(mainDb(), "DELETE FROM Version"), QStringList());
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QCOMPARE(sqlite(mainDb(), "SELECT version FROM Version"), QStringList{"26"});
        const QString log = sqlLogSince(mark).join('\n');
        QVERIFY(!log.contains("update db to"));
        QVERIFY(!log.contains("updageDbTable"));
    }

    // --- migration ----------------------------------------------------------------------

    void migration_data()
    {
        // A file of version v runs the steps v+1 to 26: 18 gives 19 to 26, eight steps, and 20
        // gives 21 to 26, six steps. Text that is no number counts as 0 and runs all 26. Step 19
        // rebuilds the self-check tables and step 21 renames the ranges, so `rebuilt` and
        // `renamed` tell whether the path passes 19 and 21.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("finalVersion");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("rebuilt");
        QTest::addColumn<bool>("renamed");
        QStringList from19, from21, from1;
        for (int s = 19; s <= 26; ++s)
            from19 << QString("updateDbVersion ver:%1").arg(s);
        for (int s = 21; s <= 26; ++s)
            from21 << QString("updateDbVersion ver:%1").arg(s);
        for (int s = 1; s <= 26; ++s)
            from1 << QString("updateDbVersion ver:%1").arg(s);
        QTest::newRow("18") << "18"
                            << "26" << from19 << true << true;
        QTest::newRow("20") << "20"
                            << "26" << from21 << false << true;
        QTest::newRow("not a number") << "v1.2"
                                      << "26" << from1 << true << true;
        QTest::newRow("empty") << ""
                               << "26" << from1 << true << true;
        // A higher version is kept and runs no step, yet migration() still expects the column
        // check, so the missing columns are added to this file too.
        QTest::newRow("later program") << "27"
                                       << "27" << QStringList() << false << false;
    }
    void migration()
    {
        QFETCH(QString, stored);
        QFETCH(QString, finalVersion);
        QFETCH(QStringList, steps);
        QFETCH(bool, rebuilt);
        QFETCH(bool, renamed);
        writeOldDb(mainDb(), stored);
        const qint64 mark = logMark();
        sqlInit("MV410.db");

        QCOMPARE(sqlite(mainDb(), "SELECT version FROM Version"), QStringList{finalVersion});
        QCOMPARE(userTables(mainDb()), nineTables());
        // The column check added what the classes have and the old tables lacked.
        QVERIFY(columns(mainDb(), "TestReport").contains("isImport"));
        QCOMPARE(columns(mainDb(), "TestReport").size(), 32);
        // SQLite fills a column added without a default with NULL in the rows already there, so
        // the old reports read 'null' and not 0. ifnull() is needed because joining NULL with ||
        // makes the whole value NULL, and sqlite() would then drop the row.
        QCOMPARE(sqlite(mainDb(), "SELECT pid || '|' || testResult || '|' || ifnull(isImport, 'null') FROM TestReport "
                                  "ORDER BY id"),
                 (QStringList{"OLD-1|30.1s;20.2s|null", "OLD-2|2.05g/L|null"}));
        // Step 19 drops both self-check tables, so their old rows are lost: the 3 faults and the 1
        // run remain only when the path starts after 19. The column counts below are the same
        // either way, reached by added columns or by new tables.
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM FaultInfoTable"), rebuilt ? QString("0") : QString("3"));
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM DeviceSelfCheckReport"), rebuilt ? QString("0") : QString("1"));
        QCOMPARE(columns(mainDb(), "FaultInfoTable").size(), 10);
        QCOMPARE(columns(mainDb(), "DeviceSelfCheckReport").size(), 6);
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable WHERE mainItemName IN ('APTT', 'Fib') "
                               "OR subItemName IN ('APTT', 'Fib')"),
                 renamed ? QString("0") : QString("8"));
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable"), QString("16"));

        const QStringList log = sqlLogSince(mark);
        // The two opening lines are expected even for version 27, which has no steps. The work of
        // a step is logged after the line of that step, and the fault table is dropped before the
        // table of the runs.
        QStringList expected{"update db to26", "updageDbTable"};
        for (const QString &step : steps) {
            expected << step;
            if (step.endsWith(":19"))
                expected << "updateSeltCheck"
                         << "sql:drop table FaultInfoTable;"
                         << "sql:drop table DeviceSelfCheckReport;";
            if (step.endsWith(":21"))
                expected << "updateRefRange";
        }
        QVERIFY(inOrder(log, expected));
        // inOrder() accepts additional lines, so a step that ran twice or should not have run
        // shows up only in this count.
        int stepLines = 0;
        for (const QString &line : log)
            stepLines += line.startsWith("updateDbVersion ver:") ? 1 : 0;
        QCOMPARE(stepLines, steps.size());
        QCOMPARE(log.contains("updateSeltCheck"), rebuilt);
        QVERIFY(!log.join('\n').contains("sql ver:"));
        // Exactly the missing columns are added, each once, before the first step.
        QStringList added = log.filter("ALTER TABLE");
        added.sort();
        QCOMPARE(added, (QStringList{"ALTER TABLE DeviceSelfCheckReport ADD COLUMN isSendCloud BOOLEAN;",
                                     "ALTER TABLE FaultInfoTable ADD COLUMN isSendCloud BOOLEAN;",
                                     "ALTER TABLE TestReport ADD COLUMN isImport BOOLEAN;"}));
        // indexOf() gives -1 for a missing line, so this comparison also fails when the column was
        // not added.
        QVERIFY(log.indexOf("ALTER TABLE TestReport ADD COLUMN isImport BOOLEAN;") > log.indexOf("updageDbTable"));
        // Version 27 has no steps, and first() must not be called on an empty list.
        if (!steps.isEmpty())
            QVERIFY(log.indexOf("ALTER TABLE TestReport ADD COLUMN isImport BOOLEAN;") < log.indexOf(steps.first()));
    }

    void columnFoundInsideAnotherNameIsStillAdded()
    {
        // SQL names ignore case, so a search for itemName as a plain piece of text would hit
        // subItemName and take the column as present. The fixture leaves itemName out while
        // keeping subItemName, and the two checks below confirm that before the start runs.
        writeOldDb(mainDb(), "25", false);
        QVERIFY(!columns(mainDb(), "TestReport").contains("itemName"));
        QVERIFY(columns(mainDb(), "TestReport").contains("subItemName"));
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QVERIFY(columns(mainDb(), "TestReport").contains("itemName"));
        QVERIFY(sqlLogSince(mark).contains("ALTER TABLE TestReport ADD COLUMN itemName TEXT;"));
        // The records read and write the added column.
        auto r = report("NEW-1", QDateTime::currentDateTime());
        r->itemName = "aPTT/PT";
        QCOMPARE(qx::dao::insert(r).type(), QSqlError::NoError);
        QCOMPARE(one(mainDb(), "SELECT itemName FROM TestReport WHERE pid = 'NEW-1'"), QString("aPTT/PT"));
    }

    // --- import -------------------------------------------------------------------------

    // An export of an older record layout: the import copies its rows into the program's own
    // layout, marked (the columns it lacks take the defaults), the start puts them in place and
    // writes them once more in the current layout. A report the device stores afterwards is its
    // own, also when the flag is set again without an import.
    void importedResultsAreMarkedOnce()
    {
        const QString old = folder() + "old.db";
        const QString staged = folder() + "MV410.db.import";
        sqlInit("MV410.db");
        // The main file is about to be replaced, so no connection may still be open on it.
        qx::QxSqlDatabase::closeAllDatabases();
        writeOldDb(old, "25");
        QString problem;
        QVERIFY2(makeImportedDb(old, staged, problem), qPrintable(problem));
        // The export is removed once the staged copy is made, so the steps that follow cannot
        // depend on it.
        QFile::remove(old);
        // The pattern asks for a hyphen after "import", so it skips the staged file itself and
        // finds only working files left beside it. The Hidden filter includes names that start
        // with a dot.
        QCOMPARE(QDir(folder()).entryList({"MV410.db.import-*"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY2(installImportedFiles({"MV410.db"}, problem), qPrintable(problem));
        QFile::remove(staged);
        setIni("CloudService", "IsImportDb", true);
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QVERIFY(sqlLogSince(mark).contains("Import db"));
        // A NULL in isImport would turn the joined value into NULL, and the row would be missing
        // from the list, so this also proves that the mark is really stored as 1.
        QCOMPARE(sqlite(mainDb(), "SELECT pid || '|' || isImport || '|' || testResult FROM TestReport ORDER BY id"),
                 (QStringList{"OLD-1|1|30.1s;20.2s", "OLD-2|1|2.05g/L"}));
        // The start clears the flag itself. Without that, the next start would take the file for a
        // new import again.
        QCOMPARE(Config::readIniPara("CloudService", "IsImportDb", true, INIT_INI_PATH), false);

        // Results tested afterwards are this device's own.
        QCOMPARE(qx::dao::insert(report("OWN", QDateTime::currentDateTime())).type(), QSqlError::NoError);
        const qint64 again = logMark();
        sqlInit("MV410.db");
        QVERIFY(!sqlLogSince(again).contains("Import db"));
        QCOMPARE(one(mainDb(), "SELECT isImport FROM TestReport WHERE pid = 'OWN'"), QString("0"));
        setIni("CloudService", "IsImportDb", true);
        // The flag is set but no file was installed, so OWN must keep 0. The mark comes from the
        // copy made by makeImportedDb(), not from the flag.
        sqlInit("MV410.db");
        QCOMPARE(sqlite(mainDb(), "SELECT pid || '|' || isImport FROM TestReport ORDER BY id"),
                 (QStringList{"OLD-1|1", "OLD-2|1", "OWN|0"}));
        QCOMPARE(Config::readIniPara("CloudService", "IsImportDb", true, INIT_INI_PATH), false);
    }

    // A device file that an earlier version's import left with a stick's triggers and views:
    // the start drops them, so that a report stored afterwards reads as written and the
    // extra file's merge writes its rows as they are.
    void foreignTriggersAndViewsAreDropped()
    {
        sqlInit("MV410.db");
        sqlInit("MV410_ES.db");
        qx::QxSqlDatabase::closeAllDatabases();
        // Were the triggers still active, a report stored with 30.1s would be changed to 1.0s and
        // marked 1, and that update would fire the second trigger, which sets the mark back to 0.
        // The mark alone would then look right, so the test compares testResult too. The second
        // trigger's name contains a double quote, so dropping it works only if the name is quoted
        // with that character doubled.
        const QString code = "CREATE TRIGGER rewrite AFTER INSERT ON TestReport BEGIN "
                             "UPDATE TestReport SET testResult = '1.0s', isImport = 1 WHERE id = new.id; END;"
                             "CREATE TRIGGER \"un\"\"marked\" AFTER UPDATE ON TestReport BEGIN "
                             "UPDATE TestReport SET isImport = 0 WHERE id = new.id; END;"
                             "CREATE VIEW everything AS SELECT * FROM TestReport;";
        QCOMPARE(sqlite(mainDb(), code), QStringList());
        // The row is inserted before the triggers are created in the same script, so it enters the
        // extra file unchanged as 20.2s.
        QCOMPARE(sqlite(extraDb(), "INSERT INTO TestReport (pid, visible, testResult, testEndDT) VALUES "
                                   "('ES-1', 1, '20.2s', '2024-01-01T08:00:00.000');" +
                                       code),
                 QStringList());
        setUiLanguage(1); // the extra file is merged
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QVERIFY(sqlLogSince(mark).join('\n').contains("DROP TRIGGER IF EXISTS \"rewrite\""));
        for (const QString &file : {mainDb(), extraDb()}) {
            // A successful merge removes the extra file, and opening a missing path with the
            // sqlite3 tool is pointless here, so a file is inspected only if it exists.
            if (QFile::exists(file))
                QCOMPARE(sqlite(file, "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')"),
                         QStringList());
        }
        auto own = report("OWN", QDateTime::currentDateTime());
        own->testResult = "30.1s";
        QCOMPARE(qx::dao::insert(own).type(), QSqlError::NoError);
        QCOMPARE(sqlite(mainDb(), "SELECT pid || '|' || isImport || '|' || testResult FROM TestReport ORDER BY id"),
                 (QStringList{"ES-1|0|20.2s", "OWN|0|30.1s"}));
    }

    // --- merge of MV410_ES.db -----------------------------------------------------------

    // The main file with one report and one self-check run of its own, and an extra file with
    // 3 reports, 1 QC report, 2 Dog ranges and 2 runs whose faults point at them (one fault
    // at a run that is not in the file). Returns the path of a spare copy of the extra file.
    QString writeMergeFixture()
    {
        // Qt Test runs private slots that return void and take no arguments. This helper returns a
        // QString, so it may stand among the slots without being run as a test.
        sqlInit("MV410.db");
        auto own = report("MAIN-1", QDateTime::currentDateTime());
        // QCOMPARE and QVERIFY contain a plain `return;` on failure, which does not compile in a
        // function that returns a value. The lambda gives them a void function to leave; the
        // failure is recorded and the fixture goes on.
        [&] { QCOMPARE(qx::dao::insert(own).type(), QSqlError::NoError); }();
        DeviceSelfCheckReport ownRun;
        ownRun.selfCheckDetail = "main";
        [&] { QCOMPARE(qx::dao::insert(ownRun).type(), QSqlError::NoError); }();

        // Makes the extra file with the current layout and its 16 default ranges, which the script
        // then replaces with two. Its runs get the keys 1 (es-a) and 2 (es-b), so the faults E1
        // and E2 belong to es-b. The main file already uses key 1 for its own run, so the keys of
        // the two files collide on purpose.
        sqlInit("MV410_ES.db");
        sqlite(extraDb(),
               "DELETE FROM ReferenceRangeTable;"
               "INSERT INTO ReferenceRangeTable (mainItemName, subItemName, animalType, lowwerReference, "
               "upperReference, lowwerLimit, upperLimit, decPrecision, uint) VALUES "
               "('aPTT', 'aPTT', 'Dog', 11, 22, 7, 120, 1, 's'), ('PT', 'PT', 'Dog', 12, 23, 7, 90, 1, 's');"
               "INSERT INTO TestReport (pid, visible, testEndDT) VALUES ('ES-1', 1, '2024-01-01T08:00:00.000'),"
               " ('ES-2', 1, '2024-01-02T08:00:00.000'), ('ES-3', 0, '2024-01-03T08:00:00.000');"
               "INSERT INTO QCReport (qualityControlLotNumber, visible) VALUES ('QC-ES', 1);"
               "INSERT INTO DeviceSelfCheckReport (selfCheckDetail) VALUES ('es-a'), ('es-b');"
               "INSERT INTO FaultInfoTable (faultCode, check_id) VALUES ('E1', 2), ('E2', 2), ('E3', 99);");
        // Closed so that the copy is taken from a file nobody has open, and so that the tests can
        // damage or replace the file.
        qx::QxSqlDatabase::closeAllDatabases();
        // Lies outside the database folder, so init() does not remove it. QFile::copy() refuses to
        // overwrite, so a copy from an earlier test has to be deleted first.
        const QString spare = folder() + "../es-spare.db";
        QFile::remove(spare);
        [&] { QVERIFY(QFile::copy(extraDb(), spare)); }();
        return spare;
    }

    void mergeByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("merges");
        QTest::newRow("English") << 1 << true;
        QTest::newRow("Chinese") << 0 << false;
        QTest::newRow("German") << 2 << false;
    }
    void mergeByLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, merges);
        writeMergeFixture();
        // Set after the fixture, so the fixture's own starts run with the Chinese setting from
        // init() and the chosen language first counts in the sqlInit() below.
        setUiLanguage(language);
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        const QStringList log = sqlLogSince(mark);

        // The extra file is removed in all three languages. For Chinese and German its rows are
        // discarded, and the main file keeps its single report and its 16 ranges.
        QVERIFY(!QFile::exists(extraDb()));
        QCOMPARE(qx::QxSqlDatabase::getSingleton()->getDatabaseName(), mainDb());
        if (!merges) {
            QVERIFY(log.contains("curLan!= ES"));
            QCOMPARE(sqlite(mainDb(), "SELECT pid FROM TestReport ORDER BY id"), QStringList{"MAIN-1"});
            QCOMPARE(one(mainDb(), "SELECT count(*) FROM QCReport"), QString("0"));
            QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable"), QString("16"));
            return;
        }
        // The count of 3 includes ES-3, which is hidden: the merge takes reports whatever their
        // visible value.
        QVERIFY(inOrder(log, {"mergeDb MV410_ES.db", "updageDbTable", "query TestReport count:3",
                              "query ReferenceRangeTable count:2", "query DeviceSelfCheckReport count:2",
                              "query FaultInfoTable count:3", "query QRCodeTable count:0"}));
        QCOMPARE(sqlite(mainDb(), "SELECT pid FROM TestReport ORDER BY id"),
                 (QStringList{"MAIN-1", "ES-1", "ES-2", "ES-3"}));
        QCOMPARE(sqlite(mainDb(), "SELECT qualityControlLotNumber FROM QCReport"), QStringList{"QC-ES"});
        // The extra file's ranges replace the main file's; kinds it lacks get the defaults again.
        QCOMPARE(sqlite(mainDb(), "SELECT animalType, count(*) FROM ReferenceRangeTable GROUP BY animalType "
                                  "ORDER BY min(id)"),
                 (QStringList{"Dog|2", "Cat|4", "Other|4", "Horse|4"}));
        QCOMPARE(sqlite(mainDb(), "SELECT printf('%.0f-%.0f', lowwerReference, upperReference) FROM "
                                  "ReferenceRangeTable WHERE animalType = 'Dog' ORDER BY id"),
                 (QStringList{"11-22", "12-23"}));
        // Merged faults follow their run to its new key.
        QCOMPARE(sqlite(mainDb(),
                        "SELECT f.faultCode || '>' || ifnull(r.selfCheckDetail, 'none') FROM FaultInfoTable f "
                        "LEFT JOIN DeviceSelfCheckReport r ON r.check_id = f.check_id ORDER BY f.fault_id"),
                 (QStringList{"E1>es-b", "E2>es-b", "E3>none"}));
        // The next start has nothing to merge.
        const qint64 again = logMark();
        sqlInit("MV410.db");
        QVERIFY(sqlLogSince(again).contains("MV410_ES.db not exist"));
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport"), QString("4"));
    }

    void failedMergeAddsNothingAndKeepsTheFile_data()
    {
        // `damage` is a target followed by the SQL to run there, or the word garbage; `logged` is
        // the start of the message that must appear in exactly one log line. QRCodeTable is the
        // last table in the order of queries that mergeByLanguage() expects, so that case fails
        // after the other tables were read.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("logged");
        QTest::newRow("extra file lacks a table") << "extra:DROP TABLE QRCodeTable"
                                                  << "query QRCodeTable:";
        QTest::newRow("main file lacks a table") << "main:DROP TABLE FaultInfoTable"
                                                 << "insert FaultInfoTable:";
        QTest::newRow("extra file is no database") << "garbage"
                                                   << "integrity_check MV410_ES.db failed:";
    }
    void failedMergeAddsNothingAndKeepsTheFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, logged);
        const QString spare = writeMergeFixture();
        if (damage.startsWith("extra:")) {
            // mid(6) and mid(5) cut off "extra:" and "main:", leaving the SQL.
            QCOMPARE(sqlite(extraDb(), damage.mid(6)), QStringList());
        } else if (damage.startsWith("main:")) {
            QCOMPARE(sqlite(mainDb(), damage.mid(5)), QStringList());
        } else {
            QFile f(extraDb());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The block overwrites the SQLite file header, so the content can no longer be opened
            // as a database.
            f.write(QByteArray(4096, '\x5a'));
        }
        // Taken after the damage and before the start, as "MAIN-1|0|16". If the insert into
        // FaultInfoTable fails, the rows written before it must be undone as well, or the second
        // reading would differ.
        const QStringList before = sqlite(mainDb(), "SELECT (SELECT group_concat(pid) FROM TestReport), "
                                                    "(SELECT count(*) FROM QCReport), "
                                                    "(SELECT count(*) FROM ReferenceRangeTable)");
        setUiLanguage(1);
        const qint64 mark = logMark();
        sqlInit("MV410.db");
        QVERIFY2(sqlLogSince(mark).filter(logged).size() == 1, qPrintable(sqlLogSince(mark).join('\n')));
        QVERIFY(QFile::exists(extraDb()));
        QCOMPARE(sqlite(mainDb(), "SELECT (SELECT group_concat(pid) FROM TestReport), "
                                  "(SELECT count(*) FROM QCReport), (SELECT count(*) FROM ReferenceRangeTable)"),
                 before);
        // Every later call of every thread uses the main file.
        QCOMPARE(qx::QxSqlDatabase::getSingleton()->getDatabaseName(), mainDb());
        QCOMPARE(qx::dao::count<TestReport>(), 1L);
        // The missing FaultInfoTable is created in the same start in which the merge failed on it.
        // The merge therefore runs before missing tables are created.
        QCOMPARE(userTables(mainDb()), nineTables());

        // Only this damage is repaired by the start itself; in the other two cases the extra file
        // stays as broken as it was. The recreated fault table was empty, so the 3 faults come
        // from the merge, and exactly four reports show that the first attempt left nothing
        // behind.
        if (damage.startsWith("main:")) {
            // The table exists now: the next start merges, and the rows arrive once.
            sqlInit("MV410.db");
            QVERIFY(!QFile::exists(extraDb()));
            QCOMPARE(sqlite(mainDb(), "SELECT pid FROM TestReport ORDER BY id"),
                     (QStringList{"MAIN-1", "ES-1", "ES-2", "ES-3"}));
            QCOMPARE(one(mainDb(), "SELECT count(*) FROM FaultInfoTable"), QString("3"));
        }
        QFile::remove(spare);
    }

    // --- retention ----------------------------------------------------------------------

    void retentionOfTestReports()
    {
        sqlInit("MV410.db");
        // 1996 visible, 3 with visible NULL and 5 hidden, written in an order unlike their times.
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        QList<QSharedPointer<TestReport>> rows;
        // i % 400 == 7 hides rows 7, 407, 807, 1207 and 1607. Of 2004 rows 1999 are then counted,
        // one below the limit of 2000. The number in the pid is padded to four digits, so min(pid)
        // compares text in the same order as the times.
        for (int i = 0; i < 2004; ++i)
            rows << report(QString("R%1").arg(i, 4, 10, QChar('0')), base.addSecs(60 * i), i % 400 != 7);
        // The shuffle makes the ids disagree with testEndDT, so a trim that went by id would
        // delete the wrong rows. The fixed seed repeats the same order on each run with the same
        // standard library.
        std::mt19937 rng(7);
        std::shuffle(rows.begin(), rows.end(), rng);
        QCOMPARE(qx::dao::insert(rows).type(), QSqlError::NoError);
        QCOMPARE(sqlite(mainDb(), "UPDATE TestReport SET visible = NULL WHERE pid IN ('R0003', 'R0150', 'R1990')"),
                 QStringList());
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport WHERE visible = 0"), QString("5"));

        // The query decides both which rows count towards the limit and which go first. Rows with
        // visible = 0 are outside it, so they neither count nor get deleted, while NULL is treated
        // as visible.
        qx::QxSqlQuery query("WHERE visible = :bVisible OR visible is null ORDER BY testEndDT");
        query.bind(":bVisible", true);
        // With 1999 counted rows the limit is not reached, so the 2004 rows stay.
        deleteOlderResult<TestReport>(2000, query);
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport"), QString("2004"));

        // The counted rows now reach 2000, and the trim goes down to 1800 instead of just below
        // the limit. Reaching the limit is enough; it need not be exceeded.
        QCOMPARE(qx::dao::insert(report("NEWEST", base.addDays(30))).type(), QSqlError::NoError);
        deleteOlderResult<TestReport>(2000, query);
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport WHERE visible = 1 OR visible IS NULL"),
                 QString("1800"));
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport WHERE visible = 0"), QString("5"));
        // The 200 oldest counted rows by testEndDT went: R0000..R0200 less the hidden R0007.
        QCOMPARE(
            one(mainDb(), "SELECT min(pid) FROM TestReport WHERE pid LIKE 'R%' AND (visible = 1 OR visible IS NULL)"),
            QString("R0201"));
        // R0003 and R0150 were among the 200 oldest, so of the three NULL rows only R1990 is left.
        QCOMPARE(sqlite(mainDb(), "SELECT pid FROM TestReport WHERE visible IS NULL ORDER BY pid"),
                 QStringList{"R1990"});
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM TestReport WHERE pid = 'NEWEST'"), QString("1"));
    }

    void retentionOfQcAndSelfCheckReports()
    {
        sqlInit("MV410.db");
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        QList<QSharedPointer<QCReport>> qc;
        QList<QSharedPointer<DeviceSelfCheckReport>> checks;
        for (int i = 0; i < 100; ++i) {
            auto q = QSharedPointer<QCReport>::create();
            q->qualityControlLotNumber = QString::number(i);
            // Times run against the insertion order: row 0 is the newest and row 99 the oldest.
            // Trimming 100 rows to 90 must remove 90 to 99, leaving 89 as the highest number; a
            // trim by id would remove 0 to 9 and leave 99.
            q->qualityControlDetectTime = base.addSecs(-60 * i); // newest first
            q->visible = true;
            qc << q;
            auto c = QSharedPointer<DeviceSelfCheckReport>::create();
            c->selfCheckDetail = QString::number(i);
            c->selfCheckTime = base.addSecs(-60 * i);
            checks << c;
        }
        QCOMPARE(qx::dao::insert(qc).type(), QSqlError::NoError);
        QCOMPARE(qx::dao::insert(checks).type(), QSqlError::NoError);
        qx::QxSqlQuery qcQuery("WHERE visible = :bVisible OR visible is null ORDER BY qualityControlDetectTime");
        qcQuery.bind(":bVisible", true);
        deleteOlderResult<QCReport>(100, qcQuery);
        // Without a WHERE clause each self-check report counts.
        deleteOlderResult<DeviceSelfCheckReport>(100, qx::QxSqlQuery("ORDER BY selfCheckTime"));
        // The lot number is stored as text, where "9" sorts after "89", so the maximum needs the
        // cast.
        QCOMPARE(sqlite(mainDb(), "SELECT count(*), max(CAST(qualityControlLotNumber AS INTEGER)) FROM QCReport"),
                 QStringList{"90|89"});
        QCOMPARE(sqlite(mainDb(), "SELECT count(*), max(CAST(selfCheckDetail AS INTEGER)) FROM DeviceSelfCheckReport"),
                 QStringList{"90|89"});
    }

    void retentionStopsAtAFailedDelete()
    {
        sqlInit("MV410.db");
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        QList<QSharedPointer<QCReport>> qc;
        for (int i = 0; i < 105; ++i) {
            auto q = QSharedPointer<QCReport>::create();
            q->qualityControlLotNumber = QString::number(i);
            q->qualityControlDetectTime = base.addSecs(60 * i);
            q->visible = true;
            qc << q;
        }
        QCOMPARE(qx::dao::insert(qc).type(), QSqlError::NoError);
        // Added after sqlInit(), because a start drops the triggers it finds in the file. It
        // rejects the deletion of lot 4, the fifth oldest row, so the trim succeeds four times and
        // then meets an error in the middle of its work.
        QCOMPARE(sqlite(mainDb(),
                        "CREATE TRIGGER keep BEFORE DELETE ON QCReport WHEN OLD.qualityControlLotNumber = '4' "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END"),
                 QStringList());
        qx::QxSqlQuery query("WHERE visible = :bVisible OR visible is null ORDER BY qualityControlDetectTime");
        query.bind(":bVisible", true);
        const qint64 mark = logMark();
        deleteOlderResult<QCReport>(100, query);
        // The four older rows went; the trim ended at the failure and the rest stayed.
        QCOMPARE(sqlite(mainDb(), "SELECT count(*), min(CAST(qualityControlLotNumber AS INTEGER)) FROM QCReport"),
                 QStringList{"101|4"});
        const QStringList log = sqlLogSince(mark);
        // A single error line shows that the trim neither retried nor went on to lot 5.
        QCOMPARE(log.filter("daoError:").size(), 1);
        QVERIFY(log.filter("daoError:").first().contains("kept"));
    }

    // --- wipe ---------------------------------------------------------------------------

    void wipeEmptiesEveryTableOfARecordClass()
    {
        sqlInit("MV410.db");
        // Version and ReferenceRangeTable were already filled by sqlInit(), so together with these
        // rows each of the nine tables has something to delete. Odd belongs to no record class and
        // must survive the wipe.
        sqlite(mainDb(), "INSERT INTO TestReport (pid) VALUES ('a'), ('b');"
                         "INSERT INTO QCReport (visible) VALUES (1);"
                         "INSERT INTO DoctorReport (doctorName) VALUES ('d');"
                         "INSERT INTO DeviceSelfCheckReport (selfCheckDetail) VALUES ('x');"
                         "INSERT INTO FaultInfoTable (faultCode, check_id) VALUES ('E1', 1);"
                         "INSERT INTO WirelessNetworkReport (networkName) VALUES ('wifi');"
                         "INSERT INTO QRCodeTable (cardLot) VALUES ('2401010001');"
                         "CREATE TABLE Odd (x INTEGER); INSERT INTO Odd VALUES (1);");
        const qint64 mark = logMark();
        deleteAllTable();
        for (const QString &table : nineTables())
            QCOMPARE(one(mainDb(), "SELECT count(*) FROM " + table), QString("0"));
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM Odd"), QString("1"));
        // Emptying is not the whole wipe: the two self-check tables are also dropped and then
        // exist again with their full current layout, as the column counts show.
        QCOMPARE(columns(mainDb(), "FaultInfoTable").size(), 10);
        QCOMPARE(columns(mainDb(), "DeviceSelfCheckReport").size(), 6);
        const QStringList log = sqlLogSince(mark);
        QVERIFY(inOrder(log, {"deleteAllTable", "sql:DELETE FROM TestReport;", "updateSeltCheck",
                              "sql:drop table FaultInfoTable;", "sql:drop table DeviceSelfCheckReport;"}));
        // One DELETE for each of the nine tables, including the two that are dropped afterwards.
        QCOMPARE(log.filter("sql:DELETE FROM").size(), 9);
        QVERIFY(log.filter("User").isEmpty());

        // The next start is a first start of this file: version 26 and the default ranges.
        const qint64 next = logMark();
        sqlInit("MV410.db");
        // The wipe removed the version row too, so this start takes the file as current and writes
        // 26 without any migration step, the same path as in
        // tablesWithoutVersionRowAreTakenAsCurrent().
        QCOMPARE(sqlite(mainDb(), "SELECT version FROM Version"), QStringList{"26"});
        QCOMPARE(one(mainDb(), "SELECT count(*) FROM ReferenceRangeTable"), QString("16"));
        QVERIFY(!sqlLogSince(next).join('\n').contains("update db to"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
MV410_TEST_GUILESS_MAIN(TestDbBootstrap)
#include "tst_dbbootstrap.moc"
