#pragma once

#include "log/log.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlError>

#include <QxOrm.h>

namespace dbretention {
// A write transaction on the calling thread's connection around the deletes of one trim, so
// that they cost one commit. Deletes that succeeded before a failure are kept.
bool begin();
void commit();
} // namespace dbretention

// Keeps a bounded history: once `query` selects `limit` rows or more of T, its oldest rows
// (the query's order) are deleted until 90 % of the limit remain. Called by each writer right
// after its insert, on its own thread. Nothing reaches the caller; failures are logged.
template <class T> void deleteOlderResult(int limit, qx::QxSqlQuery query)
{
    const long count = qx::dao::count<T>(query);
    LOG_INFO("main", QStringLiteral("deleteOlderResult allCount:%1;limit:%2").arg(count).arg(limit));
    LOG_INFO("main", QStringLiteral("query:") + query.query());
    if (count < limit)
        return;

    // Only the keys: the deletes need nothing else, and a whole report row costs far more.
    QList<QSharedPointer<T>> resultList;
    const QStringList keyOnly = {qx::trait::class_of<T>()->key()->name()};
    const QSqlError error = qx::dao::fetch_by_query(query, resultList, nullptr, keyOnly);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
    LOG_INFO("main", QStringLiteral("resultList size:%1").arg(resultList.size()));

    const int surplus = int(double(resultList.size()) - 0.9 * double(limit));
    const int delCount = surplus > 0 ? surplus : 0;
    LOG_INFO("main", QStringLiteral("delList size:%1").arg(delCount));
    if (delCount == 0)
        return;

    const bool transaction = dbretention::begin();
    for (int i = 0; i < delCount; ++i) {
        const QSqlError e = qx::dao::delete_by_id(resultList[i]);
        if (e.type() != QSqlError::NoError) {
            LOG_INFO("sql", QStringLiteral("daoError:") + e.text());
            break;
        }
    }
    if (transaction)
        dbretention::commit();
}
