#include "Database/SqlInit.h"

#include "Util/Language/MultiLanguage.h"

#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/DbTable.h"
#include "Database/ReferenceRange.h"
#include "Database/SqlUpdate.h"
#include "Platform/Platform.h"
#include "Util/file/ImportStaging.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVector>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

const char kMainName[] = "MV410.db";
const char kExtraName[] = "MV410_ES.db";
const char kCheckConnection[] = "mv410_dbcheck";
// The files SQLite keeps beside a database while it is written ("<name>-journal" and so on).
const char *const kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

// The user interface language decides whether MV410_ES.db is merged: only in English.
bool isEnglishUi()
{
    return MultiLanguage::getInstance()->isEnLanguage();
}

void pointOrmAt(const QString &path)
{
    qx::QxSqlDatabase *settings = qx::QxSqlDatabase::getSingleton();
    settings->setDriverName("QSQLITE");
    settings->setDatabaseName(path);
    settings->setVerifyOffsetRelation(true);
}

bool execOn(QSqlDatabase &db, const QString &statement, QString *error = nullptr)
{
    QSqlQuery q(db);
    const bool ok = q.exec(statement);
    if (!ok && error)
        *error = q.lastError().text();
    return ok;
}

template <class T> bool readRows(const QString &table, bool logCount, QList<QSharedPointer<T>> &rows)
{
    const QSqlError error = qx::dao::fetch_by_query(qx::QxSqlQuery(), rows);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", "query " + table + ":" + error.text());
        return false;
    }
    if (logCount)
        LOG_INFO("sql", "query " + table + " count:" + QString::number(rows.size()));
    return true;
}

template <class T> bool insertRows(const QString &table, QList<QSharedPointer<T>> &rows, QSqlDatabase &db)
{
    const QSqlError error = qx::dao::insert(rows, &db);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", "insert " + table + ":" + error.text());
        return false;
    }
    return true;
}

// Steps of the merge that run with the ORM on the extra file and the direct connection `db`
// open on the main file. Every row goes in or none does.
bool mergeRows(QSqlDatabase &db)
{
    updageDbTable(db);

    QList<QSharedPointer<TestReport>> reports;
    QList<QSharedPointer<QCReport>> qcReports;
    QList<QSharedPointer<ReferenceRangeTable>> ranges;
    QList<QSharedPointer<DeviceSelfCheckReport>> checks;
    QList<QSharedPointer<FaultInfoTable>> faults;
    QList<QSharedPointer<QRCodeTable>> codes;
    if (!readRows("TestReport", true, reports) || !readRows("QCReport", false, qcReports) ||
        !readRows("ReferenceRangeTable", true, ranges) || !readRows("DeviceSelfCheckReport", true, checks) ||
        !readRows("FaultInfoTable", true, faults) || !readRows("QRCodeTable", true, codes))
        return false;

    QString error;
    if (!execOn(db, "BEGIN IMMEDIATE", &error)) {
        LOG_INFO("sql", "mergeDb begin:" + error);
        return false;
    }
    auto fail = [&db] {
        execOn(db, "ROLLBACK");
        return false;
    };
    if (!insertRows("TestReport", reports, db) || !insertRows("QCReport", qcReports, db))
        return fail();
    deleteTable("ReferenceRangeTable", db);
    if (!insertRows("ReferenceRangeTable", ranges, db))
        return fail();

    // The inserted runs get new keys: their faults follow them. A fault whose run is not in
    // the file keeps no link rather than pointing at an unrelated run of this device.
    QVector<int> oldKeys;
    for (const auto &check : checks)
        oldKeys << check->check_id;
    if (!insertRows("DeviceSelfCheckReport", checks, db))
        return fail();
    QHash<int, int> newKeys;
    for (int i = 0; i < checks.size(); ++i)
        newKeys.insert(oldKeys.at(i), checks.at(i)->check_id);
    for (const auto &fault : faults) {
        if (!fault->check_id)
            continue;
        const auto found = newKeys.constFind(fault->check_id->check_id);
        if (found == newKeys.constEnd())
            fault->check_id.reset();
        else
            fault->check_id->check_id = found.value();
    }
    if (!insertRows("FaultInfoTable", faults, db) || !insertRows("QRCodeTable", codes, db))
        return fail();

    if (!execOn(db, "COMMIT", &error)) {
        LOG_INFO("sql", "mergeDb commit:" + error);
        return fail();
    }
    return true;
}

} // namespace

// A file that came from a USB stick is checked before the program uses it: it must open as
// a database and pass SQLite's integrity check. Its own triggers and views may run no
// function with side effects meanwhile.
bool checkDbFile(const QString &path, QString &problem)
{
    // One connection name per thread: the import checks on its own thread.
    const QString connection =
        QString::fromLatin1(kCheckConnection) + QString::number(quintptr(QThread::currentThreadId()));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery q(db);
            q.exec("PRAGMA trusted_schema=OFF");
            if (!q.exec("PRAGMA integrity_check")) {
                problem = q.lastError().text();
            } else {
                QStringList rows;
                while (q.next())
                    rows << q.value(0).toString();
                ok = rows == QStringList{"ok"};
                if (!ok)
                    problem = rows.join("; ");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool hasSqliteHeader(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool backupDbFile(const QString &source, const QString &destination, QString &problem)
{
    // Into a hidden partial file first, renamed over the destination once complete.
    const QFileInfo target(destination);
    const QString partial = target.path() + "/." + target.fileName() + ".partial";
    QFile::remove(partial);
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(from));
    } else if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(to));
    } else {
        sqlite3_busy_timeout(from, 5000);
        sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
        if (!backup) {
            problem = QString::fromUtf8(sqlite3_errmsg(to));
        } else {
            int rc = SQLITE_OK;
            do {
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
            if (!ok)
                problem = QString::fromUtf8(sqlite3_errmsg(to));
        }
    }
    sqlite3_close(from);
    ok = sqlite3_close(to) == SQLITE_OK && ok;
    if (ok && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0) {
        problem = "rename failed";
        ok = false;
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}

QString importedDbName(const QString &name)
{
    return name + ".import";
}

QStringList dbFileNames()
{
    return {kMainName, kExtraName};
}

QString journalDatabase(const QString &fileName)
{
    for (const char *suffix : kJournalSuffixes) {
        if (fileName.endsWith(QLatin1String(suffix)) && fileName.size() > int(strlen(suffix)))
            return fileName.left(fileName.size() - int(strlen(suffix)));
    }
    return QString();
}

QStringList journalPaths(const QString &path)
{
    QStringList paths;
    for (const char *suffix : kJournalSuffixes)
        paths << path + QLatin1String(suffix);
    return paths;
}

namespace {

// The tables the bootstrap creates, in its order (User has none).
const char *const kTables[] = {"Version",
                               "TestReport",
                               "QCReport",
                               "DoctorReport",
                               "DeviceSelfCheckReport",
                               "WirelessNetworkReport",
                               "ReferenceRangeTable",
                               "FaultInfoTable",
                               "QRCodeTable"};
const char kReportTable[] = "TestReport";
const char kMarkColumn[] = "isImport";

// A database file named as a URI, for ATTACH ("mode=ro" and the like in `options`).
QString fileUri(const QString &path, const char *options)
{
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + '?' +
           QLatin1String(options);
}

// One sqlite3 connection that copies rows between database files. Its statements are the
// program's own texts (its table and column names); what comes from a file (names, paths) is
// only bound. The files' own triggers and views never run on it. After the first failure
// nothing more runs, and problem() says what failed.
class RowCopier
{
public:
    explicit RowCopier(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            fail();
            return;
        }
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_busy_timeout(m_db, 10000);
        run(QStringLiteral("PRAGMA trusted_schema=OFF"));
    }
    ~RowCopier() { close(); }
    RowCopier(const RowCopier &) = delete;
    RowCopier &operator=(const RowCopier &) = delete;

    bool ok() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }
    void fail(const QString &why = QString())
    {
        if (ok())
            m_problem =
                why.isEmpty() ? (m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("cannot open")) : why;
    }

    // Runs `sql` with `args` bound as texts (?1, ?2, ...); the first column of each row goes
    // into `rows` when given.
    bool run(const QString &sql, const QStringList &args = {}, QStringList *rows = nullptr)
    {
        if (!ok())
            return false;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            fail();
            return false;
        }
        for (int i = 0; i < args.size(); ++i) {
            const QByteArray value = args.at(i).toUtf8();
            sqlite3_bind_text(statement, i + 1, value.constData(), value.size(), SQLITE_TRANSIENT);
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (rows)
                *rows << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        if (rc != SQLITE_DONE)
            fail();
        sqlite3_finalize(statement);
        return ok();
    }
    // The first column of the first row as a number; -1 after a failure.
    qint64 number(const QString &sql, const QStringList &args = {})
    {
        QStringList rows;
        return run(sql, args, &rows) && !rows.isEmpty() ? rows.first().toLongLong() : -1;
    }
    // The column names of `table` in `schema`.
    QStringList columns(const QString &schema, const QString &table)
    {
        QStringList names;
        run(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), {table, schema}, &names);
        return names;
    }
    bool hasTable(const QString &schema, const QString &table)
    {
        // Names as SQLite matches them (ASCII letters without regard to case); a virtual
        // table would run a module of the file's choosing.
        return number(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND "
                                     "lower(name) = lower(?1) AND sql NOT LIKE 'CREATE VIRTUAL%'")
                          .arg(schema),
                      {table}) > 0;
    }
    bool intact(const QString &schema)
    {
        QStringList rows;
        if (run(QStringLiteral("PRAGMA %1.integrity_check").arg(schema), {}, &rows) && rows != QStringList{"ok"})
            fail(QStringLiteral("integrity: ") + rows.join(QStringLiteral("; ")));
        return ok();
    }
    void rollback()
    {
        if (m_db && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool close()
    {
        if (!m_db)
            return ok();
        rollback();
        if (sqlite3_close(m_db) != SQLITE_OK)
            fail(QStringLiteral("close failed"));
        m_db = nullptr;
        return ok();
    }

private:
    sqlite3 *m_db = nullptr;
    QString m_problem;
};

qx::IxClass *tableClass(const char *table)
{
    registerDbClasses();
    return qx::QxClassX::getClass(QString::fromLatin1(table));
}

// Replaces every row of `table` in schema `to` with the rows of schema `from`, column by
// column name: the program's columns that `from` has; the others take the table's default.
// `mark`: every copied report is marked imported. The counts must agree.
bool copyTable(RowCopier &db, const qx::IxClass *cls, const QString &from, const QString &to, bool mark)
{
    const QStringList present = db.columns(from, cls->name());
    QStringList targets;
    QStringList sources;
    bool keyCopied = false;
    for (qx::IxDataMember *member : cls->dataMembers()) {
        if (mark && member->name() == QLatin1String(kMarkColumn))
            continue;
        if (!present.contains(member->name(), Qt::CaseInsensitive))
            continue;
        targets << qx::sql::quoted(member->name());
        keyCopied = keyCopied || member == cls->key();
    }
    sources = targets;
    if (mark) {
        targets << qx::sql::quoted(QString::fromLatin1(kMarkColumn));
        sources << QStringLiteral("1");
    }
    const QString table = qx::sql::quoted(cls->name());
    db.run(QStringLiteral("DELETE FROM %1.%2").arg(to, table));
    if (!targets.isEmpty())
        db.run(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %5.%2")
                   .arg(to, table, targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")), from));
    const qint64 expected = db.number(QStringLiteral("SELECT count(*) FROM %1.%2").arg(from, table));
    const qint64 copied =
        db.number(QStringLiteral("SELECT count(*) FROM %1.%2%3")
                      .arg(to, table, mark ? QStringLiteral(" WHERE %1 = 1").arg(kMarkColumn) : QString()));
    if (db.ok() && copied != expected)
        db.fail(QStringLiteral("%1: %2 of %3 rows copied").arg(cls->name()).arg(copied).arg(expected));
    // A key is a signed 32-bit number above 0 (0 is a record not yet stored).
    if (keyCopied && db.number(QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3 NOT BETWEEN 1 AND 2147483647")
                                   .arg(to, table, qx::sql::quoted(cls->key()->name()))) != 0)
        db.fail(QStringLiteral("%1: a key out of range").arg(cls->name()));
    return db.ok();
}

// Creates the program's table of `cls` in `schema` when missing, and the program's columns
// it lacks, as the bootstrap and the layout update make them.
bool ensureTable(RowCopier &db, const qx::IxClass *cls, const QString &schema)
{
    if (!db.hasTable(schema, cls->name())) {
        QString create = cls->createTableSql();
        const QString head = QStringLiteral("CREATE TABLE ");
        create.insert(head.size(), schema + '.');
        return db.run(create);
    }
    const QStringList present = db.columns(schema, cls->name());
    for (qx::IxDataMember *member : cls->dataMembers()) {
        if (!present.contains(member->name(), Qt::CaseInsensitive))
            db.run(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4")
                       .arg(schema, qx::sql::quoted(cls->name()), qx::sql::quoted(member->name()), member->sqlType()));
    }
    return db.ok();
}

bool noJournalLeft(const QString &path, QString &problem)
{
    for (const QString &journal : journalPaths(path)) {
        if (QFileInfo::exists(journal)) {
            problem = "journal left: " + QFileInfo(journal).fileName();
            return false;
        }
    }
    return true;
}

} // namespace

bool makeImportedDb(const QString &stickFile, const QString &path, QString &problem)
{
    QFile::remove(path);
    bool ok = false;
    {
        RowCopier db(path);
        // The stick's file as it lies, read only: no journal of it is played, no lock taken.
        db.run(QStringLiteral("ATTACH DATABASE ?1 AS stick"), {fileUri(stickFile, "mode=ro&immutable=1")});
        db.intact(QStringLiteral("stick"));
        if (db.ok() && !db.hasTable(QStringLiteral("stick"), QString::fromLatin1(kReportTable)))
            db.fail(QStringLiteral("no report table"));
        db.run(QStringLiteral("BEGIN"));
        for (const char *table : kTables) {
            const qx::IxClass *cls = tableClass(table);
            if (!cls) {
                db.fail(QStringLiteral("no class ") + table);
                break;
            }
            db.run(cls->createTableSql());
            if (db.ok() && db.hasTable(QStringLiteral("stick"), cls->name()))
                copyTable(db, cls, QStringLiteral("stick"), QStringLiteral("main"),
                          cls->name() == QLatin1String(kReportTable));
        }
        db.run(QStringLiteral("COMMIT"));
        db.run(QStringLiteral("DETACH DATABASE stick"));
        ok = db.close();
        problem = db.problem();
    }
    ok = ok && noJournalLeft(path, problem);
    if (!ok)
        QFile::remove(path);
    return ok;
}

bool installImportedFiles(const QStringList &names, QString &problem)
{
    if (names.isEmpty())
        return true;
    const QString folder = dbFolderPath();
    // A file the install makes (MV410_ES.db, which the start merges or deletes, is not there
    // between starts) must not stay behind empty when the install is refused.
    QStringList made;
    for (const QString &name : names) {
        if (!QFileInfo::exists(folder + name))
            made << folder + name;
    }
    bool ok = false;
    {
        // One connection over the device's files, whose hot journals SQLite plays back itself,
        // and the waiting files: one transaction over all of them, atomic through SQLite's
        // super-journal.
        RowCopier db(folder + names.first());
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0)
                db.run(QStringLiteral("ATTACH DATABASE ?1 AS live%1").arg(i), {folder + names.at(i)});
            db.run(QStringLiteral("ATTACH DATABASE ?1 AS waiting%1").arg(i),
                   {fileUri(folder + importedDbName(names.at(i)), "mode=ro")});
            db.intact(QStringLiteral("waiting%1").arg(i));
        }
        db.run(QStringLiteral("BEGIN IMMEDIATE"));
        for (int i = 0; i < names.size(); ++i) {
            const QString live = i == 0 ? QStringLiteral("main") : QStringLiteral("live%1").arg(i);
            const QString waiting = QStringLiteral("waiting%1").arg(i);
            for (const char *table : kTables) {
                const qx::IxClass *cls = tableClass(table);
                if (!cls) {
                    db.fail(QStringLiteral("no class ") + table);
                    break;
                }
                if (ensureTable(db, cls, live) && db.hasTable(waiting, cls->name()))
                    copyTable(db, cls, waiting, live, false);
            }
        }
        db.run(QStringLiteral("COMMIT"));
        ok = db.close();
        problem = db.problem();
    }
    if (!ok) {
        QString journal;
        for (const QString &path : made) {
            if (QFileInfo(path).size() == 0 && noJournalLeft(path, journal))
                QFile::remove(path);
        }
    }
    return ok;
}

void installImportedDb()
{
    ImportStaging::finishAtStart();
}
void dropForeignSchema()
{
    const QString folder = dbFolderPath();
    const QString connection = QStringLiteral("schema-check");
    for (const QString &name : dbFileNames()) {
        const QString path = folder + name;
        if (!QFile::exists(path))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
            db.setDatabaseName(path);
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
            if (db.open()) {
                execOn(db, "PRAGMA trusted_schema=OFF");
                QSqlQuery q(db);
                QStringList drops;
                if (q.exec("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')")) {
                    while (q.next())
                        drops << QStringLiteral("DROP %1 IF EXISTS %2")
                                     .arg(q.value(0).toString() == QLatin1String("view") ? "VIEW" : "TRIGGER",
                                          qx::sql::quoted(q.value(1).toString()));
                }
                q.finish();
                for (const QString &drop : drops) {
                    QString error;
                    if (execOn(db, drop, &error))
                        LOG_INFO("sql", name + ": " + drop);
                    else
                        LOG_INFO("sql", name + ": " + drop + " failed:" + error);
                }
            } else {
                LOG_INFO("sql", "open " + name + " false");
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

QString dbFolderPath()
{
    return Platform::appDir() + "/Database/";
}

void sqlInit(const QString &name)
{
    LOG_INFO("main", "sqlInit " + name);
    installImportedDb();
    dropForeignSchema();
    mergeDb();
    openDb(name);
    initVersion();
    initTestReport();
    initQCReport();
    initDoctorReport();
    initDeviceSelfCheckReport();
    initWirelessNetworkReport();
    initReferenceRange();
    initFaultInfo();
    initQrcodeTable();
    updateSql();
    checkIsImport();
}

void mergeDb()
{
    const QString folder = dbFolderPath();
    const QString mainPath = folder + kMainName;
    const QString extraPath = folder + kExtraName;
    if (!QFile::exists(extraPath)) {
        LOG_INFO("sql", QString(kExtraName) + " not exist");
        return;
    }
    if (!isEnglishUi()) {
        LOG_INFO("sql", "curLan!= ES");
        if (!QFile::remove(extraPath))
            LOG_INFO("sql", "remove " + Platform::devicePath(extraPath) + " failed");
        return;
    }
    LOG_INFO("sql", "mergeDb MV410_ES.db");
    QString problem;
    if (!checkDbFile(extraPath, problem)) {
        LOG_INFO("sql", QString("integrity_check ") + kExtraName + " failed:" + problem);
        return;
    }

    registerDbClasses();
    pointOrmAt(extraPath);
    bool merged = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", QSqlDatabase::defaultConnection);
        db.setDatabaseName(mainPath);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
        if (!db.open()) {
            LOG_INFO("sql", "db1 open false");
        } else {
            execOn(db, "PRAGMA trusted_schema=OFF");
            merged = mergeRows(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    // Whatever happened, no connection stays on the extra file and later calls use the main one.
    qx::QxSqlDatabase::closeAllDatabases();
    pointOrmAt(mainPath);

    if (merged && !QFile::remove(extraPath))
        LOG_INFO("sql", "remove " + Platform::devicePath(extraPath) + " failed");
}

void openDb(const QString &name)
{
    const QString folder = dbFolderPath();
    QDir().mkdir(folder);
    pointOrmAt(folder + name);
}

void initVersion()
{
    createTable<Version>("Version");
    if (qx::dao::count<Version>() > 0)
        return;
    Version version;
    version.version = QStringLiteral("26");
    version.mTime = QDateTime::currentDateTime();
    const QSqlError error = qx::dao::insert(version);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", "Insert Version Error:" + error.text());
}

void initTestReport()
{
    createTable<TestReport>("TestReport");
}

void initQCReport()
{
    createTable<QCReport>("QCReport");
}

void initDoctorReport()
{
    createTable<DoctorReport>("DoctorReport");
}

void initDeviceSelfCheckReport()
{
    createTable<DeviceSelfCheckReport>("DeviceSelfCheckReport");
}

void initWirelessNetworkReport()
{
    createTable<WirelessNetworkReport>("WirelessNetworkReport");
}

void initFaultInfo()
{
    createTable<FaultInfoTable>("FaultInfoTable");
}

void initQrcodeTable()
{
    createTable<QRCodeTable>("QRCodeTable");
}

void checkIsImport()
{
    if (!Config::readIniPara("CloudService", "IsImportDb", false, INIT_INI_PATH))
        return;
    LOG_INFO("sql", "Import db");
    // The imported file's reports were marked before it was put in place; here each report is
    // written once more in the current record layout, its mark as it is, so that a report the
    // device stored itself is never taken for an imported one.
    QList<QSharedPointer<TestReport>> reports;
    qx::dao::fetch_by_query(qx::QxSqlQuery(), reports);
    // All rows in one write (a commit per row is slow on the device's flash); when that
    // fails, row by row, so that one bad row does not keep the others from being written.
    if (qx::dao::save(reports).type() != QSqlError::NoError) {
        for (const auto &report : reports)
            qx::dao::save(report);
    }
    Config::writeIniPara("CloudService", {"IsImportDb"}, {false}, INIT_INI_PATH);
}

void initUser() {}

void delOldSqlFile()
{
    const char *const files[] = {"/root/MV410/lib/libQxOrm.so", "/root/MV410/lib/libQxOrm.so.1",
                                 "/root/MV410/lib/libQxOrm.so.1.4", "/root/MV410/lib/libQxOrm.so.1.4.8"};
    for (const char *file : files) {
        const QString path = Platform::path(QString::fromLatin1(file));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}
