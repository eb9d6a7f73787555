#include "QxClass.h"

#include <QMutex>
#include <QMutexLocker>

namespace qx {

bool IxDataMember::isKeyEmpty(const void *owner) const
{
    const QVariant v = toVariant(owner);
    if (v.isNull())
        return true;
    switch (static_cast<int>(v.type())) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return v.toLongLong() == 0;
    default:
        return v.toString().isEmpty();
    }
}

IxClass::~IxClass()
{
    qDeleteAll(m_members);
    qDeleteAll(m_relations);
}

void IxClass::addMember(IxDataMember *member)
{
    if (member->isKey() && !m_key)
        m_key = member;
    m_members.append(member);
}

QList<IxDataMember *> IxClass::dataMembers() const
{
    QList<IxDataMember *> out;
    for (IxDataMember *m : m_members) {
        if (m->isDao())
            out.append(m);
    }
    return out;
}

IxDataMember *IxClass::dataMember(const QString &column) const
{
    for (IxDataMember *m : m_members) {
        if (m->isDao() && m->name() == column)
            return m;
    }
    return nullptr;
}

IxDataMember *IxClass::findColumn(const QString &column) const
{
    if (IxDataMember *m = dataMember(column))
        return m;
    for (IxDataMember *m : m_members) {
        if (m->isDao() && m->name().compare(column, Qt::CaseInsensitive) == 0)
            return m;
    }
    return nullptr;
}

QString IxClass::createTableSql() const
{
    QStringList columns;
    for (IxDataMember *m : dataMembers())
        columns << sql::quoted(m->name()) + QLatin1Char(' ') + m->sqlType();
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(sql::quoted(m_name), columns.join(QStringLiteral(", ")));
}

namespace {
struct Registry
{
    QMutex mutex;
    QList<IxClass *> classes;
};
Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

QList<IxClass *> QxClassX::getAllClasses()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.classes;
}

IxClass *QxClassX::getClass(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    for (IxClass *c : r.classes) {
        if (c->name() == name)
            return c;
    }
    return nullptr;
}

void QxClassX::add(IxClass *cls)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    if (!r.classes.contains(cls))
        r.classes.append(cls);
}

} // namespace qx
