#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// How values are kept in the database file. Date-times are local-time texts that sort in
// time order ("2024-03-01T08:05:09.120"), booleans are 0 and 1, and a null date-time or
// date is NULL, so a column can be tested against true and against null.
namespace qx {
namespace sql {

QString dateTimeToText(const QDateTime &dt);
QDateTime dateTimeFromValue(const QVariant &v);
QString dateToText(const QDate &d);
QDate dateFromValue(const QVariant &v);
QString timeToText(const QTime &t);
QTime timeFromValue(const QVariant &v);

// The storage form of any value handed to bind(): date-times, dates and times as texts
// (invalid ones as NULL), booleans as integers, floats as doubles; others unchanged.
QVariant toStorage(const QVariant &v);

// A double-quoted SQL identifier.
QString quoted(const QString &identifier);

} // namespace sql
} // namespace qx
