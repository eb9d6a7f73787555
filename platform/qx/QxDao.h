#pragma once

#include "QxClass.h"
#include "QxDaoCore.h"
#include "QxSqlDatabase.h"
#include "QxSqlQuery.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVector>

#include <list>
#include <memory>
#include <type_traits>
#include <vector>

// The data-access calls. Each works on the given connection, or on the calling thread's own
// connection when `db` is null, and returns a QSqlError whose type is NoError on success.
// A record argument may be the record itself, a QSharedPointer or std::shared_ptr to it, or
// a QList / QVector / std::vector / std::list of any of these; a const pointer or list is
// accepted too (the records behind it get their keys).
namespace qx {
namespace trait {

template <class E> struct element
{
    using type = E;
    static E *get(E &e) { return &e; }
    static E make() { return E(); }
};
template <class T> struct element<QSharedPointer<T>>
{
    using type = T;
    static T *get(QSharedPointer<T> &p) { return p.data(); }
    static QSharedPointer<T> make() { return QSharedPointer<T>::create(); }
};
template <class T> struct element<std::shared_ptr<T>>
{
    using type = T;
    static T *get(std::shared_ptr<T> &p) { return p.get(); }
    static std::shared_ptr<T> make() { return std::make_shared<T>(); }
};

// A raw pointer: the caller owns the record (a fetched list of raw pointers owns nothing
// either: the caller deletes its elements).
template <class T> struct element<T *>
{
    using type = T;
    static T *get(T *p) { return p; }
    static T *make() { return new T(); }
};

template <class C> struct container
{
    static constexpr bool value = false;
};
template <class E> struct container<QList<E>>
{
    static constexpr bool value = true;
    using element_type = E;
};
template <class E> struct container<QVector<E>>
{
    static constexpr bool value = true;
    using element_type = E;
};
template <class E, class A> struct container<std::vector<E, A>>
{
    static constexpr bool value = true;
    using element_type = E;
};
template <class E, class A> struct container<std::list<E, A>>
{
    static constexpr bool value = true;
    using element_type = E;
};

template <class X, bool = container<X>::value> struct record_of
{
    using type = typename element<X>::type;
};
template <class X> struct record_of<X, true>
{
    using type = typename element<typename container<X>::element_type>::type;
};

// The records behind a record argument, as untyped pointers (null for a null pointer).
template <class X> QVector<void *> records(X &x)
{
    QVector<void *> out;
    if constexpr (container<X>::value) {
        using E = typename container<X>::element_type;
        out.reserve(static_cast<int>(x.size()));
        for (E &e : x)
            out << static_cast<void *>(element<E>::get(e));
    } else {
        out << static_cast<void *>(element<X>::get(x));
    }
    return out;
}

template <class X> const IxClass *class_of()
{
    return QxClass<typename record_of<X>::type>::getSingleton();
}

} // namespace trait

namespace dao {
namespace detail {

template <class T> struct QxDao_Count
{
    static long count(const qx::QxSqlQuery &query, QSqlDatabase *db)
    {
        long n = 0;
        QxDaoCore::count(QxClass<T>::getSingleton(), query, db, n);
        return n;
    }
    static QSqlError count(long &n, const qx::QxSqlQuery &query, QSqlDatabase *db)
    {
        return QxDaoCore::count(QxClass<T>::getSingleton(), query, db, n);
    }
};

// Fetch into a container: the container is emptied, then filled with the rows in order.
// Fetch into one record: the record gets the first row (an error when there is none).
template <class C> struct QxDao_FetchAll_Container
{
    static QSqlError fetchAll(const qx::QxSqlQuery &query, C &list, QSqlDatabase *db, const QStringList &columns)
    {
        using E = typename trait::container<C>::element_type;
        using T = typename trait::element<E>::type;
        list.clear();
        return QxDaoCore::fetchByQuery(QxClass<T>::getSingleton(), query, db, columns, [&list]() -> void * {
            list.push_back(trait::element<E>::make());
            return trait::element<E>::get(list.back());
        });
    }
};

template <class X> struct QxDao_FetchAll_Generic
{
    static QSqlError fetchAll(const qx::QxSqlQuery &query, X &record, QSqlDatabase *db, const QStringList &columns)
    {
        using T = typename trait::element<X>::type;
        T *target = trait::element<X>::get(record);
        if (!target)
            return QxDaoCore::error(QStringLiteral("null record"));
        bool found = false;
        T row;
        QSqlError e = QxDaoCore::fetchByQuery(QxClass<T>::getSingleton(), query, db, columns, [&]() -> void * {
            if (!found) {
                found = true;
                return target;
            }
            return &row;
        });
        if (e.type() == QSqlError::NoError && !found)
            e = QxDaoCore::error(QStringLiteral("no row found"), QSqlError::UnknownError);
        return e;
    }
};

template <class C> struct QxDao_ExecuteQuery_Container
{
    static QSqlError executeQuery(const qx::QxSqlQuery &query, C &list, QSqlDatabase *db)
    {
        using E = typename trait::container<C>::element_type;
        using T = typename trait::element<E>::type;
        list.clear();
        return QxDaoCore::executeQuery(QxClass<T>::getSingleton(), query, db, [&list]() -> void * {
            list.push_back(trait::element<E>::make());
            return trait::element<E>::get(list.back());
        });
    }
};

template <class X> struct QxDao_FetchById_Generic
{
    static QSqlError fetchById(X &record, QSqlDatabase *db, const QStringList &columns)
    {
        return QxDaoCore::fetchById(trait::class_of<X>(), trait::records(record), db, columns);
    }
};

template <class X> struct QxDao_Insert_Generic
{
    static QSqlError insert(X &record, QSqlDatabase *db)
    {
        return QxDaoCore::insert(trait::class_of<X>(), trait::records(record), db);
    }
};

template <class X> struct QxDao_Update_Generic
{
    static QSqlError update(X &record, QSqlDatabase *db, const QStringList &columns = QStringList())
    {
        return QxDaoCore::update(trait::class_of<X>(), trait::records(record), db, columns);
    }
};

template <class X> struct QxDao_Save_Generic
{
    static QSqlError save(X &record, QSqlDatabase *db)
    {
        return QxDaoCore::save(trait::class_of<X>(), trait::records(record), db);
    }
};

template <class X> struct QxDao_DeleteById_Generic
{
    // `useSoftDelete` is accepted for the call's shape; records here have no soft delete.
    static QSqlError deleteById(X &record, QSqlDatabase *db, bool useSoftDelete = false)
    {
        Q_UNUSED(useSoftDelete)
        return QxDaoCore::deleteById(trait::class_of<X>(), trait::records(record), db);
    }
};

template <class T> struct QxDao_CreateTable
{
    static QSqlError createTable(QSqlDatabase *db) { return QxDaoCore::createTable(QxClass<T>::getSingleton(), db); }
};

} // namespace detail

// Number of rows of T's table matching the query (WHERE ... tail); 0 on failure.
template <class T> long count(const qx::QxSqlQuery &query = qx::QxSqlQuery(), QSqlDatabase *db = nullptr)
{
    return detail::QxDao_Count<T>::count(query, db);
}
template <class T> QSqlError count(long &n, const qx::QxSqlQuery &query = qx::QxSqlQuery(), QSqlDatabase *db = nullptr)
{
    return detail::QxDao_Count<T>::count(n, query, db);
}

// Rows matching the query tail appended to "SELECT <columns> FROM <table>", in its order.
// `columns` empty: all columns (the key is always read).
template <class X>
QSqlError fetch_by_query(const qx::QxSqlQuery &query, X &x, QSqlDatabase *db = nullptr,
                         const QStringList &columns = QStringList())
{
    if constexpr (trait::container<X>::value)
        return detail::QxDao_FetchAll_Container<X>::fetchAll(query, x, db, columns);
    else
        return detail::QxDao_FetchAll_Generic<X>::fetchAll(query, x, db, columns);
}

// Every row of the table.
template <class X> QSqlError fetch_all(X &x, QSqlDatabase *db = nullptr, const QStringList &columns = QStringList())
{
    return fetch_by_query(qx::QxSqlQuery(), x, db, columns);
}

// Runs the query's whole statement and maps its result columns onto records by name.
template <class C> QSqlError execute_query(const qx::QxSqlQuery &query, C &list, QSqlDatabase *db = nullptr)
{
    static_assert(trait::container<C>::value, "execute_query fills a list");
    return detail::QxDao_ExecuteQuery_Container<C>::executeQuery(query, list, db);
}

// Fills the record(s) from the row with the key; an error (record unchanged) when none.
template <class X> QSqlError fetch_by_id(X &&x, QSqlDatabase *db = nullptr, const QStringList &columns = QStringList())
{
    using D = std::remove_cv_t<std::remove_reference_t<X>>;
    return detail::QxDao_FetchById_Generic<D>::fetchById(const_cast<D &>(x), db, columns);
}

// Stores the record(s) as new rows; the database assigns each key. Several records are
// stored in one transaction: all or none.
template <class X> QSqlError insert(X &&x, QSqlDatabase *db = nullptr)
{
    using D = std::remove_cv_t<std::remove_reference_t<X>>;
    return detail::QxDao_Insert_Generic<D>::insert(const_cast<D &>(x), db);
}

// Writes every column of the row with the record's key, or only the named `columns` (the
// other columns of the row stay as they are); an error when there is no such row.
template <class X> QSqlError update(X &&x, QSqlDatabase *db = nullptr, const QStringList &columns = QStringList())
{
    using D = std::remove_cv_t<std::remove_reference_t<X>>;
    return detail::QxDao_Update_Generic<D>::update(const_cast<D &>(x), db, columns);
}

// Updates the row with the record's key, or inserts the record when its key is 0 or its row
// is gone (the key is then assigned). One transaction for the whole call.
template <class X> QSqlError save(X &&x, QSqlDatabase *db = nullptr)
{
    using D = std::remove_cv_t<std::remove_reference_t<X>>;
    return detail::QxDao_Save_Generic<D>::save(const_cast<D &>(x), db);
}

// Deletes the row with the record's key (none there is no error).
template <class X> QSqlError delete_by_id(X &&x, QSqlDatabase *db = nullptr, bool useSoftDelete = false)
{
    using D = std::remove_cv_t<std::remove_reference_t<X>>;
    return detail::QxDao_DeleteById_Generic<D>::deleteById(const_cast<D &>(x), db, useSoftDelete);
}

// Creates T's table with its registered columns.
template <class T> QSqlError create_table(QSqlDatabase *db = nullptr)
{
    return detail::QxDao_CreateTable<T>::createTable(db);
}

} // namespace dao
} // namespace qx
