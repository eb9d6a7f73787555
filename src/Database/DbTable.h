#pragma once

#include "log/log.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <QxOrm.h>

// Registers every record class of the database with the ORM registry (the ten classes,
// User included), so that operations over all registered classes see each of them.
// Cheap and idempotent; createTable calls it.
void registerDbClasses();

// Creates the table of record class T on the calling thread's connection unless a table
// of that name (case-sensitive) exists. An existing table is never altered. A failure is
// only logged ("sql").
template <class T> void createTable(const QString &tableName)
{
    registerDbClasses();
    const QStringList tables = qx::QxSqlDatabase::getDatabase().tables(QSql::Tables);
    if (tables.contains(tableName, Qt::CaseSensitive))
        return;
    const QSqlError error = qx::dao::create_table<T>();
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", "Create " + tableName + " Table Error:" + error.text());
}
