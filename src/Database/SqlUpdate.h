#pragma once

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class Version;

// Schema migration and the table utilities that the bootstrap, the migration and the table
// wipe share. None reports a result; all log to "sql".

// Migrates when the stored version is not "26": adds missing columns, then runs the steps.
void updateSql();
// Adds to each existing table of a registered class every column of the class that the
// table lacks (a column is present when the table has a column of exactly that name).
void updageDbTable(QSqlDatabase db);
// Raises the version row one step at a time up to 26 with each step's data fix.
void updateDbVersion(QSharedPointer<Version> ver);
// Drops and recreates (empty, current columns) FaultInfoTable and DeviceSelfCheckReport.
void updateSeltCheck();
// Drops one table on the calling thread's connection.
void dropTable(const QString &table);
// Deletes every row of one table on `db`.
void deleteTable(const QString &table, QSqlDatabase &db);
// Empties every table of a registered class and rebuilds the two self-check tables.
void deleteAllTable();
