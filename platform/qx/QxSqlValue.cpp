/*
 * Converts between Qt values and their form in the database. toStorage() handles the writing side
 * for bound values, and the ...FromValue() functions read columns back, accepting native Qt types
 * as well as text. Text that cannot be parsed comes back as a null date or time, not as an error.
 */
#include "QxSqlValue.h"

namespace qx {
namespace sql {

namespace {
// Fixed-width fields from year down to millisecond make text order equal time order; the quoted T
// is a literal.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss.zzz");
} // namespace

QString dateTimeToText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toLocalTime().toString(kDateTimeFormat) : QString();
}

QDateTime dateTimeFromValue(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    if (v.type() == QVariant::DateTime)
        return v.toDateTime().toLocalTime();
    if (v.type() == QVariant::Date)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return QDateTime();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // Older files may hold "yyyy-MM-dd hh:mm:ss[.zzz]".
        QString iso = text;
        // In "2024-03-01 08:05:09" index 10 is the space after the ten date characters; the size
        // test keeps at(10) in range.
        if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
            iso[10] = QLatin1Char('T');
        dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    }
    return dt.isValid() ? dt.toLocalTime() : QDateTime();
}

QString dateToText(const QDate &d)
{
    return d.isValid() ? d.toString(kDateFormat) : QString();
}

QDate dateFromValue(const QVariant &v)
{
    if (v.isNull())
        return QDate();
    if (v.type() == QVariant::Date || v.type() == QVariant::DateTime)
        return v.toDate();
    const QString text = v.toString().trimmed();
    // The first ten characters are enough, so "2024-03-01T08:05:09.120" also yields its date.
    QDate d = QDate::fromString(text.left(10), kDateFormat);
    return d.isValid() ? d : QDate();
}

QString timeToText(const QTime &t)
{
    return t.isValid() ? t.toString(kTimeFormat) : QString();
}

QTime timeFromValue(const QVariant &v)
{
    if (v.isNull())
        return QTime();
    if (v.type() == QVariant::Time)
        return v.toTime();
    const QString text = v.toString().trimmed();
    QTime t = QTime::fromString(text, Qt::ISODateWithMs);
    return t.isValid() ? t : QTime();
}

QVariant toStorage(const QVariant &v)
{
    // The cast lets QMetaType::Float stand among the cases, as it is not a QVariant::Type value.
    switch (static_cast<int>(v.type())) {
    case QVariant::DateTime: {
        const QDateTime dt = v.toDateTime();
        // A null variant of type String is bound as SQL NULL, not as an empty text.
        return dt.isValid() ? QVariant(dateTimeToText(dt)) : QVariant(QVariant::String);
    }
    case QVariant::Date: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(dateToText(d)) : QVariant(QVariant::String);
    }
    case QVariant::Time: {
        const QTime t = v.toTime();
        return t.isValid() ? QVariant(timeToText(t)) : QVariant(QVariant::String);
    }
    case QVariant::Bool:
        return QVariant(v.toBool() ? 1 : 0);
    case QMetaType::Float:
        return QVariant(static_cast<double>(v.toFloat()));
    default:
        return v;
    }
}

QString quoted(const QString &identifier)
{
    QString s = identifier;
    // Doubling an inner quote keeps it from ending the identifier: a"b becomes "a""b".
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace sql
} // namespace qx
