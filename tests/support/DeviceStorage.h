#pragma once

#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "Util/file/CsvFile.h"

#include <QDirIterator>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QxOrm.h>

// The device's own storage refusing for one test (TestFiles::StorageRefusal on the sandbox's
// folders of the program), and what shows that a failure left the device as it was: the
// database file's md5 (md5sum), its sqlite3 dump and every raw-data file with its md5.
namespace devicestorage {

enum Refusal
{
    DbFile,        // Database/MV410.db immutable
    DbFolder,      // Database/ immutable
    DbFolderFull,  // Database/ on a full tmpfs
    DayFolder,     // the test day folder immutable
    CsvFolderFull, // csvFile/ on a full tmpfs
    QcFolder,      // qcCsvFile/ immutable
    QcFolderFull,  // qcCsvFile/ on a full tmpfs
};

inline QString dbFolder()
{
    return Platform::appDir() + QStringLiteral("/Database");
}
inline QString dbPath()
{
    return dbFolder() + QStringLiteral("/MV410.db");
}
inline QString csvRoot()
{
    return Platform::path(QStringLiteral("/root/MV410/csvFile"));
}
inline QString qcFolder()
{
    return Platform::path(QStringLiteral("/root/MV410/qcCsvFile"));
}

// md5sum of a file (a test tool, not a device program).
inline QString md5(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("md5sum"), {path});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("<md5sum failed>");
    return QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

inline QStringList dump()
{
    return ProgramRun::sqlite(QStringLiteral(".dump"));
}

// Every file below `folder`, hidden ones too (a temporary one would show), with its md5.
inline QStringList snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String("/.filler")))
            files << path.mid(folder.size()) + QLatin1Char(' ') + md5(path);
    }
    files.sort();
    return files;
}
inline QStringList rawDataFiles()
{
    return snapshot(csvRoot()) + snapshot(qcFolder());
}

// Puts the refusal in place; false when it cannot be made (a failure of the test, never a pass).
inline bool refuse(TestFiles::StorageRefusal &storage, Refusal refusal)
{
    switch (refusal) {
    case DbFile:
        return storage.refuse(dbPath());
    case DbFolder:
        return storage.refuse(dbFolder());
    case DbFolderFull:
        // Every thread's connection opens the file on the tmpfs, and the one under it after.
        return storage.fill(dbFolder(), [] { qx::QxSqlDatabase::closeAllDatabases(); });
    case DayFolder:
        return storage.refuse(Platform::path(CsvFile::getInstance()->testCsvPath()));
    case CsvFolderFull:
        return storage.fill(csvRoot());
    case QcFolder:
        return storage.refuse(qcFolder());
    case QcFolderFull:
        return storage.fill(qcFolder());
    }
    return false;
}

} // namespace devicestorage
