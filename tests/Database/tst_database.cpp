/*
 * Exercises the record classes and the qx data access layer on a real SQLite file, reading results
 * back through the layer itself and often also through the sqlite3 tool. One database file serves
 * the whole run: initTestCase points the shared settings at it and creates the tables, and the
 * cases follow in the order they are declared. Cases that expect fixed keys or counts empty their
 * tables first, which also restarts the key counter. Cases that add triggers, replace a table or
 * change the connection settings undo that at their end, because later cases work on the same
 * file.
 */
#include "Database/DbRecords.h"
#include "Database/DbTable.h"
#include "Database/ReferenceRange.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// The record tables, table creation, seeding and the ORM calls against a real database
// file in the sandbox. The sqlite3 command-line tool is the independent view of the file.
class TestDatabase : public QObject
{
    Q_OBJECT

private:
    // Used both for the layer's settings and for the command-line tool, so both look at the same
    // file.
    QString dbPath() const { return Platform::appDir() + "/Database/MV410.db"; }

    // Runs the sqlite3 tool (a test tool, not a device program) on `path`.
    static QStringList sqlite(const QString &path, const QString &statement)
    {
        // Gives one string per output row with the columns joined by '|' and NULL printed as
        // nothing, so a row with testResult "E011" and a false flag reads "E011|0".
        QProcess p;
        p.start("sqlite3", {path, statement});
        // A start failure, a run of more than 10 s or an error exit returns a marker instead of an
        // empty list, so a broken call cannot pass for a query without rows.
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            qWarning() << "sqlite3 failed:" << statement << p.readAllStandardError();
            return {"<sqlite3 failed>"};
        }
        // Blank lines are dropped, so a single-column row holding NULL or an empty string would
        // vanish from the list.
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList sqlite(const QString &statement) const { return sqlite(dbPath(), statement); }

    // Runs raw SQL on the connection the layer uses for this thread. A BEGIN or COMMIT sent
    // through here therefore encloses the qx::dao calls made in between. The result is returned,
    // not checked here, so callers wrap it in QVERIFY where it matters.
    static bool exec(const QString &statement)
    {
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        const bool ok = q.exec(statement);
        if (!ok)
            qWarning() << statement << q.lastError().text();
        return ok;
    }

    // May be called again on a filled database, since existing tables are left as they are. The
    // reference range table has no createTable line because initReferenceRange creates it as well
    // as filling it.
    static void createAllTables()
    {
        createTable<Version>("Version");
        createTable<TestReport>("TestReport");
        createTable<QCReport>("QCReport");
        createTable<DoctorReport>("DoctorReport");
        createTable<DeviceSelfCheckReport>("DeviceSelfCheckReport");
        createTable<WirelessNetworkReport>("WirelessNetworkReport");
        initReferenceRange();
        createTable<FaultInfoTable>("FaultInfoTable");
        createTable<QRCodeTable>("QRCodeTable");
    }

    // SQLite keeps the highest key of an AUTOINCREMENT table in sqlite_sequence even after all
    // rows are deleted. Without the second statement the next insert would continue from there,
    // and cases that expect id 1 would fail. The name is pasted into the SQL, so pass only literal
    // table names.
    static void emptyTable(const QString &table)
    {
        QVERIFY(exec("DELETE FROM " + table));
        exec("DELETE FROM sqlite_sequence WHERE name = '" + table + "'");
    }

    // Smallest useful report for the ordering tests: pid serves as a label to recognise the row
    // by, and an invalid `end` stands for a report without an end time.
    static QSharedPointer<TestReport> report(const QString &pid, const QDateTime &end)
    {
        auto r = QSharedPointer<TestReport>::create();
        r->pid = pid;
        r->testEndDT = end;
        r->visible = true;
        return r;
    }

    // Keeps the order of the list, so one comparison checks both which rows were found and how
    // they were sorted.
    static QStringList pids(const QList<QSharedPointer<TestReport>> &list)
    {
        QStringList out;
        for (const auto &r : list)
            out << r->pid;
        return out;
    }

private slots:
    void initTestCase()
    {
        // SQLite creates a missing database file but not a missing folder, so the folder has to
        // come first.
        QDir().mkpath(Platform::appDir() + "/Database");
        qx::QxSqlDatabase::getSingleton()->setDriverName("QSQLITE");
        // Driver and file name must be set before the first database access, which happens in
        // createAllTables.
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(dbPath());
        qx::QxSqlDatabase::getSingleton()->setVerifyOffsetRelation(true);
        // Checked before anything is written, because the cases below delete rows and drop tables
        // in whatever file the settings name.
        QVERIFY(dbPath().startsWith(TestSandbox::current()->root()));
        createAllTables();
    }

    // --- tables -------------------------------------------------------------------------

    void tablesAreExactlyTheNine()
    {
        // The .tables command prints several names per line, padded into columns, so the lines are
        // joined and split again at blanks. It leaves out SQLite's internal tables such as
        // sqlite_sequence.
        QStringList tables = sqlite(".tables").join(' ').split(' ', Qt::SkipEmptyParts);
        tables.sort();
        QCOMPARE(tables,
                 (QStringList{"DeviceSelfCheckReport", "DoctorReport", "FaultInfoTable", "QCReport", "QRCodeTable",
                              "ReferenceRangeTable", "TestReport", "Version", "WirelessNetworkReport"}));
    }

    // The names must match the file letter for letter, including spellings such as
    // "lowwerReference", "produdctionDate" and "effectivenDate". Changing one here without the
    // record class, or the other way round, makes the row fail.
    void columnsInOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("TestReport") << "TestReport"
                                    << QStringList{"id",
                                                   "pid",
                                                   "animalType",
                                                   "sampleType",
                                                   "testStartDT",
                                                   "testEndDT",
                                                   "Lot",
                                                   "cardCode",
                                                   "itemName",
                                                   "itemShortName",
                                                   "userName",
                                                   "visible",
                                                   "animalName",
                                                   "animalSexual",
                                                   "animalAge",
                                                   "ownerName",
                                                   "productionDate",
                                                   "effectiveDate",
                                                   "QRCodeInformation",
                                                   "detectCardType",
                                                   "subItemName",
                                                   "testResult",
                                                   "referenceRange",
                                                   "sliderValue",
                                                   "isSendOrbis",
                                                   "isSendCloud",
                                                   "isSendLis",
                                                   "isValid",
                                                   "isError",
                                                   "isExpired",
                                                   "daysOfExpired",
                                                   "isImport"};
        QTest::newRow("QCReport") << "QCReport"
                                  << QStringList{"id",
                                                 "qualityControlDetectProject",
                                                 "qualityControlDetectProjectShortName",
                                                 "qualityControlLotNumber",
                                                 "qualityControlCode",
                                                 "qualityControlCardLotNumber",
                                                 "qualityControlCardCode",
                                                 "qualityControlDetectTime",
                                                 "subItemName",
                                                 "detectResult",
                                                 "referenceRange",
                                                 "QCResult",
                                                 "qualityControlDetectExperimentResult",
                                                 "visible"};
        QTest::newRow("DeviceSelfCheckReport")
            << "DeviceSelfCheckReport" << QStringList{"check_id",        "checkType",       "selfCheckTime",
                                                      "selfCheckResult", "selfCheckDetail", "isSendCloud"};
        // check_id at the end is the link to the self-check report. It is stored as an ordinary
        // column, so it belongs in this list.
        QTest::newRow("FaultInfoTable") << "FaultInfoTable"
                                        << QStringList{"fault_id",    "checkType", "faultCode",      "faultDesc",
                                                       "faultLevel",  "occurTime", "resolutionTime", "isSolve",
                                                       "isSendCloud", "check_id"};
        QTest::newRow("QRCodeTable") << "QRCodeTable"
                                     << QStringList{"id",     "cardLot", "produdctionDate", "effectivenDate",
                                                    "qrCode", "uVersion"};
        QTest::newRow("ReferenceRangeTable")
            << "ReferenceRangeTable" << QStringList{"id",          "mainItemName",    "subItemName",
                                                    "animalType",  "lowwerReference", "upperReference",
                                                    "lowwerLimit", "upperLimit",      "decPrecision",
                                                    "uint"};
        QTest::newRow("WirelessNetworkReport")
            << "WirelessNetworkReport" << QStringList{"id", "networkName", "password", "connectTime"};
        QTest::newRow("Version") << "Version" << QStringList{"id", "version", "mTime"};
        QTest::newRow("DoctorReport") << "DoctorReport"
                                      << QStringList{"id", "doctorName", "doctorType", "isDefaultUser"};
    }
    void columnsInOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        // cid is the position of a column in the table, so ordering by it makes the comparison
        // sensitive to order as well as to names.
        QCOMPARE(sqlite(QString("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table)), columns);
        // The registry agrees with the file, so a column check over the registry sees the same.
        qx::IxClass *cls = qx::QxClassX::getClass(table);
        QVERIFY(cls);
        QStringList registered;
        // Collected in registry order, so a member registered in another place is caught just like
        // a missing one.
        for (qx::IxDataMember *m : cls->dataMembers()) {
            registered << m->name();
            QVERIFY2(!m->sqlType().isEmpty(), qPrintable(m->name()));
        }
        QCOMPARE(registered, columns);
    }

    void registryKnowsUserWithoutTable()
    {
        // Registering a class does not create its table. User is therefore in the registry, which
        // makes ten names, while the file holds nine tables.
        registerDbClasses();
        QStringList names;
        for (qx::IxClass *c : qx::QxClassX::getAllClasses())
            names << c->name();
        names.sort();
        QCOMPARE(names,
                 (QStringList{"DeviceSelfCheckReport", "DoctorReport", "FaultInfoTable", "QCReport", "QRCodeTable",
                              "ReferenceRangeTable", "TestReport", "User", "Version", "WirelessNetworkReport"}));
        qx::IxClass *user = qx::QxClassX::getClass("User");
        QStringList userColumns;
        for (qx::IxDataMember *m : user->dataMembers())
            userColumns << m->name();
        QCOMPARE(userColumns, (QStringList{"id", "name", "password", "power"}));
        // Asks the database itself, since the registry alone cannot tell whether a table was made.
        QVERIFY(!qx::QxSqlDatabase::getDatabase().tables().contains("User"));

        // The one-to-many relation of a report has no column; the fault's link is one.
        qx::IxClass *report = qx::QxClassX::getClass("DeviceSelfCheckReport");
        QCOMPARE(report->relations().size(), 1);
        QCOMPARE(report->relations().first()->name(), QString("fault_id"));
        QCOMPARE(report->relations().first()->foreignKey(), QString("check_id"));
        // fault_id is reachable only as a relation of the report. Were it a data member too, the
        // column comparison for DeviceSelfCheckReport would expect a column of that name.
        QVERIFY(report->dataMember("fault_id") == nullptr);
        QVERIFY(qx::QxClassX::getClass("FaultInfoTable")->dataMember("check_id")->isRelation());
    }

    void createTableLeavesExistingTableAlone()
    {
        // A table that belongs to no record class must not disturb a second creation run.
        QVERIFY(exec("CREATE TABLE \"Odd\" (x INTEGER)"));
        // An existing table of the same name keeps its definition and rows.
        createAllTables();
        // 32 is the number of TestReport columns listed in columnsInOrder_data. The 16 reference
        // rows are four items for each of four animal kinds; a repeated seeding would show 32
        // there.
        QCOMPARE(sqlite("SELECT count(*) FROM pragma_table_info('TestReport')"), QStringList{"32"});
        QCOMPARE(sqlite("SELECT count(*) FROM ReferenceRangeTable"), QStringList{"16"});
        QVERIFY(exec("DROP TABLE \"Odd\""));
    }

    // --- data access --------------------------------------------------------------------

    void crudRoundTrip()
    {
        emptyTable("TestReport");
        TestReport a, b;
        // insert takes the record by reference and writes the new key back into it, which is why a
        // and b carry 1 and 2 afterwards.
        QCOMPARE(qx::dao::insert(a).type(), QSqlError::NoError);
        QCOMPARE(qx::dao::insert(b).type(), QSqlError::NoError);
        QCOMPARE(a.id, 1);
        QCOMPARE(b.id, 2);

        // Filled with values that differ from the stored row, to prove that a fetch overwrites
        // members even where the column is NULL or false instead of leaving the old content.
        TestReport back;
        back.id = 2;
        back.visible = true;
        back.pid = "stale";
        QCOMPARE(qx::dao::fetch_by_id(back).type(), QSqlError::NoError);
        QCOMPARE(back.id, 2);
        QVERIFY(back.pid.isEmpty());
        QVERIFY(back.testStartDT.isNull());
        QVERIFY(back.testEndDT.isNull());
        QVERIFY(back.productionDate.isNull());
        QVERIFY(back.effectiveDate.isNull());
        QCOMPARE(back.visible, false);
        QCOMPARE(back.isValid, false);
        QCOMPARE(back.isImport, false);
        QCOMPARE(back.daysOfExpired, 0);
        // Null in the file, so "is null" finds it.
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport WHERE testEndDT IS NULL"), QStringList{"2"});

        // Every column, with values that differ from the defaults.
        auto full = QSharedPointer<TestReport>::create();
        full->pid = "S-0001";
        full->animalType = "Dog";
        full->sampleType = QString::fromUtf8("抗凝全血");
        // A leap day, an end on the far side of midnight and odd milliseconds: the comparison
        // after the fetch fails if the stored format drops any of these parts.
        full->testStartDT = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
        full->testEndDT = QDateTime(QDate(2024, 3, 1), QTime(0, 4, 1, 7));
        full->Lot = "2401010001";
        // Both kinds of quote and a semicolon would break the statement if values were pasted into
        // the SQL instead of bound.
        full->cardCode = "code;with'quote\"s";
        full->itemName = "aPTT/PT/FIB/TT";
        full->itemShortName = "Panel 4";
        full->userName = "Admin";
        full->visible = true;
        full->animalName = "Rex";
        full->animalSexual = "M";
        full->animalAge = "3 Y";
        full->ownerName = "O'Brien";
        full->productionDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        full->effectiveDate = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
        full->QRCodeInformation = "plat#sample";
        full->detectCardType = "APTT-PT-Fib-TT1";
        full->subItemName = "aPTT;PT;FIB;TT";
        full->testResult = "30.1s;NoCoag;2.05g/L;>50.0s";
        full->referenceRange = "21.0~59.0;15.0~34.0;1.00~3.20;12.0~33.0";
        full->sliderValue = "40.00;-1.00;48.48;100.00";
        full->isSendOrbis = true;
        full->isSendCloud = true;
        full->isSendLis = true;
        full->isValid = true;
        full->isError = true;
        full->isExpired = true;
        full->daysOfExpired = -7;
        full->isImport = true;
        // The record has no key yet, so save inserts it. With a and b already stored it receives
        // id 3.
        QCOMPARE(qx::dao::save(full).type(), QSqlError::NoError);
        QCOMPARE(full->id, 3);

        // A fresh record with nothing but the key set, so each equal member below must have come
        // from the file.
        auto got = QSharedPointer<TestReport>::create();
        got->id = 3;
        QCOMPARE(qx::dao::fetch_by_id(got).type(), QSqlError::NoError);
        QCOMPARE(got->pid, full->pid);
        QCOMPARE(got->animalType, full->animalType);
        QCOMPARE(got->sampleType, full->sampleType);
        QCOMPARE(got->testStartDT, full->testStartDT);
        QCOMPARE(got->testEndDT, full->testEndDT);
        QCOMPARE(got->Lot, full->Lot);
        QCOMPARE(got->cardCode, full->cardCode);
        QCOMPARE(got->itemName, full->itemName);
        QCOMPARE(got->itemShortName, full->itemShortName);
        QCOMPARE(got->userName, full->userName);
        QCOMPARE(got->visible, true);
        QCOMPARE(got->animalName, full->animalName);
        QCOMPARE(got->animalSexual, full->animalSexual);
        QCOMPARE(got->animalAge, full->animalAge);
        QCOMPARE(got->ownerName, full->ownerName);
        QCOMPARE(got->productionDate, full->productionDate);
        QCOMPARE(got->effectiveDate, full->effectiveDate);
        QCOMPARE(got->QRCodeInformation, full->QRCodeInformation);
        QCOMPARE(got->detectCardType, full->detectCardType);
        QCOMPARE(got->subItemName, full->subItemName);
        QCOMPARE(got->testResult, full->testResult);
        QCOMPARE(got->referenceRange, full->referenceRange);
        QCOMPARE(got->sliderValue, full->sliderValue);
        QCOMPARE(got->isSendOrbis, true);
        QCOMPARE(got->isSendCloud, true);
        QCOMPARE(got->isSendLis, true);
        QCOMPARE(got->isValid, true);
        QCOMPARE(got->isError, true);
        QCOMPARE(got->isExpired, true);
        QCOMPARE(got->daysOfExpired, -7);
        QCOMPARE(got->isImport, true);

        // save with a key updates that row in place.
        got->isSendLis = false;
        got->testResult = "E011";
        QCOMPARE(qx::dao::save(got).type(), QSqlError::NoError);
        QCOMPARE(got->id, 3);
        // Still a, b and full: a save that inserted instead of updating would give 4.
        QCOMPARE(qx::dao::count<TestReport>(), 3L);
        QCOMPARE(sqlite("SELECT testResult, isSendLis FROM TestReport WHERE id = 3"), QStringList{"E011|0"});

        // Delete by key, then the key is gone: fetch reports it and leaves the record alone.
        TestReport gone;
        gone.id = 1;
        QCOMPARE(qx::dao::delete_by_id(gone).type(), QSqlError::NoError);
        // Set after the delete, so the check below shows that a fetch that finds no row does not
        // clear the record it was given.
        gone.pid = "kept";
        QVERIFY(qx::dao::fetch_by_id(gone).type() != QSqlError::NoError);
        QCOMPARE(gone.pid, QString("kept"));
        // An UPDATE that matches no row is no error to SQLite itself, but the layer has to report
        // it; the counts that follow show that it did not insert the row either.
        QVERIFY(qx::dao::update(gone).type() != QSqlError::NoError);
        QCOMPARE(qx::dao::count<TestReport>(), 2L);
        QCOMPARE(sqlite("SELECT id FROM TestReport ORDER BY id"), (QStringList{"2", "3"}));
    }

    // An update of named columns writes only those: two writers that each own a column of the
    // same row (the LIS and hub links) keep each other's change.
    void updateOfNamedColumnsKeepsTheOthers()
    {
        emptyTable("TestReport");
        TestReport row;
        row.pid = "S1";
        row.isSendLis = false;
        row.isSendOrbis = false;
        QCOMPARE(qx::dao::insert(row).type(), QSqlError::NoError);
        // Plays the part of the second writer by changing the row behind the back of the record in
        // memory.
        QVERIFY(exec(QString("UPDATE TestReport SET isSendOrbis = 1, pid = 'hub' WHERE id = %1").arg(row.id)));

        TestReport mark; // a stale copy: every other member differs from the row
        mark.id = row.id;
        mark.isSendLis = true;
        mark.isSendOrbis = false;
        // Writes isSendLis alone. Had the whole record been written, the empty pid and the false
        // isSendOrbis of `mark` would have replaced "hub" and 1.
        QCOMPARE(qx::dao::update(mark, nullptr, {"isSendLis"}).type(), QSqlError::NoError);
        QCOMPARE(sqlite(QString("SELECT pid, isSendLis, isSendOrbis FROM TestReport WHERE id = %1").arg(row.id)),
                 QStringList{"hub|1|1"});

        // A row that is gone, a column that does not exist, no column but the key: errors, nothing written.
        mark.id = row.id + 100;
        QVERIFY(qx::dao::update(mark, nullptr, {"isSendLis"}).type() != QSqlError::NoError);
        mark.id = row.id;
        // Flipped to false so that a write slipping through either of the next two calls would
        // show up as 0 in the final check.
        mark.isSendLis = false;
        // Column names cannot be bound like values, so a name that is not a column of the record
        // must be refused and not passed on into the statement.
        QVERIFY(qx::dao::update(mark, nullptr, {"isSendLis; DROP TABLE TestReport"}).type() != QSqlError::NoError);
        QVERIFY(qx::dao::update(mark, nullptr, {"id"}).type() != QSqlError::NoError);
        QCOMPARE(sqlite(QString("SELECT isSendLis FROM TestReport WHERE id = %1").arg(row.id)), QStringList{"1"});
    }

    void countTestsBooleansAgainstTrueAndNull()
    {
        emptyTable("TestReport");
        // Makes three rows: visible true, false and NULL. A bool member cannot hold NULL, so the
        // third is inserted as false and then changed by SQL.
        for (int visible : {1, 0, -1}) {
            TestReport r;
            r.visible = visible == 1;
            QCOMPARE(qx::dao::insert(r).type(), QSqlError::NoError);
            if (visible == -1)
                QVERIFY(exec(QString("UPDATE TestReport SET visible = NULL WHERE id = %1").arg(r.id)));
        }
        qx::QxSqlQuery query("WHERE visible = :bVisible OR visible is null");
        query.bind(":bVisible", true);
        // The true row and the NULL row match, the false one does not; without the "is null" part
        // only one is left, as the next query shows.
        QCOMPARE(qx::dao::count<TestReport>(query), 2L);
        qx::QxSqlQuery onlyTrue("WHERE visible = :bVisible");
        onlyTrue.bind(":bVisible", true);
        QCOMPARE(qx::dao::count<TestReport>(onlyTrue), 1L);
        // Starts at -1 so that the result must have been written by the call. This overload
        // returns the error and hands the number out through n.
        long n = -1;
        QCOMPARE(qx::dao::count<TestReport>(n, query).type(), QSqlError::NoError);
        QCOMPARE(n, 2L);

        // A null column reads as false.
        QList<QSharedPointer<TestReport>> list;
        QCOMPARE(qx::dao::fetch_by_query(qx::QxSqlQuery("WHERE visible is null"), list).type(), QSqlError::NoError);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first()->visible, false);

        // A failing count yields 0 and its error.
        qx::QxSqlQuery bad("WHERE nosuchcolumn = 1");
        QCOMPARE(qx::dao::count<TestReport>(bad), 0L);
        QVERIFY(qx::dao::count<TestReport>(n, bad).type() != QSqlError::NoError);
        // n still held 2 from the successful count, so 0 shows that a failing count resets it and
        // does not leave an old number behind.
        QCOMPARE(n, 0L);
    }

    // Pasted into the statement, the first value would match every row and the second would empty
    // the table. The third looks like the placeholder itself and would go wrong if the replaced
    // text were scanned again.
    void boundValuesNeverBecomeSql_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << "x' OR '1'='1";
        QTest::newRow("statement") << "x'; DELETE FROM TestReport; --";
        QTest::newRow("placeholder") << ":pid";
    }
    void boundValuesNeverBecomeSql()
    {
        QFETCH(QString, value);
        emptyTable("TestReport");
        TestReport a, b;
        a.pid = "A1";
        b.pid = "B2";
        QCOMPARE(qx::dao::insert(a).type(), QSqlError::NoError);
        QCOMPARE(qx::dao::insert(b).type(), QSqlError::NoError);

        qx::QxSqlQuery query("WHERE pid = :pid");
        query.bind(":pid", value);
        QList<QSharedPointer<TestReport>> list;
        QCOMPARE(qx::dao::fetch_by_query(query, list).type(), QSqlError::NoError);
        // No stored pid equals the odd text, so a single hit would mean that it had acted as SQL.
        QCOMPARE(list.size(), 0);
        QCOMPARE(qx::dao::count<TestReport>(query), 0L);
        QCOMPARE(sqlite("SELECT pid FROM TestReport ORDER BY id"), (QStringList{"A1", "B2"}));

        // The text itself is stored and found as it is.
        TestReport c;
        c.pid = value;
        QCOMPARE(qx::dao::insert(c).type(), QSqlError::NoError);
        // The same query object is run for the third time, so running it must not use up its bound
        // value.
        QCOMPARE(qx::dao::fetch_by_query(query, list).type(), QSqlError::NoError);
        QCOMPARE(pids(list), QStringList{value});
    }

    void callShapesOfTheCallers()
    {
        // The shapes other modules call, on QC reports.
        emptyTable("QCReport");
        using namespace qx::dao::detail;
        // The detail templates are called by name with explicit arguments here, so a change to
        // their parameters stops this test from compiling.
        QCReport qc;
        qc.visible = true;
        qc.qualityControlDetectTime = QDateTime::currentDateTime();
        QCOMPARE(QxDao_Insert_Generic<QCReport>::insert(qc, nullptr).type(), QSqlError::NoError);
        QCOMPARE(qc.id, 1);
        // This constructor takes a list of values as well. It is empty because the value is bound
        // by name in the next line.
        qx::QxSqlQuery visible("WHERE visible = :bVisible OR visible is null", QList<QVariant>());
        visible.bind(":bVisible", true);
        QCOMPARE(QxDao_Count<QCReport>::count(visible, nullptr), 1L);
        QList<QSharedPointer<QCReport>> list;
        QCOMPARE(QxDao_FetchAll_Container<QList<QSharedPointer<QCReport>>>::fetchAll(visible, list, nullptr, {}).type(),
                 QSqlError::NoError);
        QCOMPARE(list.size(), 1);
        // Standard containers and pointers must work as targets just like the Qt ones used above.
        std::vector<std::shared_ptr<QCReport>> all;
        QCOMPARE(QxDao_ExecuteQuery_Container<std::vector<std::shared_ptr<QCReport>>>::executeQuery(
                     qx::QxSqlQuery("SELECT id, visible FROM QCReport"), all, nullptr)
                     .type(),
                 QSqlError::NoError);
        QCOMPARE(int(all.size()), 1);
        QCOMPARE(all.front()->visible, true);
        QCReport byId;
        byId.id = 1;
        QCOMPARE(QxDao_FetchById_Generic<QCReport>::fetchById(byId, nullptr, {}).type(), QSqlError::NoError);
        // The fetched time has to equal the one taken from the clock, milliseconds included.
        QCOMPARE(byId.qualityControlDetectTime, qc.qualityControlDetectTime);

        // A const shared pointer and a raw pointer are records too.
        const QSharedPointer<QCReport> &first = list.at(0);
        first->QCResult = "1;0";
        QCOMPARE(qx::dao::save(first).type(), QSqlError::NoError);
        QCReport *raw = &byId;
        QCOMPARE(qx::dao::fetch_by_id(raw).type(), QSqlError::NoError);
        QCOMPARE(raw->QCResult, QString("1;0"));
        QCOMPARE(QxDao_DeleteById_Generic<QCReport>::deleteById(byId, nullptr, false).type(), QSqlError::NoError);
        QCOMPARE(qx::dao::count<QCReport>(), 0L);
    }

    void likePatternMatchesOperatorTextLiterally()
    {
        emptyTable("TestReport");
        // The pids come in pairs, one with a special character and a decoy that would match if the
        // character acted as a wildcard or got lost: "50%" and "500", "A_1" and "AB1", "x\y" and
        // "xy".
        for (const QString &pid : QStringList{"50%", "500", "A_1", "AB1", "x\\y", "xy"}) {
            TestReport r;
            r.pid = pid;
            QCOMPARE(qx::dao::insert(r).type(), QSqlError::NoError);
        }
        QList<QSharedPointer<TestReport>> list;
        // Each text must find exactly one row. Unescaped, "0%" would also find "500", and "_"
        // would match all six pids, because in LIKE it stands for any one character.
        for (const QString &typed : QStringList{"0%", "_", "\\"}) {
            qx::QxSqlQuery query("WHERE pid LIKE :pid " QX_LIKE_ESCAPE " ORDER BY id");
            query.bind(":pid", qx::likeContains(typed));
            QCOMPARE(qx::dao::fetch_by_query(query, list).type(), QSqlError::NoError);
            QCOMPARE(list.size(), 1);
            QVERIFY2(list.first()->pid.contains(typed), qPrintable(list.first()->pid));
        }
        // Empty input becomes a pattern that matches every row, so an empty search field does not
        // filter anything.
        qx::QxSqlQuery any("WHERE pid LIKE :pid " QX_LIKE_ESCAPE);
        any.bind(":pid", qx::likeContains(""));
        QCOMPARE(qx::dao::count<TestReport>(any), 6L);
    }

    void dateTimesCompareInTimeOrder()
    {
        emptyTable("TestReport");
        // One millisecond before ten o'clock, so that adding 1 ms changes the number of digits in
        // an unpadded hour.
        const QDateTime base(QDate(2023, 12, 31), QTime(9, 59, 59, 999));
        // Inserted out of order; a text order of naive formats would put 10:00 before 9:59.
        const QList<QDateTime> times{base.addMSecs(1), base, base.addDays(1), base.addSecs(-3600), QDateTime()};
        for (int i = 0; i < times.size(); ++i)
            QCOMPARE(qx::dao::insert(report(QString::number(i), times.at(i))).type(), QSqlError::NoError);

        QList<QSharedPointer<TestReport>> list;
        QCOMPARE(
            qx::dao::fetch_by_query(qx::QxSqlQuery("WHERE testEndDT IS NOT NULL ORDER BY testEndDT DESC"), list).type(),
            QSqlError::NoError);
        QCOMPARE(pids(list), (QStringList{"2", "0", "1", "3"}));

        // A full statement with bound date-times, mapped by column name; paging by LIMIT/OFFSET.
        qx::QxSqlQuery range("select * from TestReport WHERE testEndDT >= :startDt And testEndDT <= :endDt "
                             "Order By testEndDT");
        range.bind(":startDt", QDateTime(base.date(), QTime(0, 0)));
        range.bind(":endDt", QDateTime(base.date(), QTime(23, 59, 59)));
        QCOMPARE(qx::dao::execute_query(range, list).type(), QSqlError::NoError);
        QCOMPARE(pids(list), (QStringList{"3", "1", "0"}));
        QCOMPARE(list.at(2)->testEndDT, base.addMSecs(1));
        QCOMPARE(list.at(2)->visible, true);

        // SQLite sorts NULL below every value, so the descending order is 2, 0, 1, 3, 4. Skipping
        // two and taking two gives 1 and 3.
        qx::QxSqlQuery page("WHERE visible = :bVisible ORDER BY testEndDT DESC LIMIT 2 OFFSET 2");
        page.bind(":bVisible", true);
        QCOMPARE(qx::dao::fetch_by_query(page, list).type(), QSqlError::NoError);
        QCOMPARE(pids(list), (QStringList{"1", "3"}));

        // An invalid date-time binds as NULL.
        qx::QxSqlQuery nullDt("WHERE :t IS NULL");
        nullDt.bind(":t", QDateTime());
        // The condition does not depend on the row, so either all five rows count or none do.
        QCOMPARE(qx::dao::count<TestReport>(nullDt), 5L);
    }

    void faultsLinkToTheirReport()
    {
        emptyTable("DeviceSelfCheckReport");
        emptyTable("FaultInfoTable");
        auto rep = std::make_shared<DeviceSelfCheckReport>();
        rep->checkType = DeviceSelfCheckReport::BootSelfCheck;
        rep->selfCheckTime = QDateTime::currentDateTime();
        rep->selfCheckDetail = "E001.6:warm;E001.2:pump;";
        // The report goes in first because its key is what the faults store in their check_id
        // column.
        QCOMPARE(qx::dao::insert(rep).type(), QSqlError::NoError);
        QCOMPARE(rep->check_id, 1);

        QList<std::shared_ptr<FaultInfoTable>> faults;
        for (const QString &code : QStringList{"E001.6", "E001.2"}) {
            auto f = std::make_shared<FaultInfoTable>();
            f->checkType = rep->checkType;
            f->faultCode = code;
            f->faultLevel = code == "E001.6" ? FaultInfoTable::Warning : FaultInfoTable::Stop;
            f->occurTime = f->resolutionTime = rep->selfCheckTime;
            // The link is set as a pointer to the report, and the insert turns it into the
            // report's key.
            f->check_id = rep;
            faults << f;
        }
        QCOMPARE(qx::dao::insert(faults).type(), QSqlError::NoError);
        QCOMPARE(faults.at(0)->fault_id, 1);
        QCOMPARE(faults.at(1)->fault_id, 2);
        // Read the first row as fault 1, check type 1, level 1 (Warning), report 1. The second
        // fault differs in its key and in level 0 (Stop). These numbers are what existing files
        // hold, so the enum values must not be renumbered.
        QCOMPARE(sqlite("SELECT fault_id, checkType, faultLevel, check_id FROM FaultInfoTable ORDER BY fault_id"),
                 (QStringList{"1|1|1|1", "2|1|0|1"}));

        // isSolve was not set on the new faults, so this also relies on it being false by default
        // and stored as such.
        qx::QxSqlQuery open("WHERE FaultInfoTable.faultCode = :faultCode AND FaultInfoTable.isSolve = :isSolve");
        open.bind(":faultCode", "E001.2");
        open.bind(":isSolve", false);
        QList<std::shared_ptr<FaultInfoTable>> found;
        QCOMPARE(qx::dao::fetch_by_query(open, found).type(), QSqlError::NoError);
        QCOMPARE(found.size(), 1);
        // The fetch creates a report object behind the link. Only its key is checked here, so do
        // not take the other members as loaded.
        QVERIFY(found.first()->check_id);
        QCOMPARE(found.first()->check_id->check_id, rep->check_id);
        QCOMPARE(found.first()->checkType, DeviceSelfCheckReport::BootSelfCheck);
        QCOMPARE(found.first()->occurTime, rep->selfCheckTime);

        // Solving and saving the fetched list updates in place; deleting the report leaves its faults.
        found.first()->isSolve = true;
        QCOMPARE(qx::dao::save(found).type(), QSqlError::NoError);
        // The same query that found the fault now finds nothing, which shows that the changed
        // isSolve reached the existing row.
        QCOMPARE(qx::dao::count<FaultInfoTable>(open), 0L);
        QCOMPARE(qx::dao::delete_by_id(rep).type(), QSqlError::NoError);
        // There is no cascade: both faults keep the key 1 although that report is gone, so a link
        // in the file may point to a report that no longer exists.
        QCOMPARE(sqlite("SELECT check_id FROM FaultInfoTable"), (QStringList{"1", "1"}));

        // A fault without a report stores NULL and reads back without one.
        auto lone = std::make_shared<FaultInfoTable>();
        QCOMPARE(qx::dao::insert(lone).type(), QSqlError::NoError);
        std::shared_ptr<FaultInfoTable> back = std::make_shared<FaultInfoTable>();
        back->fault_id = lone->fault_id;
        QCOMPARE(qx::dao::fetch_by_id(back).type(), QSqlError::NoError);
        QVERIFY(!back->check_id);

        // Table-qualified conditions of a report query; a column subset leaves the others default.
        QList<QSharedPointer<DeviceSelfCheckReport>> reports;
        // rep is stored again after its deletion. The check below compares with rep->check_id and
        // not with a literal, so it holds whichever key the insert left in the record.
        QCOMPARE(qx::dao::insert(rep).type(), QSqlError::NoError);
        qx::QxSqlQuery kind("WHERE DeviceSelfCheckReport.checkType = :checkType ORDER BY check_id");
        kind.bind(":checkType", 1);
        // Only checkType is requested, yet the key arrives too. selfCheckDetail has text in the
        // file and must stay empty in the result, because it was not asked for.
        QCOMPARE(qx::dao::fetch_by_query(kind, reports, nullptr, QStringList{"checkType"}).type(), QSqlError::NoError);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first()->check_id, rep->check_id);
        QVERIFY(reports.first()->selfCheckDetail.isEmpty());
        // An unknown name in the column list must be an error and not be skipped in silence.
        QVERIFY(qx::dao::fetch_by_query(kind, reports, nullptr, QStringList{"nosuch"}).type() != QSqlError::NoError);
    }

    void listWriteIsAllOrNothing()
    {
        emptyTable("QRCodeTable");
        // The trigger lets two rows through and refuses the third, so the failure comes when part
        // of the list has already been written.
        QVERIFY(exec("CREATE TRIGGER refuse BEFORE INSERT ON QRCodeTable WHEN NEW.cardLot = 'BAD' "
                     "BEGIN SELECT RAISE(ABORT, 'refused lot'); END"));
        QVector<QRCodeTable> rows(3);
        rows[0].cardLot = "2401010001";
        rows[0].produdctionDate = QDate(2024, 1, 1);
        rows[0].effectivenDate = QDate(2025, 7, 1);
        rows[1].cardLot = "2401010002";
        rows[2].cardLot = "BAD";
        const QSqlError e = qx::dao::insert(rows);
        QVERIFY(e.type() != QSqlError::NoError);
        // The message raised inside the trigger must reach the caller, not just the fact that
        // something failed.
        QVERIFY2(e.text().contains("refused lot"), qPrintable(e.text()));
        QCOMPARE(sqlite("SELECT count(*) FROM QRCodeTable"), QStringList{"0"});
        // The first two rows had been inserted before the failure. Their keys must return to 0,
        // otherwise a later save would take the records for stored ones.
        QCOMPARE(rows[0].id, 0);
        QCOMPARE(rows[1].id, 0);

        QVERIFY(exec("DROP TRIGGER refuse"));
        // The same records now go in with keys from 1 on: the rollback also took back the key
        // counter.
        QCOMPARE(qx::dao::insert(rows).type(), QSqlError::NoError);
        QCOMPARE(sqlite("SELECT id, cardLot, produdctionDate, effectivenDate FROM QRCodeTable ORDER BY id"),
                 (QStringList{"1|2401010001|2024-01-01|2025-07-01", "2|2401010002||", "3|BAD||"}));
        QRCodeTable one;
        // The placeholder has to match the name given to bind, not the column, so ":carLot" works
        // for cardLot.
        qx::QxSqlQuery byLot("WHERE cardLot = :carLot");
        byLot.bind(":carLot", "2401010001");
        // Passing a single record instead of a list fills that record from the matching row.
        QCOMPARE(qx::dao::fetch_by_query(byLot, one).type(), QSqlError::NoError);
        QCOMPARE(one.id, 1);
        QCOMPARE(one.effectivenDate, QDate(2025, 7, 1));
        QVERIFY(one.qrCode.isEmpty());
    }

    void failedListWriteLeavesCallersTransaction()
    {
        emptyTable("QRCodeTable");
        QVERIFY(exec("CREATE TRIGGER refuse BEFORE INSERT ON QRCodeTable WHEN NEW.cardLot = 'BAD' "
                     "BEGIN SELECT RAISE(ABORT, 'refused lot'); END"));
        // Opened on the layer's own connection, so the list write below finds a transaction
        // already running and must not commit or roll it back as a whole.
        QVERIFY(exec("BEGIN IMMEDIATE"));
        QRCodeTable kept;
        kept.cardLot = "2401010001";
        QCOMPARE(qx::dao::insert(kept).type(), QSqlError::NoError);
        QVector<QRCodeTable> rows(2);
        rows[0].cardLot = "2401010002";
        rows[1].cardLot = "BAD";
        // If the failing write had ended the outer transaction, the COMMIT that follows would be
        // an error and the first insert could be lost.
        QVERIFY(qx::dao::insert(rows).type() != QSqlError::NoError);
        // The caller's transaction is still open and holds its own insert.
        QVERIFY(exec("COMMIT"));
        QVERIFY(exec("DROP TRIGGER refuse"));
        // Asks only for the row the caller inserted itself, so this case says nothing about what
        // becomes of the first row of the refused list.
        QCOMPARE(sqlite("SELECT cardLot FROM QRCodeTable WHERE cardLot = '2401010001'"), QStringList{"2401010001"});
    }

    // --- reference ranges ---------------------------------------------------------------

    void seedingFreshTable()
    {
        // The keys are part of the expected rows, so the counter has to start again at 1 as in a
        // new file.
        emptyTable("ReferenceRangeTable");
        initReferenceRange();
        // Each string holds the key, main item, sub item, animal kind, lower and upper reference,
        // lower and upper limit, decimal places and unit. The keys follow the seeding order Dog,
        // Cat, Other, Horse with four items each, so the first Horse row is 13.
        const QStringList expected{
            "1|aPTT|aPTT|Dog|21.0|59.0|7.0|120.0|1|s",    "2|PT|PT|Dog|15.0|34.0|7.0|90.0|1|s",
            "3|FIB|FIB|Dog|1.0|3.2|0.5|6.0|2|g/L",        "4|TT|TT|Dog|12.0|33.0|7.0|50.0|1|s",
            "5|aPTT|aPTT|Cat|21.0|59.0|7.0|120.0|1|s",    "6|PT|PT|Cat|15.0|34.0|7.0|90.0|1|s",
            "7|FIB|FIB|Cat|1.0|3.2|0.5|6.0|2|g/L",        "8|TT|TT|Cat|12.0|33.0|7.0|50.0|1|s",
            "9|aPTT|aPTT|Other|21.0|59.0|7.0|120.0|1|s",  "10|PT|PT|Other|15.0|34.0|7.0|90.0|1|s",
            "11|FIB|FIB|Other|1.0|3.2|0.5|6.0|2|g/L",     "12|TT|TT|Other|12.0|33.0|7.0|50.0|1|s",
            "13|aPTT|aPTT|Horse|21.3|49.4|7.0|120.0|1|s", "14|PT|PT|Horse|15.1|22.1|7.0|90.0|1|s",
            "15|FIB|FIB|Horse|2.0|4.2|0.5|6.0|2|g/L",     "16|TT|TT|Horse|14.4|19.4|7.0|50.0|1|s"};
        // Stored as the nearest float to each value: compare at one decimal.
        const QString select = "SELECT id, mainItemName, subItemName, animalType, printf('%.1f', lowwerReference), "
                               "printf('%.1f', upperReference), printf('%.1f', lowwerLimit), "
                               "printf('%.1f', upperLimit), decPrecision, uint FROM ReferenceRangeTable ORDER BY id";
        QCOMPARE(sqlite(select), expected);

        // The records carry the floats themselves.
        QList<QSharedPointer<ReferenceRangeTable>> rows;
        qx::QxSqlQuery fib("WHERE subItemName = :s AND animalType = :a");
        // bind returns the query, so calls can be chained.
        fib.bind(":s", "FIB").bind(":a", "Horse");
        QCOMPARE(qx::dao::fetch_by_query(fib, rows).type(), QSqlError::NoError);
        QCOMPARE(rows.size(), 1);
        // Compared with float literals because the members are floats: 4.2f and the double 4.2 are
        // different numbers.
        QCOMPARE(rows.first()->lowwerReference, 2.0f);
        QCOMPARE(rows.first()->upperReference, 4.2f);
        QCOMPARE(rows.first()->lowwerLimit, 0.5f);
        QCOMPARE(rows.first()->upperLimit, 6.0f);
        QCOMPARE(rows.first()->decPrecision, 2);
        QCOMPARE(rows.first()->uint, QString("g/L"));

        // A second start adds nothing; with the horse rows gone only those come back.
        initReferenceRange();
        QCOMPARE(sqlite("SELECT count(*) FROM ReferenceRangeTable"), QStringList{"16"});
        // Removes rows 13 to 16. An AUTOINCREMENT key is not used again, so the rows that come
        // back start at 17, as the next query expects.
        QVERIFY(exec("DELETE FROM ReferenceRangeTable WHERE animalType = 'Horse'"));
        initReferenceRange();
        QCOMPARE(sqlite("SELECT animalType, count(*), min(id) FROM ReferenceRangeTable GROUP BY animalType "
                        "ORDER BY min(id)"),
                 (QStringList{"Dog|4|1", "Cat|4|5", "Other|4|9", "Horse|4|17"}));

        // A kind with any row is left alone, even when items are missing or were changed.
        QVERIFY(exec("DELETE FROM ReferenceRangeTable WHERE animalType = 'Cat' AND subItemName <> 'PT'"));
        QVERIFY(exec("UPDATE ReferenceRangeTable SET upperReference = 40 WHERE animalType = 'Cat'"));
        initReferenceRange();
        QCOMPARE(sqlite("SELECT count(*), max(upperReference) FROM ReferenceRangeTable WHERE animalType = 'Cat'"),
                 QStringList{"1|40.0"});
    }

    void seedingAfterFailedLookupAddsNothing()
    {
        // A kind whose rows exist but cannot be read (reading the Dog row raises an error)
        // gets no second set; kinds whose look-up works still get theirs. The table is a
        // view over "rr" here, so that inserting still works while reading fails.
        QVERIFY(exec("DROP TABLE ReferenceRangeTable"));
        QVERIFY(exec("CREATE TABLE rr (id INTEGER PRIMARY KEY AUTOINCREMENT, mainItemName TEXT, subItemName TEXT, "
                     "animalType TEXT, lowwerReference FLOAT, upperReference FLOAT, lowwerLimit FLOAT, "
                     "upperLimit FLOAT, decPrecision INTEGER, uint TEXT)"));
        // One Dog row is enough to tell the outcomes apart: it stays 1 if seeding holds back and
        // becomes 5 if a second set is added.
        QVERIFY(exec("INSERT INTO rr (mainItemName, subItemName, animalType) VALUES ('aPTT', 'aPTT', 'Dog')"));
        // abs() of the smallest 64-bit integer has no valid result, so SQLite raises an overflow
        // error when such a row is read. The number is written as a subtraction because its digits
        // without the sign do not fit an integer. A kind without rows has nothing to read, and its
        // look-up succeeds.
        QVERIFY(exec("CREATE VIEW ReferenceRangeTable AS SELECT id, mainItemName, subItemName, animalType, "
                     "abs(-9223372036854775807 - 1) AS lowwerReference, upperReference, lowwerLimit, upperLimit, "
                     "decPrecision, uint FROM rr"));
        // A view cannot be written to directly. The INSTEAD OF trigger passes inserts on to rr,
        // which keeps writing possible while reading fails.
        QVERIFY(exec("CREATE TRIGGER rr_insert INSTEAD OF INSERT ON ReferenceRangeTable BEGIN "
                     "INSERT INTO rr (mainItemName, subItemName, animalType, lowwerReference, upperReference, "
                     "lowwerLimit, upperLimit, decPrecision, uint) VALUES (NEW.mainItemName, NEW.subItemName, "
                     "NEW.animalType, NEW.lowwerReference, NEW.upperReference, NEW.lowwerLimit, NEW.upperLimit, "
                     "NEW.decPrecision, NEW.uint); END"));
        QList<QSharedPointer<ReferenceRangeTable>> rows;
        qx::QxSqlQuery dog("WHERE animalType = :a");
        dog.bind(":a", "Dog");
        // Confirms that reading a Dog row really fails; without that the seeding check below would
        // prove nothing.
        QVERIFY(qx::dao::fetch_by_query(dog, rows).type() != QSqlError::NoError);

        initReferenceRange();
        QCOMPARE(sqlite("SELECT animalType, count(*) FROM rr GROUP BY animalType ORDER BY min(id)"),
                 (QStringList{"Dog|1", "Cat|4", "Other|4", "Horse|4"}));

        QVERIFY(exec("DROP VIEW ReferenceRangeTable"));
        QVERIFY(exec("DROP TABLE rr"));
        initReferenceRange();
        QCOMPARE(sqlite("SELECT count(*) FROM ReferenceRangeTable"), QStringList{"16"});
    }

    void renameOfOldItemNames()
    {
        emptyTable("ReferenceRangeTable");
        initReferenceRange();
        // Affects rows 1 and 5, in both name columns. The next two statements change one column
        // each, the main item of row 3 and the sub item of row 15, so each column must be renamed
        // on its own.
        QVERIFY(exec("UPDATE ReferenceRangeTable SET mainItemName = 'APTT', subItemName = 'APTT' "
                     "WHERE subItemName = 'aPTT' AND animalType IN ('Dog', 'Cat')"));
        QVERIFY(exec("UPDATE ReferenceRangeTable SET mainItemName = 'Fib' WHERE subItemName = 'FIB' "
                     "AND animalType = 'Dog'"));
        QVERIFY(exec("UPDATE ReferenceRangeTable SET subItemName = 'Fib' WHERE subItemName = 'FIB' "
                     "AND animalType = 'Horse'"));
        // Row 9 gets spellings that differ from the old names only in letter case, and it has to
        // come through unchanged.
        QVERIFY(exec("UPDATE ReferenceRangeTable SET mainItemName = 'aptt', subItemName = 'fIB' "
                     "WHERE animalType = 'Other' AND id = 9"));
        // Taken after the names were changed but before the rename, and without the two name
        // columns, so any difference later would be a side effect of the rename.
        const QStringList before = sqlite("SELECT id, animalType, lowwerReference, upperReference, lowwerLimit, "
                                          "upperLimit, decPrecision, uint FROM ReferenceRangeTable ORDER BY id");
        updateRefRange();
        // SQLite compares text with regard to letter case by default, so "aptt" in row 9 does not
        // count as an old name here.
        QCOMPARE(sqlite("SELECT count(*) FROM ReferenceRangeTable WHERE mainItemName IN ('APTT', 'Fib') "
                        "OR subItemName IN ('APTT', 'Fib')"),
                 QStringList{"0"});
        QCOMPARE(sqlite("SELECT mainItemName || '/' || subItemName FROM ReferenceRangeTable WHERE id IN (1, 3, 5, 15)"
                        " ORDER BY id"),
                 (QStringList{"aPTT/aPTT", "FIB/FIB", "aPTT/aPTT", "FIB/FIB"}));
        // Other letter cases and every other column stay.
        QCOMPARE(sqlite("SELECT mainItemName || '/' || subItemName FROM ReferenceRangeTable WHERE id = 9"),
                 QStringList{"aptt/fIB"});
        QCOMPARE(sqlite("SELECT id, animalType, lowwerReference, upperReference, lowwerLimit, upperLimit, "
                        "decPrecision, uint FROM ReferenceRangeTable ORDER BY id"),
                 before);
    }

    // --- connections --------------------------------------------------------------------

    void concurrentWritersWaitInsteadOfFailing()
    {
        emptyTable("TestReport");
        // The threads only collect failures, and the main thread checks them after they have
        // ended, because QVERIFY inside the lambda would merely return from the lambda.
        std::atomic<int> failures{0};
        QStringList errors;
        QMutex errorsMutex;
        QStringList connectionNames;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([t, &failures, &errors, &errorsMutex, &connectionNames] {
                {
                    // The string lists are shared by all threads and are not thread-safe, so each
                    // access in a thread is locked. The failure counter is atomic and needs no
                    // lock.
                    QMutexLocker lock(&errorsMutex);
                    connectionNames << qx::QxSqlDatabase::getDatabase().connectionName();
                }
                for (int i = 0; i < 250; ++i) {
                    auto r = QSharedPointer<TestReport>::create();
                    // Thread and loop number make every pid unique, from "T0-0" to "T3-249", so a
                    // lost or doubled insert shows up in the distinct count.
                    r->pid = QString("T%1-%2").arg(t).arg(i);
                    r->testEndDT = QDateTime::currentDateTime();
                    r->visible = true;
                    const QSqlError e = qx::dao::insert(r);
                    // An insert that reports success but leaves no key in the record counts as a
                    // failure as well.
                    if (e.type() != QSqlError::NoError || r->id <= 0) {
                        ++failures;
                        QMutexLocker lock(&errorsMutex);
                        errors << e.text();
                    }
                }
            });
        }
        for (QThread *th : threads)
            th->start();
        for (QThread *th : threads) {
            // Ends the case if a thread hangs for two minutes; the list contents are read only
            // after every thread has stopped.
            QVERIFY(th->wait(120000));
            delete th;
        }
        QVERIFY2(failures == 0, qPrintable(errors.join('\n')));
        // Four threads with 250 inserts each give 1000 rows, with as many different keys and pids.
        QCOMPARE(sqlite("SELECT count(*), count(DISTINCT id), count(DISTINCT pid) FROM TestReport"),
                 QStringList{"1000|1000|1000"});
        connectionNames << qx::QxSqlDatabase::getDatabase().connectionName();
        connectionNames.removeDuplicates();
        // Each of the four threads must have had a connection of its own, and the main thread has
        // the fifth. Qt allows a connection to be used only in the thread that created it.
        QCOMPARE(connectionNames.size(), 5);
    }

    void settingsChangeAndClose()
    {
        // A given connection is used as it is.
        const QString otherPath = Platform::appDir() + "/Database/other.db";
        {
            // The inner block ends the life of this handle before removeDatabase is called; Qt
            // warns that a connection is still in use if a copy of it exists at that point.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "direct");
            other.setDatabaseName(otherPath);
            QVERIFY(other.open());
            QCOMPARE(qx::dao::create_table<Version>(&other).type(), QSqlError::NoError);
            Version v;
            v.version = "26";
            v.mTime = QDateTime::currentDateTime();
            QCOMPARE(qx::dao::insert(v, &other).type(), QSqlError::NoError);
            // The connection is the last argument here, so an empty query is passed to count all
            // rows.
            QCOMPARE(qx::dao::count<Version>(qx::QxSqlQuery(), &other), 1L);
            other.close();
        }
        QSqlDatabase::removeDatabase("direct");
        QCOMPARE(sqlite(otherPath, "SELECT version FROM Version"), QStringList{"26"});
        // The Version table in the normal file is still empty, so the insert above went only to
        // the connection it was given.
        QCOMPARE(qx::dao::count<Version>(), 0L);

        // Pointing the settings at another file moves every later call there.
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(otherPath);
        QCOMPARE(qx::dao::count<Version>(), 1L);
        // Closed before the file is removed, so that no open handle stays on it. The next call
        // opens a connection again by itself.
        qx::QxSqlDatabase::closeAllDatabases();
        QVERIFY(QFile::remove(otherPath));
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(dbPath());
        QCOMPARE(qx::dao::count<Version>(), 0L);

        // The file with patient data and Wi-Fi passphrases is readable by its owner only.
        QCOMPARE(QFile::permissions(dbPath()) &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFileDevice::Permissions());

        // Without a file name every call fails with an error, none crashes.
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(QString());
        TestReport r;
        QVERIFY(qx::dao::insert(r).type() != QSqlError::NoError);
        // A failed insert leaves the key at 0, so the same record can be inserted once the file
        // name is back, as the last line does.
        QCOMPARE(r.id, 0);
        // Also shows that the failed calls leave nothing stuck: restoring the name is enough to
        // work again.
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(dbPath());
        QCOMPARE(qx::dao::insert(r).type(), QSqlError::NoError);
    }
};

MV410_TEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
