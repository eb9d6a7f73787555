#include "SingletonThreads/Copy/ImportFileThread.h"

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "Util/file/ImportStaging.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const int kUdiskWaitMs = 2000;
const char kFolderPrefix[] = "Hemvia_Data_";

QDateTime folderTime(const QString &name)
{
    const QStringList parts = name.split('_');
    if (parts.isEmpty())
        return QDateTime();
    return QDateTime::fromString(parts.last(), QStringLiteral("yyyyMMddhhmmss"));
}

// Room kept free for what the device stores meanwhile and at its next start: new results and
// their raw data, and the journals of the start's install and rewrite of the imported reports.
// The databases count twice on top of it: the stick's copy beside the file made of its rows,
// and at the start the waiting file beside the rows it puts in place.
const qint64 kRoomMarginBytes = 64 * 1024 * 1024;

bool matchesCsv(const QString &path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// Whether a raw-data file or folder of the export can take its place in the device's tree:
// a file cannot replace a folder, nor a folder a file.
bool fitsTarget(const MVFileInterface::MediumEntry &entry, const QString &target)
{
    const QFileInfo info(target);
    if (!info.exists() && !info.isSymLink())
        return true;
    const bool realFolder = info.isDir() && !info.isSymLink();
    return entry.folder == realFolder;
}

} // namespace

bool pathSort(const QString &a, const QString &b)
{
    const QDateTime timeA = folderTime(a);
    const QDateTime timeB = folderTime(b);
    if (!timeA.isValid())
        return false;
    return !timeB.isValid() || timeA > timeB;
}

ImportFileThread *ImportFileThread::getInstance()
{
    static ImportFileThread instance;
    return &instance;
}

void ImportFileThread::startThread()
{
    start();
}

void ImportFileThread::run()
{
    LOG_INFO("main", QStringLiteral("ImportFileThread start"));
    importFile();
    LOG_INFO("main", QStringLiteral("ImportFileThread end"));
}

void ImportFileThread::importFile()
{
    copiedCount = 0;
    const QString uPath = MVFileInterface::getUdiskPath(kUdiskWaitMs);
    if (uPath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("uPath.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "找不到U盘,请检查U盘!"));
        return;
    }
    // What an earlier import left and the start could neither finish nor undo (the storage
    // refused it) would make this one fail after the whole copy, or mix with it.
    if (ImportStaging::hasLeftover()) {
        LOG_INFO("main", QStringLiteral("import refused, an earlier import is left over"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "上次导入的文件无法清除,无法导入"));
        return;
    }
    const QString prefix = QString::fromLatin1(kFolderPrefix);
    LOG_INFO("main", QStringLiteral("pathPre:") + prefix);
    QStringList allFolders;
    MVFileInterface::getRelaFolders(uPath, prefix, allFolders);
    if (allFolders.isEmpty()) {
        LOG_INFO("main", QStringLiteral("allFolders.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入数据不存在"));
        return;
    }
    std::stable_sort(allFolders.begin(), allFolders.end(), pathSort);
    const QString importPath = uPath + allFolders.first();
    LOG_INFO("main", QStringLiteral("importPath:") + Platform::devicePath(importPath));
    // Only what lies on the stick is read: a link could hand the device any file of its own, or
    // of another medium, as an export.
    QList<MVFileInterface::MediumEntry> csvEntries;
    QList<MVFileInterface::MediumEntry> dbEntries;
    QString outside;
    if (!MVFileInterface::listMediumTree(importPath, QStringLiteral("csvFile"), true, csvEntries, outside) ||
        !MVFileInterface::listMediumTree(importPath, QStringLiteral("Database"), false, dbEntries, outside)) {
        LOG_INFO("main", QStringLiteral("import refused, not on the stick:") + outside);
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
        return;
    }
    // The database part is the files the export writes, and only when the stick's copy was
    // closed: a journal beside it means the file alone is not the database. Any other "*.db"
    // file is one the program never opens: it is copied as it came.
    QList<MVFileInterface::MediumEntry> dbFiles;
    QList<MVFileInterface::MediumEntry> otherDbFiles;
    QString openJournal;
    const QStringList dbNames = dbFileNames();
    for (const auto &entry : qAsConst(dbEntries)) {
        const QString name = QFileInfo(entry.path).fileName();
        if (dbNames.contains(name))
            dbFiles << entry;
        else if (dbNames.contains(journalDatabase(name), Qt::CaseInsensitive))
            openJournal = name;
        else if (!entry.folder && name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            otherDbFiles << entry;
    }
    int csvCount = 0;
    qint64 bytes = 0;
    for (const auto &entry : qAsConst(csvEntries)) {
        csvCount += !entry.folder && matchesCsv(entry.path);
        bytes += entry.size;
    }
    qint64 dbBytes = 0;
    for (const auto &entry : qAsConst(dbFiles))
        dbBytes += entry.size;
    for (const auto &entry : qAsConst(otherDbFiles))
        bytes += entry.size;
    emit sigBarRange(csvCount + dbFiles.size() + otherDbFiles.size());
    if (csvCount == 0) {
        LOG_INFO("main", QStringLiteral("csvFileList.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入数据不存在"));
        return;
    }
    if (dbFiles.isEmpty() && otherDbFiles.isEmpty()) {
        LOG_INFO("main", QStringLiteral("dbFileList.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入数据不存在"));
        return;
    }
    if (!openJournal.isEmpty()) {
        LOG_INFO("main", QStringLiteral("import refused, database not closed:") + openJournal);
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
        return;
    }
    const qint64 needed = bytes + 2 * dbBytes + kRoomMarginBytes;
    const qint64 room = MVFileInterface::uDiskFreeStorage(Platform::appDir());
    if (room < needed) {
        LOG_INFO("main", QStringLiteral("import refused, %1 bytes needed, %2 free").arg(needed).arg(room));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "仪器存储空间不足,无法导入"));
        return;
    }
    const QString csvTarget = Platform::path(QStringLiteral("/root/MV410"));
    for (const auto &entry : csvEntries + otherDbFiles) {
        if (!fitsTarget(entry, csvTarget + '/' + entry.path)) {
            LOG_INFO("main", QStringLiteral("import refused, no place for:") + entry.path);
            emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
            return;
        }
    }
    QThread::msleep(500);
    const QString staging = ImportStaging::stagingFolder();
    if (!copyDirFile(importPath, staging, csvEntries, false)) {
        LOG_INFO("main", QStringLiteral("copy csv false"));
        fail();
        return;
    }
    if (!copyDirFile(importPath, staging, dbFiles, true) ||
        !copyDirFile(importPath, staging + QStringLiteral("/files"), otherDbFiles, false)) {
        LOG_INFO("main", QStringLiteral("copy db false"));
        fail();
        return;
    }
    if (!ImportStaging::install()) {
        // Undone: the device is the old one again.
        LOG_INFO("main", QStringLiteral("import refused by the device's storage"));
        ImportStaging::clearStaging();
        Config::sync();
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "仪器存储拒绝了导入,导入失败"));
        return;
    }
    emit sigImportMsg(0, QCoreApplication::translate("QObject", "导入成功,仪器即将重启"));
}

void ImportFileThread::fail()
{
    // Nothing of a failed run stays on the device.
    ImportStaging::clearStaging();
    Config::sync();
    emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
}

bool ImportFileThread::copyDirFile(const QString &srcPath, const QString &dstPath,
                                   const QList<MVFileInterface::MediumEntry> &entries, bool database)
{
    LOG_INFO("main", QStringLiteral("copyDirFile srcPath:") + Platform::devicePath(srcPath));
    LOG_INFO("main", QStringLiteral("copyDirFile dstPath:") + Platform::devicePath(dstPath));
    if (StatusBarThread::getInstance()->usbPath().isEmpty()) {
        LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
        return false;
    }
    for (const auto &entry : entries) {
        if (StatusBarThread::getInstance()->usbPath().isEmpty()) {
            LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
            return false;
        }
        const QString target = dstPath + '/' + entry.path;
        if (entry.folder) {
            if (!QDir().mkpath(target)) {
                LOG_INFO("main", QStringLiteral("dstDir.mkpath(dstDir.path() false ") + Platform::devicePath(target));
                return false;
            }
            Config::sync();
            continue;
        }
        // A database of the stick is copied as it lies beside the staging's tree; the device
        // makes its own file of the rows in it.
        const QString copy = database ? dstPath + QStringLiteral("/stick/") + entry.path : target;
        for (const QString &folder : {QFileInfo(copy).path(), QFileInfo(target).path()}) {
            if (!QDir().mkpath(folder)) {
                LOG_INFO("main", QStringLiteral("dstDir.mkpath(dstDir.path() false ") + Platform::devicePath(folder));
                return false;
            }
        }
        if (!MVFileInterface::copyMediumFile(srcPath, entry, copy)) {
            LOG_INFO("main", QStringLiteral("QFile::copy false:") + Platform::devicePath(srcPath + '/' + entry.path));
            return false;
        }
        if (database) {
            QString problem;
            const bool made = hasSqliteHeader(copy) ? makeImportedDb(copy, target, problem)
                                                    : (problem = QStringLiteral("no database"), false);
            QFile::remove(copy);
            if (!made) {
                LOG_INFO("main", QStringLiteral("imported database refused:") + entry.path + ' ' + problem);
                return false;
            }
        }
        ++copiedCount;
        emit sigImporting(copiedCount);
        Config::sync();
    }
    return true;
}
