#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSqlQuery;

namespace qx {

// An SQL text with named placeholders (":name") and the values bound to them. The text is
// either a whole statement (execute_query) or the tail that follows the generated
// "SELECT <columns> FROM <table>" (WHERE ..., ORDER BY ..., LIMIT ... OFFSET ...).
// Values never become part of the text: they reach SQLite only as bound parameters.
class QxSqlQuery
{
public:
    QxSqlQuery() = default;
    QxSqlQuery(const char *sql);
    QxSqlQuery(const QString &sql);
    // `values` are bound in order to "?" placeholders of the text.
    QxSqlQuery(const QString &sql, const QList<QVariant> &values);

    // Binds `value` to the placeholder `name` (":name"; the colon may be left out). Binding
    // a name again replaces its value. An invalid QDateTime, QDate or QTime binds as NULL.
    QxSqlQuery &bind(const QString &name, const QVariant &value);

    QString query() const { return m_sql; }
    bool isEmpty() const { return m_sql.trimmed().isEmpty(); }
    QList<QPair<QString, QVariant>> namedValues() const { return m_named; }
    QList<QVariant> positionalValues() const { return m_positional; }

    // Binds the values (in their storage form) to `q`, which must be prepared with a text
    // that holds this query's placeholders.
    void resolve(QSqlQuery &q) const;

private:
    QString m_sql;
    QList<QPair<QString, QVariant>> m_named;
    QList<QVariant> m_positional;
};

// Escape character of likeContains()/escapeLike(): a condition on such a pattern must read
// "column LIKE :name ESCAPE '\'" (in C++: "... ESCAPE '\\'"), see QX_LIKE_ESCAPE.
#define QX_LIKE_ESCAPE "ESCAPE '\\'"

// `text` with "\", "%" and "_" escaped by "\", so that it matches only itself in a LIKE
// pattern.
QString escapeLike(const QString &text);
// "%" + escapeLike(text) + "%": matches values that contain `text` anywhere.
QString likeContains(const QString &text);

} // namespace qx
