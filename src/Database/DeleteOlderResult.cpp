/*
 * Takes the write lock at the start of a trim instead of at its first delete, and ends the
 * transaction on either outcome.
 */
#include "Database/DeleteOlderResult.h"

#include <QSqlQuery>

namespace dbretention {

bool begin()
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    return q.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void commit()
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    if (q.exec(QStringLiteral("COMMIT")))
        return;
    LOG_INFO("sql", QStringLiteral("daoError:") + q.lastError().text());
    // Without this a failed commit could leave the connection inside the open transaction.
    q.exec(QStringLiteral("ROLLBACK"));
}

} // namespace dbretention
