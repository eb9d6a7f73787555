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
#include <QVector>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include <unistd.h>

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

// An imported database file that fails the check is not used: it is set aside under
// "<name>.damaged" and the start goes on with a fresh file.
void setAsideDamagedImport(const QString &name)
{
    if (!Config::readIniPara("CloudService", "IsImportDb", false, INIT_INI_PATH))
        return;
    const QString path = dbFolderPath() + name;
    if (!QFile::exists(path))
        return;
    // An installed import has no journal (its namesake's were removed before): a file with one
    // is the device's own, cut off in a write, which its journal mends at the opening (a
    // read-only check cannot).
    for (const QString &journal : journalPaths(path)) {
        if (QFileInfo::exists(journal))
            return;
    }
    QString problem;
    if (checkDbFile(path, problem))
        return;
    LOG_INFO("sql", "integrity_check " + name + " failed:" + problem);
    const QString aside = path + ".damaged";
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        LOG_INFO("sql", "rename " + Platform::devicePath(path) + " failed");
    else
        LOG_INFO("sql", Platform::devicePath(path) + " moved to " + Platform::devicePath(aside));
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

// "<name>.import" -> the database file it replaces.
QString liveOf(const QDir &folder, const QString &waiting)
{
    return folder.filePath(waiting.left(waiting.size() - int(strlen(".import"))));
}

// While imported files replace their namesakes, each namesake is kept as "<name>.replaced"
// (a second name of the same file), so that a refused step puts the device's own database
// back. Without the flag, a kept file is the device's own and goes back.
const char kReplacedSuffix[] = ".replaced";

bool renameFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    LOG_INFO("sql", "rename " + Platform::devicePath(from) + " failed");
    return false;
}

void restoreReplaced(const QDir &folder)
{
    for (const QString &kept : folder.entryList({QStringLiteral("*.db") + kReplacedSuffix}, QDir::Files)) {
        const QString live = folder.filePath(kept.left(kept.size() - int(strlen(kReplacedSuffix))));
        if (renameFile(folder.filePath(kept), live))
            LOG_INFO("sql", "kept " + Platform::devicePath(live));
    }
}

} // namespace

void installImportedDb()
{
    ImportStaging::finishAtStart();
    const QDir folder(dbFolderPath());
    const QStringList staged = folder.entryList({"*.db.import"}, QDir::Files | QDir::NoSymLinks);
    // Only a finished import leaves its flag; anything else staged is the rest of a run that
    // failed or was cut off, and never replaces the device's own database.
    bool imported = Config::readIniPara("CloudService", "IsImportDb", false, INIT_INI_PATH);
    // The databases of an import go in together or not at all: every one must pass the check,
    // and every journal of a file it replaces must be gone first (SQLite would play it into
    // the imported file at its first opening).
    for (const QString &name : staged) {
        if (!imported)
            break;
        QString problem;
        if (!checkDbFile(folder.filePath(name), problem)) {
            LOG_INFO("sql", "integrity_check " + name + " failed:" + problem);
            imported = false;
        }
    }
    bool removedJournal = false;
    for (const QString &name : staged) {
        if (!imported)
            break;
        for (const QString &journal : journalPaths(liveOf(folder, name))) {
            if (!QFileInfo::exists(journal) && !QFileInfo(journal).isSymLink())
                continue;
            if (QFile::remove(journal)) {
                LOG_INFO("sql", "removed " + Platform::devicePath(journal));
                removedJournal = true;
            } else {
                LOG_INFO("sql", "import refused, cannot remove " + Platform::devicePath(journal));
                imported = false;
            }
        }
    }
    // The removals are on the storage before the renames.
    if (removedJournal)
        Config::sync();
    for (const QString &name : staged) {
        if (!imported)
            break;
        const QString live = liveOf(folder, name);
        const QString kept = live + kReplacedSuffix;
        if (QFileInfo::exists(live) && !QFileInfo::exists(kept) &&
            ::link(QFile::encodeName(live).constData(), QFile::encodeName(kept).constData()) != 0) {
            LOG_INFO("sql", "import refused, cannot keep " + Platform::devicePath(live));
            imported = false;
        } else if (!renameFile(folder.filePath(name), live)) {
            imported = false;
        } else {
            LOG_INFO("sql", "imported " + Platform::devicePath(live));
        }
    }
    Config::sync();
    if (!imported) {
        // The flag first: from then on a start puts the kept files back.
        if (!staged.isEmpty())
            Config::writeIniPara("CloudService", {"IsImportDb"}, {false}, INIT_INI_PATH);
        restoreReplaced(folder);
        for (const QString &name : folder.entryList({"*.db.import"}, QDir::Files | QDir::NoSymLinks)) {
            LOG_INFO("sql", "no finished import, " + name + " removed");
            QFile::remove(folder.filePath(name));
        }
    } else {
        for (const QString &kept : folder.entryList({QStringLiteral("*.db") + kReplacedSuffix}, QDir::Files))
            QFile::remove(folder.filePath(kept));
    }
    Config::sync();
}

bool markImportedReports(const QString &path, QString &problem)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    auto exec = [&](const char *sql) {
        if (ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = QString::fromUtf8(sqlite3_errmsg(db));
            ok = false;
        }
    };
    // A count from a query of one value; -1 when it fails.
    auto count = [&](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        int value = -1;
        if (ok && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        if (value < 0 && ok) {
            problem = QString::fromUtf8(sqlite3_errmsg(db));
            ok = false;
        }
        return value;
    };
    // The file's own triggers run no function with side effects; the journal goes with the commit.
    exec("PRAGMA trusted_schema=OFF");
    exec("PRAGMA journal_mode=DELETE");
    exec("BEGIN IMMEDIATE");
    if (count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'TestReport'") > 0) {
        // An export of an older record layout gets the column as the layout update adds it.
        if (count("SELECT count(*) FROM pragma_table_info('TestReport') WHERE name = 'isImport' COLLATE NOCASE") == 0)
            exec("ALTER TABLE TestReport ADD COLUMN isImport BOOLEAN");
        exec("UPDATE TestReport SET isImport = 1");
    }
    exec("COMMIT");
    if (db && !ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!db)
        problem = "cannot open";
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        problem = "close failed";
        ok = false;
    }
    for (const QString &journal : journalPaths(path)) {
        if (ok && QFileInfo::exists(journal)) {
            problem = "journal left: " + QFileInfo(journal).fileName();
            ok = false;
        }
    }
    return ok;
}

QString dbFolderPath()
{
    return Platform::appDir() + "/Database/";
}

void sqlInit(const QString &name)
{
    LOG_INFO("main", "sqlInit " + name);
    installImportedDb();
    setAsideDamagedImport(name);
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
