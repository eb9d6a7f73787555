/*
 * Gives each thread its own connection to the one configured database and reopens it when the
 * settings change. The setters write shared settings under a mutex and raise a generation number;
 * getDatabase() compares that number with the one kept beside the thread's connection. No thread
 * touches another thread's connection, so closeAllDatabases() frees the caller's at once and
 * leaves the rest to notice the new generation. A file name must be set before the first
 * getDatabase(), because an empty one is an error.
 */
#include "QxSqlDatabase.h"

#include <QAtomicInt>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThreadStorage>

namespace qx {

namespace {

struct Settings
{
    mutable QMutex mutex;
    QString driverName = QStringLiteral("QSQLITE");
    QString databaseName;
    bool verifyOffsetRelation = false;
    int busyTimeoutMs = 10000;
    // Bumped by every change and by closeAllDatabases: a thread whose connection is of an
    // older generation closes it and opens a new one.
    int generation = 0;
};

Settings &settings()
{
    static Settings s;
    return s;
}

// Qt keeps connection names in one process-wide table, where adding a name already in use replaces
// the earlier connection; the counter keeps names apart across threads.
QAtomicInt g_connectionCounter;

// The calling thread's connection, removed when the thread ends.
struct ThreadConnection
{
    QString name;
    // Generations start at 0 and only grow, so -1 matches none of them.
    int generation = -1;

    ~ThreadConnection() { release(); }
    void release()
    {
        // An empty name means no connection is held, which makes a second release() harmless.
        if (name.isEmpty())
            return;
        {
            // The inner scope ends this handle before removeDatabase(), which must not run while a
            // QSqlDatabase for that name is alive. The `false` keeps database() from opening a
            // connection just to close it.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
        name.clear();
        generation = -1;
    }
};

QThreadStorage<ThreadConnection *> &threadConnections()
{
    // QThreadStorage owns the stored pointers: it deletes a thread's entry when the thread ends,
    // and the destructor then releases the connection.
    static QThreadStorage<ThreadConnection *> storage;
    return storage;
}

ThreadConnection *currentConnection()
{
    QThreadStorage<ThreadConnection *> &storage = threadConnections();
    if (!storage.hasLocalData())
        storage.setLocalData(new ThreadConnection);
    return storage.localData();
}

// The caller must hold s.mutex, since the generation is a plain int.
void bump(Settings &s)
{
    ++s.generation;
}

// The database file may hold patient data and remembered Wi-Fi passphrases: owner only.
void restrictFile(const QString &path)
{
    // These names are not plain file paths, so there is nothing to set permissions on.
    if (path.isEmpty() || path == QLatin1String(":memory:") || path.startsWith(QLatin1String("file:")))
        return;
    if (QFile::exists(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QxSqlDatabase *QxSqlDatabase::getSingleton()
{
    static QxSqlDatabase instance;
    return &instance;
}

void QxSqlDatabase::setDriverName(const QString &driverName)
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    // Setting the same value again leaves the generation alone and costs no reconnects.
    if (s.driverName != driverName) {
        s.driverName = driverName;
        bump(s);
    }
}

void QxSqlDatabase::setDatabaseName(const QString &databaseName)
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    if (s.databaseName != databaseName) {
        s.databaseName = databaseName;
        bump(s);
    }
}

void QxSqlDatabase::setVerifyOffsetRelation(bool verify)
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    // No bump here: opening a connection does not depend on this flag, so open ones stay valid.
    s.verifyOffsetRelation = verify;
}

void QxSqlDatabase::setBusyTimeout(int ms)
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    if (s.busyTimeoutMs != ms) {
        // A negative time is stored as 0.
        s.busyTimeoutMs = qMax(0, ms);
        bump(s);
    }
}

QString QxSqlDatabase::getDriverName() const
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    return s.driverName;
}

QString QxSqlDatabase::getDatabaseName() const
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    return s.databaseName;
}

bool QxSqlDatabase::getVerifyOffsetRelation() const
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    return s.verifyOffsetRelation;
}

int QxSqlDatabase::getBusyTimeout() const
{
    Settings &s = settings();
    QMutexLocker lock(&s.mutex);
    return s.busyTimeoutMs;
}

QSqlDatabase QxSqlDatabase::getDatabase(QSqlError &error)
{
    error = QSqlError();
    QString driverName, databaseName;
    int busyTimeout = 0, generation = 0;
    {
        // The settings are copied under the lock and used after it, so a slow open blocks no other
        // thread. If a setting changes meanwhile, the older generation is recorded below and the
        // next call reconnects.
        Settings &s = settings();
        QMutexLocker lock(&s.mutex);
        driverName = s.driverName;
        databaseName = s.databaseName;
        busyTimeout = s.busyTimeoutMs;
        generation = s.generation;
    }

    ThreadConnection *tc = currentConnection();
    if (!tc->name.isEmpty() && tc->generation == generation) {
        QSqlDatabase db = QSqlDatabase::database(tc->name, false);
        if (db.isOpen())
            return db;
    }
    tc->release();

    if (databaseName.isEmpty()) {
        error = QSqlError(QStringLiteral("no database file set"), QString(), QSqlError::ConnectionError);
        return QSqlDatabase();
    }
    if (!QSqlDatabase::isDriverAvailable(driverName)) {
        error = QSqlError(QStringLiteral("database driver not available: ") + driverName, QString(),
                          QSqlError::ConnectionError);
        return QSqlDatabase();
    }

    const QString name = QStringLiteral("qx_connection_%1").arg(g_connectionCounter.fetchAndAddOrdered(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName, name);
        db.setDatabaseName(databaseName);
        if (driverName == QLatin1String("QSQLITE"))
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout));
        if (!db.open()) {
            error = db.lastError();
            // A failed open must leave a real error, because the check below takes NoError as
            // success.
            if (error.type() == QSqlError::NoError)
                error = QSqlError(QStringLiteral("cannot open ") + databaseName, QString(), QSqlError::ConnectionError);
        }
    }
    if (error.type() != QSqlError::NoError) {
        QSqlDatabase::removeDatabase(name);
        return QSqlDatabase();
    }
    // Recorded only after a successful open, so a failure leaves the thread without a connection
    // and the next call tries again.
    tc->name = name;
    tc->generation = generation;
    if (driverName == QLatin1String("QSQLITE")) {
        // Runs after open(), because restrictFile() passes over a file that does not exist yet.
        restrictFile(databaseName);
        // A file may come from a USB stick: functions with side effects are not run from
        // the file's own triggers and views. The program's schema has neither.
        QSqlQuery pragma(QSqlDatabase::database(name, false));
        pragma.exec(QStringLiteral("PRAGMA trusted_schema=OFF"));
    }
    return QSqlDatabase::database(name, false);
}

QSqlDatabase QxSqlDatabase::getDatabase()
{
    // The reason for a failure is dropped here, so the caller has to test isOpen().
    QSqlError ignored;
    return getDatabase(ignored);
}

void QxSqlDatabase::closeAllDatabases()
{
    {
        Settings &s = settings();
        QMutexLocker lock(&s.mutex);
        // Other threads keep the file open until their own next getDatabase() call sees the new
        // generation.
        bump(s);
    }
    QThreadStorage<ThreadConnection *> &storage = threadConnections();
    if (storage.hasLocalData())
        storage.localData()->release();
}

} // namespace qx
