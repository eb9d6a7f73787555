#pragma once

#include "QxSqlValue.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <type_traits>

// The registry of record classes: per class its table name, its key, its stored members in
// registration order (each with its column name and SQLite column type) and its relations.
//
// A record class registers in two steps:
//   header:  QX_DECLARE_CLASS(TestReport)      (at global scope, after the class)
//   source:  QX_DEFINE_CLASS(TestReport)
//            namespace qx {
//            template <> void register_class(QxClass<TestReport> &t)
//            {
//                t.id(&TestReport::id, "id");
//                t.data(&TestReport::pid, "pid");
//                ...
//            }
//            }
// The table carries the class name.

namespace qx {

template <class T> class QxClass;

// The registration hook, specialised once per record class.
template <class T> void register_class(QxClass<T> &t);

namespace trait {

// The class name of a registered class (QX_DECLARE_CLASS provides it).
template <class T> struct class_name;

// How a member type is stored: its SQLite column type and its conversion to and from the
// stored value.
template <class V, class Enable = void> struct sql_traits;

template <> struct sql_traits<bool>
{
    static QString sqlType() { return QStringLiteral("BOOLEAN"); }
    static QVariant toSql(bool v) { return QVariant(v ? 1 : 0); }
    static void fromSql(const QVariant &s, bool &v) { v = s.isNull() ? false : s.toBool(); }
};

template <class V> struct sql_traits<V, std::enable_if_t<std::is_integral<V>::value && !std::is_same<V, bool>::value>>
{
    static QString sqlType() { return QStringLiteral("INTEGER"); }
    static QVariant toSql(V v)
    {
        return std::is_signed<V>::value ? QVariant(static_cast<qlonglong>(v)) : QVariant(static_cast<qulonglong>(v));
    }
    static void fromSql(const QVariant &s, V &v)
    {
        v = s.isNull() ? V(0) : (std::is_signed<V>::value ? V(s.toLongLong()) : V(s.toULongLong()));
    }
};

template <class V> struct sql_traits<V, std::enable_if_t<std::is_enum<V>::value>>
{
    static QString sqlType() { return QStringLiteral("INTEGER"); }
    static QVariant toSql(V v) { return QVariant(static_cast<qlonglong>(v)); }
    static void fromSql(const QVariant &s, V &v) { v = static_cast<V>(s.isNull() ? 0 : s.toLongLong()); }
};

template <> struct sql_traits<float>
{
    static QString sqlType() { return QStringLiteral("FLOAT"); }
    static QVariant toSql(float v) { return QVariant(static_cast<double>(v)); }
    static void fromSql(const QVariant &s, float &v) { v = s.isNull() ? 0.0f : static_cast<float>(s.toDouble()); }
};

template <> struct sql_traits<double>
{
    static QString sqlType() { return QStringLiteral("DOUBLE"); }
    static QVariant toSql(double v) { return QVariant(v); }
    static void fromSql(const QVariant &s, double &v) { v = s.isNull() ? 0.0 : s.toDouble(); }
};

template <> struct sql_traits<QString>
{
    static QString sqlType() { return QStringLiteral("TEXT"); }
    // An empty text is stored as '' (not NULL).
    static QVariant toSql(const QString &v) { return QVariant(v.isNull() ? QStringLiteral("") : v); }
    static void fromSql(const QVariant &s, QString &v) { v = s.isNull() ? QString() : s.toString(); }
};

template <> struct sql_traits<QDateTime>
{
    static QString sqlType() { return QStringLiteral("DATETIME"); }
    static QVariant toSql(const QDateTime &v)
    {
        return v.isValid() ? QVariant(sql::dateTimeToText(v)) : QVariant(QVariant::String);
    }
    static void fromSql(const QVariant &s, QDateTime &v) { v = sql::dateTimeFromValue(s); }
};

template <> struct sql_traits<QDate>
{
    static QString sqlType() { return QStringLiteral("DATE"); }
    static QVariant toSql(const QDate &v)
    {
        return v.isValid() ? QVariant(sql::dateToText(v)) : QVariant(QVariant::String);
    }
    static void fromSql(const QVariant &s, QDate &v) { v = sql::dateFromValue(s); }
};

template <> struct sql_traits<QTime>
{
    static QString sqlType() { return QStringLiteral("TIME"); }
    static QVariant toSql(const QTime &v)
    {
        return v.isValid() ? QVariant(sql::timeToText(v)) : QVariant(QVariant::String);
    }
    static void fromSql(const QVariant &s, QTime &v) { v = sql::timeFromValue(s); }
};

template <> struct sql_traits<QByteArray>
{
    static QString sqlType() { return QStringLiteral("BLOB"); }
    static QVariant toSql(const QByteArray &v) { return QVariant(v.isNull() ? QByteArray("") : v); }
    static void fromSql(const QVariant &s, QByteArray &v) { v = s.isNull() ? QByteArray() : s.toByteArray(); }
};

// Shared pointers as relation ends.
template <class P> struct smart_pointer
{
    static constexpr bool value = false;
};
template <class R> struct smart_pointer<std::shared_ptr<R>>
{
    static constexpr bool value = true;
    using type = R;
    static std::shared_ptr<R> make() { return std::make_shared<R>(); }
};
template <class R> struct smart_pointer<QSharedPointer<R>>
{
    static constexpr bool value = true;
    using type = R;
    static QSharedPointer<R> make() { return QSharedPointer<R>::create(); }
};

} // namespace trait

class IxClass;

// One stored member (a column) of a record class.
class IxDataMember
{
public:
    enum Kind
    {
        Key,
        Data,
        ManyToOne
    };

    IxDataMember(const QString &name, const QString &sqlType, Kind kind, long version, bool serialize, bool dao)
        : m_name(name), m_sqlType(sqlType), m_kind(kind), m_version(version), m_serialize(serialize), m_dao(dao)
    {
    }
    virtual ~IxDataMember() = default;
    IxDataMember(const IxDataMember &) = delete;
    IxDataMember &operator=(const IxDataMember &) = delete;

    // The column name.
    QString name() const { return m_name; }
    // The SQLite column type, as table creation writes it (also for ALTER TABLE ADD COLUMN).
    QString sqlType() const { return m_sqlType; }
    Kind kind() const { return m_kind; }
    bool isKey() const { return m_kind == Key; }
    // A many-to-one relation: the column holds the key of the related record.
    bool isRelation() const { return m_kind == ManyToOne; }
    long version() const { return m_version; }
    bool isSerializable() const { return m_serialize; }
    // Stored in the table (a member registered with dao = false is not a column).
    bool isDao() const { return m_dao; }
    // An integer key that the database assigns on insert.
    virtual bool isAutoIncrement() const { return false; }

    // The stored value of this member of `owner` (a pointer to the record).
    virtual QVariant toVariant(const void *owner) const = 0;
    // Sets this member of `owner` from a stored value.
    virtual void fromVariant(void *owner, const QVariant &value) const = 0;

    // True when the key of `owner` is not set yet (0 or empty).
    bool isKeyEmpty(const void *owner) const;

private:
    QString m_name;
    QString m_sqlType;
    Kind m_kind;
    long m_version;
    bool m_serialize;
    bool m_dao;
};

// A relation of a record class. A one-to-many relation has no column of its own: the
// related table's foreign-key column holds this record's key. A many-to-one relation is
// also a data member (its column holds the related key).
class IxRelation
{
public:
    enum Kind
    {
        OneToMany,
        ManyToOne
    };
    IxRelation(Kind kind, const QString &name, const QString &targetClass, const QString &foreignKey)
        : m_kind(kind), m_name(name), m_target(targetClass), m_foreignKey(foreignKey)
    {
    }
    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString targetClass() const { return m_target; }
    // One-to-many: the column of the related table that holds this record's key.
    // Many-to-one: this table's column that holds the related key.
    QString foreignKey() const { return m_foreignKey; }

private:
    Kind m_kind;
    QString m_name;
    QString m_target;
    QString m_foreignKey;
};

// A registered class, without its C++ type.
class IxClass
{
public:
    virtual ~IxClass();
    IxClass(const IxClass &) = delete;
    IxClass &operator=(const IxClass &) = delete;

    // The class name, which is also the table name.
    QString name() const { return m_name; }
    QString tableName() const { return m_name; }
    // The kind of the class: "qx::record" for every class registered through register_class.
    QString kind() const { return QStringLiteral("qx::record"); }
    // The key member (null when the class registered none).
    IxDataMember *key() const { return m_key; }
    // The columns in registration order: key, data members and many-to-one relations
    // (members registered with dao = false left out).
    QList<IxDataMember *> dataMembers() const;
    // Every registered member, columns or not.
    QList<IxDataMember *> allMembers() const { return m_members; }
    IxDataMember *dataMember(const QString &column) const;
    // Case-insensitive lookup, as SQLite matches column names.
    IxDataMember *findColumn(const QString &column) const;
    QList<IxRelation *> relations() const { return m_relations; }

    // CREATE TABLE statement for the class's columns.
    QString createTableSql() const;

protected:
    explicit IxClass(const QString &name) : m_name(name) {}
    void addMember(IxDataMember *member);
    void addRelation(IxRelation *relation) { m_relations.append(relation); }

private:
    QString m_name;
    IxDataMember *m_key = nullptr;
    QList<IxDataMember *> m_members;
    QList<IxRelation *> m_relations;
};

// The list of all registered classes, in the order in which they registered.
class QxClassX
{
public:
    static QList<IxClass *> getAllClasses();
    static IxClass *getClass(const QString &name);
    // Called by QxClass<T> once it is registered.
    static void add(IxClass *cls);
};

namespace detail {

template <class T, class V> class QxDataMember : public IxDataMember
{
public:
    QxDataMember(V T::*member, const QString &name, Kind kind, long version, bool serialize, bool dao)
        : IxDataMember(name,
                       kind == Key && std::is_integral<V>::value ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                                                 : trait::sql_traits<V>::sqlType(),
                       kind, version, serialize, dao),
          m_member(member)
    {
    }
    bool isAutoIncrement() const override { return isKey() && std::is_integral<V>::value; }
    QVariant toVariant(const void *owner) const override
    {
        return trait::sql_traits<V>::toSql(static_cast<const T *>(owner)->*m_member);
    }
    void fromVariant(void *owner, const QVariant &value) const override
    {
        trait::sql_traits<V>::fromSql(value, static_cast<T *>(owner)->*m_member);
    }

private:
    V T::*m_member;
};

// A many-to-one relation member: a shared pointer to the related record.
template <class T, class P> class QxManyToOneMember : public IxDataMember
{
    using R = typename trait::smart_pointer<P>::type;

public:
    QxManyToOneMember(P T::*member, const QString &column, long version)
        : IxDataMember(column, QStringLiteral("INTEGER"), ManyToOne, version, true, true), m_member(member)
    {
    }
    QVariant toVariant(const void *owner) const override
    {
        const P &p = static_cast<const T *>(owner)->*m_member;
        IxDataMember *key = QxClass<R>::getSingleton()->key();
        if (!p || !key)
            return QVariant(QVariant::LongLong);
        return key->toVariant(&*p);
    }
    void fromVariant(void *owner, const QVariant &value) const override
    {
        P &p = static_cast<T *>(owner)->*m_member;
        IxDataMember *key = QxClass<R>::getSingleton()->key();
        if (value.isNull() || !key) {
            p = P();
            return;
        }
        P related = trait::smart_pointer<P>::make();
        key->fromVariant(&*related, value);
        p = related;
    }

private:
    P T::*m_member;
};

} // namespace detail

// The registration object of one record class.
template <class T> class QxClass : public IxClass
{
public:
    static QxClass<T> *getSingleton()
    {
        static QxClass<T> *const s = [] {
            auto *c = new QxClass<T>();
            register_class(*c);
            QxClassX::add(c);
            return c;
        }();
        return s;
    }

    // The key member (an integer key is assigned by the database on insert).
    template <class V> IxDataMember *id(V T::*member, const QString &column, long version = 0)
    {
        auto *m = new detail::QxDataMember<T, V>(member, column, IxDataMember::Key, version, true, true);
        addMember(m);
        return m;
    }
    // A stored member under its column name.
    template <class V>
    IxDataMember *data(V T::*member, const QString &column, long version = 0, bool serialize = true, bool dao = true)
    {
        auto *m = new detail::QxDataMember<T, V>(member, column, IxDataMember::Data, version, serialize, dao);
        addMember(m);
        return m;
    }
    // A many-to-one relation: `member` is a shared pointer to the related record, whose key
    // the column `keyColumn` holds. Only the key is read back (the related row is not loaded).
    template <class P> IxRelation *relationManyToOne(P T::*member, const QString &keyColumn, long version = 0)
    {
        static_assert(trait::smart_pointer<P>::value, "a many-to-one relation is a shared pointer");
        using R = typename trait::smart_pointer<P>::type;
        addMember(new detail::QxManyToOneMember<T, P>(member, keyColumn, version));
        auto *r = new IxRelation(IxRelation::ManyToOne, keyColumn, trait::class_name<R>::get(), keyColumn);
        addRelation(r);
        return r;
    }
    // A one-to-many relation: `member` is a list of shared pointers to related records whose
    // column `foreignKey` holds this record's key. It has no column here and is not loaded.
    template <class C>
    IxRelation *relationOneToMany(C T::*member, const QString &name, const QString &foreignKey, long version = 0)
    {
        Q_UNUSED(member)
        Q_UNUSED(version)
        using R = typename trait::smart_pointer<typename C::value_type>::type;
        auto *r = new IxRelation(IxRelation::OneToMany, name, trait::class_name<R>::get(), foreignKey);
        addRelation(r);
        return r;
    }

private:
    QxClass() : IxClass(trait::class_name<T>::get()) {}
};

} // namespace qx

// Declares a record class to the registry (in its header, at global scope).
#define QX_DECLARE_CLASS(T)                                                                                            \
    namespace qx {                                                                                                     \
    namespace trait {                                                                                                  \
    template <> struct class_name<T>                                                                                   \
    {                                                                                                                  \
        static QString get() { return QStringLiteral(#T); }                                                            \
    };                                                                                                                 \
    }                                                                                                                  \
    template <> void register_class(QxClass<T> &t);                                                                    \
    }

// Registers the class at start-up (in its source, at global scope).
#define QX_DEFINE_CLASS(T)                                                                                             \
    [[maybe_unused]] static const bool qx_class_registered_##T = (::qx::QxClass<T>::getSingleton() != nullptr);
