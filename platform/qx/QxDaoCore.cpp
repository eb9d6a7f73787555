#include "QxDaoCore.h"

#include "QxSqlDatabase.h"
#include "QxSqlValue.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace qx {
namespace dao {
namespace detail {

namespace {

using sql::quoted;

QSqlError connection(QSqlDatabase *given, QSqlDatabase &db)
{
    if (given) {
        db = *given;
        if (!db.isValid())
            return QxDaoCore::error(QStringLiteral("invalid database connection"), QSqlError::ConnectionError);
        if (!db.isOpen() && !db.open())
            return db.lastError();
        return QSqlError();
    }
    QSqlError err;
    db = QxSqlDatabase::getDatabase(err);
    return err;
}

QSqlError checkClass(const IxClass *cls)
{
    if (!cls)
        return QxDaoCore::error(QStringLiteral("class not registered"));
    if (!cls->key())
        return QxDaoCore::error(cls->name() + QStringLiteral(": no key registered"));
    return QSqlError();
}

QSqlError checkRecords(const IxClass *cls, const QVector<void *> &records)
{
    for (void *r : records) {
        if (!r)
            return QxDaoCore::error(cls->name() + QStringLiteral(": null record"));
    }
    return QSqlError();
}

QSqlError queryError(const QSqlQuery &q)
{
    QSqlError e = q.lastError();
    if (e.type() == QSqlError::NoError)
        e = QxDaoCore::error(QStringLiteral("statement failed: ") + q.lastQuery());
    return e;
}

// Runs `sql` with the query's bindings.
QSqlError run(QSqlQuery &q, const QString &sql, const QxSqlQuery &query)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return queryError(q);
    query.resolve(q);
    if (!q.exec())
        return queryError(q);
    return QSqlError();
}

QString selectList(const QList<IxDataMember *> &members)
{
    QStringList names;
    for (IxDataMember *m : members)
        names << quoted(m->name());
    return names.join(QStringLiteral(", "));
}

QString withTail(const QString &head, const QxSqlQuery &query)
{
    const QString tail = query.query().trimmed();
    return tail.isEmpty() ? head : head + QLatin1Char(' ') + tail;
}

QSqlError selectedMembers(const IxClass *cls, const QStringList &columns, QList<IxDataMember *> &members)
{
    if (columns.isEmpty()) {
        members = cls->dataMembers();
        return QSqlError();
    }
    members.clear();
    members << cls->key();
    for (const QString &c : columns) {
        IxDataMember *m = cls->dataMember(c);
        if (!m)
            return QxDaoCore::error(cls->name() + QStringLiteral(": no column ") + c);
        if (!members.contains(m))
            members << m;
    }
    return QSqlError();
}

void readRow(const QSqlQuery &q, const QList<IxDataMember *> &members, void *record)
{
    for (int i = 0; i < members.size(); ++i)
        members.at(i)->fromVariant(record, q.value(i));
}

// An explicit write transaction around several statements. BEGIN IMMEDIATE takes the write
// lock at once (waiting out the busy time-out), so the statements inside never fail on a
// lock half-way. Inside a transaction of the caller's own, it adds none.
class WriteTransaction
{
public:
    explicit WriteTransaction(QSqlDatabase &db) : m_db(db) {}
    ~WriteTransaction()
    {
        if (m_active)
            rollback();
    }
    QSqlError begin()
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            m_active = true;
            return QSqlError();
        }
        if (q.lastError().text().contains(QLatin1String("within a transaction")))
            return QSqlError();
        return queryError(q);
    }
    QSqlError commit()
    {
        if (!m_active)
            return QSqlError();
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("COMMIT"))) {
            m_active = false;
            return QSqlError();
        }
        const QSqlError e = queryError(q);
        rollback();
        return e;
    }
    // Rolls back only a transaction this object began: inside the caller's own transaction
    // the caller decides. True when something was rolled back.
    bool rollback()
    {
        if (!m_active)
            return false;
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
        m_active = false;
        return true;
    }

private:
    QSqlDatabase &m_db;
    bool m_active = false;
};

// The prepared statements of the write calls, made once per call and reused per record.
class Writer
{
public:
    // `updateMembers` empty: an update writes every column but the key; else only those.
    Writer(const IxClass *cls, QSqlDatabase &db, const QList<IxDataMember *> &updateMembers = {})
        : m_cls(cls), m_db(db), m_key(cls->key()), m_onlyMembers(updateMembers)
    {
    }

    QSqlError insert(void *record)
    {
        if (!m_insert) {
            QStringList names, marks;
            for (IxDataMember *m : m_cls->dataMembers()) {
                if (m->isKey() && m->isAutoIncrement())
                    continue;
                m_insertMembers << m;
                names << quoted(m->name());
                marks << QStringLiteral("?");
            }
            const QString sql = names.isEmpty()
                                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_cls->name()))
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(quoted(m_cls->name()), names.join(QStringLiteral(", ")),
                                               marks.join(QStringLiteral(", ")));
            m_insert.reset(new QSqlQuery(m_db));
            if (!m_insert->prepare(sql))
                return failed(m_insert);
        }
        for (int i = 0; i < m_insertMembers.size(); ++i)
            m_insert->bindValue(i, m_insertMembers.at(i)->toVariant(record));
        if (!m_insert->exec())
            return queryError(*m_insert);
        if (m_key->isAutoIncrement()) {
            const QVariant id = m_insert->lastInsertId();
            if (!id.isValid())
                return QxDaoCore::error(m_cls->name() + QStringLiteral(": no key assigned"));
            m_key->fromVariant(record, id);
        }
        return QSqlError();
    }

    // `found` tells whether a row with the record's key was there.
    QSqlError update(void *record, bool &found)
    {
        if (!m_update) {
            QStringList sets;
            for (IxDataMember *m : m_onlyMembers.isEmpty() ? m_cls->dataMembers() : m_onlyMembers) {
                if (m->isKey())
                    continue;
                m_updateMembers << m;
                sets << quoted(m->name()) + QStringLiteral(" = ?");
            }
            if (sets.isEmpty()) {
                sets << quoted(m_key->name()) + QStringLiteral(" = ?");
                m_updateMembers << m_key;
            }
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                    .arg(quoted(m_cls->name()), sets.join(QStringLiteral(", ")), quoted(m_key->name()));
            m_update.reset(new QSqlQuery(m_db));
            if (!m_update->prepare(sql))
                return failed(m_update);
        }
        int i = 0;
        for (; i < m_updateMembers.size(); ++i)
            m_update->bindValue(i, m_updateMembers.at(i)->toVariant(record));
        m_update->bindValue(i, m_key->toVariant(record));
        if (!m_update->exec())
            return queryError(*m_update);
        found = m_update->numRowsAffected() > 0;
        return QSqlError();
    }

    QSqlError remove(void *record)
    {
        if (!m_delete) {
            m_delete.reset(new QSqlQuery(m_db));
            const QString sql =
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(m_cls->name()), quoted(m_key->name()));
            if (!m_delete->prepare(sql))
                return failed(m_delete);
        }
        m_delete->bindValue(0, m_key->toVariant(record));
        if (!m_delete->exec())
            return queryError(*m_delete);
        return QSqlError();
    }

private:
    QSqlError failed(std::unique_ptr<QSqlQuery> &q)
    {
        const QSqlError e = queryError(*q);
        q.reset();
        return e;
    }

    const IxClass *m_cls;
    QSqlDatabase &m_db;
    IxDataMember *m_key;
    std::unique_ptr<QSqlQuery> m_insert, m_update, m_delete;
    QList<IxDataMember *> m_onlyMembers, m_insertMembers, m_updateMembers;
};

// Runs `step` for every record, inside one write transaction when there are several (or
// when `always`). On failure the transaction is rolled back and the keys that inserts had
// assigned are put back.
template <class Step>
QSqlError writeAll(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *given, bool always, Step step,
                   const QList<IxDataMember *> &updateMembers = {})
{
    QSqlError e = checkClass(cls);
    if (e.type() == QSqlError::NoError)
        e = checkRecords(cls, records);
    if (e.type() != QSqlError::NoError || records.isEmpty())
        return e;
    QSqlDatabase db;
    e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;

    QVector<QVariant> keys;
    keys.reserve(records.size());
    for (void *r : records)
        keys << cls->key()->toVariant(r);

    WriteTransaction tx(db);
    const bool transactional = always || records.size() > 1;
    if (transactional) {
        e = tx.begin();
        if (e.type() != QSqlError::NoError)
            return e;
    }
    {
        Writer writer(cls, db, updateMembers);
        for (void *r : records) {
            e = step(writer, r);
            if (e.type() != QSqlError::NoError)
                break;
        }
    }
    if (e.type() == QSqlError::NoError && transactional)
        e = tx.commit();
    if (e.type() != QSqlError::NoError) {
        if (transactional && tx.rollback()) {
            for (int i = 0; i < records.size(); ++i)
                cls->key()->fromVariant(records.at(i), keys.at(i));
        }
    }
    return e;
}

} // namespace

QSqlError QxDaoCore::error(const QString &text, QSqlError::ErrorType type)
{
    return QSqlError(QString(), text, type);
}

QSqlError QxDaoCore::count(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *given, long &count)
{
    count = 0;
    if (!cls)
        return error(QStringLiteral("class not registered"));
    QSqlDatabase db;
    QSqlError e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlQuery q(db);
    e = run(q, withTail(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(cls->name())), query), query);
    if (e.type() != QSqlError::NoError)
        return e;
    if (q.next())
        count = static_cast<long>(q.value(0).toLongLong());
    return QSqlError();
}

QSqlError QxDaoCore::fetchByQuery(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *given,
                                  const QStringList &columns, const NewRecord &newRecord)
{
    QSqlError e = checkClass(cls);
    if (e.type() != QSqlError::NoError)
        return e;
    QList<IxDataMember *> members;
    e = selectedMembers(cls, columns, members);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlDatabase db;
    e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlQuery q(db);
    e = run(q, withTail(QStringLiteral("SELECT %1 FROM %2").arg(selectList(members), quoted(cls->name())), query),
            query);
    if (e.type() != QSqlError::NoError)
        return e;
    while (q.next())
        readRow(q, members, newRecord());
    if (q.lastError().type() != QSqlError::NoError)
        return q.lastError();
    return QSqlError();
}

QSqlError QxDaoCore::executeQuery(const IxClass *cls, const QxSqlQuery &query, QSqlDatabase *given,
                                  const NewRecord &newRecord)
{
    QSqlError e = checkClass(cls);
    if (e.type() != QSqlError::NoError)
        return e;
    if (query.isEmpty())
        return error(QStringLiteral("empty statement"));
    QSqlDatabase db;
    e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlQuery q(db);
    e = run(q, query.query(), query);
    if (e.type() != QSqlError::NoError)
        return e;
    // Result columns map onto members by name; columns of no member are passed over.
    QList<IxDataMember *> members;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        members << cls->findColumn(rec.fieldName(i));
    while (q.next()) {
        void *record = newRecord();
        for (int i = 0; i < members.size(); ++i) {
            if (members.at(i))
                members.at(i)->fromVariant(record, q.value(i));
        }
    }
    if (q.lastError().type() != QSqlError::NoError)
        return q.lastError();
    return QSqlError();
}

QSqlError QxDaoCore::fetchById(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *given,
                               const QStringList &columns)
{
    QSqlError e = checkClass(cls);
    if (e.type() == QSqlError::NoError)
        e = checkRecords(cls, records);
    if (e.type() != QSqlError::NoError)
        return e;
    QList<IxDataMember *> members;
    e = selectedMembers(cls, columns, members);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlDatabase db;
    e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(selectList(members), quoted(cls->name()), quoted(cls->key()->name()));
    if (!q.prepare(sql))
        return queryError(q);
    for (void *r : records) {
        const QVariant key = cls->key()->toVariant(r);
        q.bindValue(0, key);
        if (!q.exec())
            return queryError(q);
        if (!q.next())
            return error(QStringLiteral("%1: no row with key %2").arg(cls->name(), key.toString()),
                         QSqlError::UnknownError);
        readRow(q, members, r);
        q.finish();
    }
    return QSqlError();
}

QSqlError QxDaoCore::insert(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db)
{
    return writeAll(cls, records, db, false, [](Writer &w, void *r) { return w.insert(r); });
}

QSqlError QxDaoCore::update(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db,
                            const QStringList &columns)
{
    QList<IxDataMember *> members;
    if (!columns.isEmpty()) {
        QSqlError e = checkClass(cls);
        if (e.type() == QSqlError::NoError)
            e = selectedMembers(cls, columns, members);
        if (e.type() != QSqlError::NoError)
            return e;
        members.removeOne(cls->key());
        if (members.isEmpty())
            return error(cls->name() + QStringLiteral(": no column to update"));
    }
    return writeAll(
        cls, records, db, false,
        [cls](Writer &w, void *r) {
            bool found = false;
            QSqlError e = w.update(r, found);
            if (e.type() == QSqlError::NoError && !found)
                e = error(
                    QStringLiteral("%1: no row with key %2").arg(cls->name(), cls->key()->toVariant(r).toString()),
                    QSqlError::UnknownError);
            return e;
        },
        members);
}

QSqlError QxDaoCore::save(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db)
{
    // A record without a key is inserted; one with a key updates its row, or is inserted
    // (getting a new key) when that row is gone.
    return writeAll(cls, records, db, true, [cls](Writer &w, void *r) {
        if (cls->key()->isKeyEmpty(r))
            return w.insert(r);
        bool found = false;
        QSqlError e = w.update(r, found);
        if (e.type() == QSqlError::NoError && !found)
            e = w.insert(r);
        return e;
    });
}

QSqlError QxDaoCore::deleteById(const IxClass *cls, const QVector<void *> &records, QSqlDatabase *db)
{
    return writeAll(cls, records, db, false, [](Writer &w, void *r) { return w.remove(r); });
}

QSqlError QxDaoCore::createTable(const IxClass *cls, QSqlDatabase *given)
{
    if (!cls)
        return error(QStringLiteral("class not registered"));
    QSqlDatabase db;
    QSqlError e = connection(given, db);
    if (e.type() != QSqlError::NoError)
        return e;
    QSqlQuery q(db);
    if (!q.exec(cls->createTableSql()))
        return queryError(q);
    return QSqlError();
}

} // namespace detail
} // namespace dao
} // namespace qx
