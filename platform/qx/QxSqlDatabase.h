#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace qx {

// The process-wide connection settings and the connections: every thread that touches the
// database gets its own connection to the one file, opened on first use with the settings
// of the moment and closed when the thread ends. A busy time-out makes a writer wait for
// another thread's write instead of failing with "database is locked".
class QxSqlDatabase
{
public:
    static QxSqlDatabase *getSingleton();

    // Changing a setting makes every thread open a fresh connection at its next use.
    void setDriverName(const QString &driverName);
    void setDatabaseName(const QString &databaseName);
    void setVerifyOffsetRelation(bool verify);
    // How long a statement waits for a lock held by another connection (ms).
    void setBusyTimeout(int ms);

    QString getDriverName() const;
    QString getDatabaseName() const;
    bool getVerifyOffsetRelation() const;
    int getBusyTimeout() const;

    // The calling thread's open connection to the configured file (opened when needed). On
    // failure the returned connection is not open and `error` says why.
    static QSqlDatabase getDatabase(QSqlError &error);
    static QSqlDatabase getDatabase();

    // Releases the connections, so that the file can be deleted or replaced: the calling
    // thread's connection is closed at once, those of other threads are closed and reopened
    // by their own thread at its next use (a connection belongs to the thread that made it).
    static void closeAllDatabases();

private:
    QxSqlDatabase() = default;
};

} // namespace qx
