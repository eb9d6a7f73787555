/*
 * Brings an existing database up to the table layout and version of the running program, and holds
 * the helpers that empty or drop tables. updateSql compares the stored version with the current
 * one, has updageDbTable add missing columns, then lets updateDbVersion walk through the version
 * numbers and run the work tied to some of them. Tables and columns come from the ORM's class
 * registry, so registerDbClasses has to run before the classes are read. Failures that are noticed
 * are logged and not returned to the caller.
 */
#include "Database/SqlUpdate.h"

#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/DbTable.h"
#include "Database/ReferenceRange.h"
#include "Database/SqlInit.h"
#include "log/log.h"

#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// initVersion writes its own literal "26" into a new database. If only this one is raised, a new
// database starts at 26 and runs the later steps as well.
const char kCurrentVersion[] = "26";

// The registered classes that have a table on `db` (service classes of the ORM left out).
QList<qx::IxClass *> classesWithTable(const QList<qx::IxClass *> &classes, const QSqlDatabase &db)
{
    const QStringList tables = db.tables(QSql::Tables);
    QList<qx::IxClass *> out;
    for (qx::IxClass *cls : classes) {
        if (!cls)
            continue;
        const QString kind = cls->kind();
        if (kind == QLatin1String("qx::service::IxParameter") || kind == QLatin1String("qx::service::IxService"))
            continue;
        if (!tables.contains(cls->name(), Qt::CaseSensitive))
            continue;
        out << cls;
    }
    return out;
}

// The column names of `table` on `db`; empty when the catalogue cannot be read.
QStringList columnsOf(QSqlQuery &q, const QString &table)
{
    QStringList columns;
    if (!q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")))
        return columns;
    q.addBindValue(table);
    if (!q.exec())
        return columns;
    while (q.next())
        columns << q.value(0).toString();
    return columns;
}

} // namespace

// Only the first Version row counts, and an empty table ends the update. The test is for
// inequality: a stored "27" still gets missing columns, but updateDbVersion would begin at 28 and
// leave the row alone.
void updateSql()
{
    QList<QSharedPointer<Version>> versions;
    qx::dao::fetch_by_query(qx::QxSqlQuery(), versions);
    if (versions.isEmpty())
        return;
    QSharedPointer<Version> ver = versions.first();
    if (ver->version == QLatin1String(kCurrentVersion))
        return;
    LOG_INFO("sql", QStringLiteral("update db to") + kCurrentVersion);
    updageDbTable(qx::QxSqlDatabase::getDatabase());
    updateDbVersion(ver);
}

// Only adds columns; existing ones are not retyped, renamed or removed, so a repeated run finds
// nothing to add. mergeRows calls this before its BEGIN, so added columns stay even if the merge
// rolls back.
void updageDbTable(QSqlDatabase db)
{
    LOG_INFO("sql", "updageDbTable");
    registerDbClasses();
    const QList<qx::IxClass *> classes = qx::QxClassX::getAllClasses();
    if (classes.isEmpty())
        return;
    QSqlQuery q(db);
    for (qx::IxClass *cls : classesWithTable(classes, db)) {
        const QStringList columns = columnsOf(q, cls->name());
        for (qx::IxDataMember *member : cls->dataMembers()) {
            const QString type = member->sqlType();
            if (type.isEmpty()) {
                LOG_INFO("sql", QStringLiteral("%1 type is empty").arg(member->name()));
                continue;
            }
            // SQLite matches column names without regard to ASCII case.
            if (columns.contains(member->name(), Qt::CaseInsensitive))
                continue;
            const QString statement =
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;").arg(cls->name(), member->name(), type);
            LOG_INFO("sql", statement);
            q.exec(statement);
        }
    }
    Config::msSleep(2000);
    q.finish();
}

void updateDbVersion(QSharedPointer<Version> ver)
{
    if (!ver)
        return;
    // A text that is not a number counts as 0; a wide type keeps a huge number from wrapping.
    const qint64 from = ver->version.toLongLong() + 1;
    // A stored "18" gives steps 19 to 26, which include both the self-check and the reference
    // range work; a stored "21" starts at 22 and runs neither.
    const qint64 to = QString::fromLatin1(kCurrentVersion).toLongLong();
    for (qint64 step = from; step <= to; ++step) {
        LOG_INFO("sql", QStringLiteral("updateDbVersion ver:%1").arg(step));
        // The number is stored before its step runs, so the row names the last step begun.
        ver->version = QString::number(step);
        ver->mTime = QDateTime::currentDateTime();
        if (qx::dao::update(ver).type() != QSqlError::NoError)
            LOG_INFO("sql", QStringLiteral("sql ver:%1").arg(step));
        switch (step) {
        case 1:
            initUser();
            break;
        case 19:
            updateSeltCheck();
            break;
        case 21:
            updateRefRange();
            break;
        default:
            break;
        }
    }
}

// Discards all stored faults and self-checks. Faults refer to checks through check_id, so their
// table is dropped first and created last.
void updateSeltCheck()
{
    LOG_INFO("sql", "updateSeltCheck");
    dropTable("FaultInfoTable");
    dropTable("DeviceSelfCheckReport");
    initDeviceSelfCheckReport();
    initFaultInfo();
}

// The name goes into the statement as text because SQL cannot bind an identifier, so pass only the
// program's own table names. A missing table is just a logged error.
void dropTable(const QString &table)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    const QString statement = QStringLiteral("drop table %1;").arg(table);
    LOG_INFO("sql", "sql:" + statement);
    if (!q.exec(statement))
        LOG_INFO("sql", "dropTable error:" + q.lastError().text());
    Config::msSleep(2000);
    q.finish();
}

// Runs on the caller's connection and so inside its open transaction: when mergeRows rolls back,
// the deleted rows return.
void deleteTable(const QString &table, QSqlDatabase &db)
{
    QSqlQuery q(db);
    const QString statement = QStringLiteral("DELETE FROM %1;").arg(table);
    if (!q.exec(statement))
        LOG_INFO("sql", "exec" + statement + "failed");
}

// An emptied Version table gets its row back from initVersion at the next sqlInit.
void deleteAllTable()
{
    LOG_INFO("sql", "deleteAllTable");
    QSqlDatabase db = qx::QxSqlDatabase::getDatabase();
    registerDbClasses();
    const QList<qx::IxClass *> classes = qx::QxClassX::getAllClasses();
    if (classes.isEmpty()) {
        LOG_INFO("sql", "pAllClasses is null");
        return;
    }
    QSqlQuery q(db);
    // One transaction: the tables are emptied together or, when the wipe cannot start, one by one.
    const bool transaction = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (qx::IxClass *cls : classesWithTable(classes, db)) {
        const QString statement = QStringLiteral("DELETE FROM %1;").arg(cls->name());
        LOG_INFO("sql", "sql:" + statement);
        q.exec(statement);
    }
    // Without a transaction each DELETE has already committed by itself. After a failed commit,
    // the rollback restores the rows and ends the transaction.
    if (transaction && !q.exec(QStringLiteral("COMMIT"))) {
        LOG_INFO("sql", "deleteAllTable commit:" + q.lastError().text());
        q.exec(QStringLiteral("ROLLBACK"));
    }
    Config::msSleep(2000);
    q.finish();
    // Comes after the transaction has ended, so these two tables are recreated even when the wipe
    // was rolled back.
    updateSeltCheck();
}
