/*
 * Holds an SQL text and its values apart until resolve() binds them to a prepared statement,
 * passing each value through sql::toStorage() first. The LIKE helpers build patterns that are
 * meant to be bound as values too.
 */
#include "QxSqlQuery.h"

#include "QxSqlValue.h"

#include <QSqlQuery>

namespace qx {

QxSqlQuery::QxSqlQuery(const char *sql) : m_sql(QString::fromUtf8(sql)) {}

QxSqlQuery::QxSqlQuery(const QString &sql) : m_sql(sql) {}

QxSqlQuery::QxSqlQuery(const QString &sql, const QList<QVariant> &values) : m_sql(sql), m_positional(values) {}

QxSqlQuery &QxSqlQuery::bind(const QString &name, const QVariant &value)
{
    // "id" and ":id" both become ":id", so either spelling replaces the same entry.
    const QString key = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (auto &entry : m_named) {
        if (entry.first == key) {
            entry.second = value;
            return *this;
        }
    }
    m_named.append(qMakePair(key, value));
    return *this;
}

void QxSqlQuery::resolve(QSqlQuery &q) const
{
    for (int i = 0; i < m_positional.size(); ++i)
        q.bindValue(i, sql::toStorage(m_positional.at(i)));
    for (const auto &entry : m_named)
        q.bindValue(entry.first, sql::toStorage(entry.second));
}

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        // The escape character is itself escaped, so a backslash in the text stays literal: 5%_a
        // becomes 5\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likeContains(const QString &text)
{
    return QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
}

} // namespace qx
