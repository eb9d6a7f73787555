#pragma once

#include "DemoOperator.h"

#include <QSharedPointer>
#include <QString>

#include <QxOrm.h>

// The newest stored row of a table, ordered by `key` (null when the table is empty), read on the
// GUI thread like every other look of the road.
template <class T> QSharedPointer<T> newestRow(DemoOperator &op, const char *key)
{
    return op.gui([key] {
        QList<QSharedPointer<T>> rows;
        qx::dao::fetch_by_query(
            qx::QxSqlQuery(QStringLiteral("ORDER BY %1 DESC LIMIT 1").arg(QString::fromLatin1(key))), rows);
        return rows.isEmpty() ? QSharedPointer<T>() : rows.first();
    });
}
