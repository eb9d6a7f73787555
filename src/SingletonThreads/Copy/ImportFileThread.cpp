#include "SingletonThreads/Copy/ImportFileThread.h"

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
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
    const QString csvSource = importPath + QStringLiteral("/csvFile/");
    const QString dbSource = importPath + QStringLiteral("/Database/");
    // Only what lies on the stick is read: a linked folder could hand the device any folder of
    // its own, or of another medium, as an export.
    QString outside;
    const bool onStick = !QFileInfo(importPath).isSymLink() &&
                         MVFileInterface::isTreeInside(importPath + QStringLiteral("/csvFile"), uPath, outside) &&
                         MVFileInterface::isTreeInside(importPath + QStringLiteral("/Database"), uPath, outside);
    if (!onStick) {
        LOG_INFO("main", QStringLiteral("import refused, not on the stick:") +
                             (outside.isEmpty() ? Platform::devicePath(importPath) : outside));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
        return;
    }
    const QStringList csvFileList = MVFileInterface::findFile(csvSource, QString(), QStringLiteral("*.csv"), true);
    const QStringList dbFileList = MVFileInterface::findFile(dbSource, QString(), QStringLiteral("*.db"), true);
    emit sigBarRange(csvFileList.size() + dbFileList.size());
    if (csvFileList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("csvFileList.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入数据不存在"));
        return;
    }
    if (dbFileList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("dbFileList.isEmpty()"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入数据不存在"));
        return;
    }
    QThread::msleep(500);
    if (!copyDirFile(csvSource, Platform::path(QStringLiteral("/root/MV410/csvFile")))) {
        LOG_INFO("main", QStringLiteral("copy csv false"));
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
        return;
    }
    m_staged.clear();
    if (!copyDirFile(dbSource, Platform::path(QStringLiteral("/root/MV410/Database")), true)) {
        LOG_INFO("main", QStringLiteral("copy db false"));
        // A database staged by a failed run never replaces the device's own.
        for (const QString &staged : qAsConst(m_staged))
            QFile::remove(staged);
        m_staged.clear();
        Config::sync();
        emit sigImportMsg(1, QCoreApplication::translate("QObject", "导入失败"));
        return;
    }
    Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("IsImportDb")}, {true},
                         QStringLiteral(INIT_INI_PATH));
    emit sigImportMsg(0, QCoreApplication::translate("QObject", "导入成功,仪器即将重启"));
}

bool ImportFileThread::copyDirFile(const QString &srcPath, const QString &dstPath, bool database)
{
    LOG_INFO("main", QStringLiteral("copyDirFile srcPath:") + Platform::devicePath(srcPath));
    LOG_INFO("main", QStringLiteral("copyDirFile dstPath:") + Platform::devicePath(dstPath));
    if (StatusBarThread::getInstance()->usbPath().isEmpty()) {
        LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
        return false;
    }
    const QFileInfoList entries = QDir(srcPath).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (StatusBarThread::getInstance()->usbPath().isEmpty()) {
            LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
            return false;
        }
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (!copyDirFile(entry.absoluteFilePath(), dstPath + '/' + name, database)) {
                LOG_INFO("main", QStringLiteral("copyDirFile false:") + Platform::devicePath(entry.absoluteFilePath()) +
                                     ' ' + name);
                return false;
            }
            Config::sync();
            continue;
        }
        if (!entry.isFile())
            continue;
        QDir dstDir(dstPath);
        if (!dstDir.exists() && !dstDir.mkpath(dstPath)) {
            LOG_INFO("main", QStringLiteral("dstDir.mkpath(dstDir.path() false ") + Platform::devicePath(dstPath));
            return false;
        }
        const bool isDb = database && name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
        const QString target = dstPath + '/' + (isDb ? importedDbName(name) : name);
        if (isDb)
            m_staged.append(target);
        if (!MVFileInterface::copyFile(entry.absoluteFilePath(), target)) {
            LOG_INFO("main", QStringLiteral("QFile::copy false:") + Platform::devicePath(entry.absoluteFilePath()) +
                                 ' ' + name);
            return false;
        }
        if (isDb) {
            QString problem;
            if (!hasSqliteHeader(target) || !checkDbFile(target, problem)) {
                LOG_INFO("main", QStringLiteral("imported database refused:") + name + ' ' + problem);
                QFile::remove(target);
                return false;
            }
        }
        ++copiedCount;
        emit sigImporting(copiedCount);
        Config::sync();
    }
    return true;
}
