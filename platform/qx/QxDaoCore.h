#pragma once

#include "QxClass.h"
#include "QxSqlQuery.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qx {
namespace dao {
namespace detail {

// The untyped work of the data-access calls: SQL from the registry (table and column names
// come only from there), values only as bound parameters. A null `db` means the calling
// thread's own connection (QxSqlDatabase).
class QxDaoCore
{
public:
    // Makes a fresh record for a fetched row; the pointer stays valid until the next call.
    using NewRecord = std::function<void *()>;

    static QSqlError count(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *db, long &count);
    static QSqlError fetchByQuery(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *db,
                                  const QStringList &columns, const NewRecord &newRecord);
    static QSqlError executeQuery(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *db,
                                  const NewRecord &newRecord);
    static QSqlError fetchById(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db,
                               const QStringList &columns);
    static QSqlError insert(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db);
    // `columns` empty: every column; else only the named ones (the key selects the row).
    static QSqlError update(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db,
                            const QStringList &columns = QStringList());
    static QSqlError save(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db);
    static QSqlError deleteById(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db);
    static QSqlError createTable(const IxClass *cls, QSqlDatabase *db);

    static QSqlError error(const QString &text, QSqlError::ErrorType type = QSqlError::StatementError);
};

} // namespace detail
} // namespace dao
} // namespace qx
