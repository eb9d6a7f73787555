// The cloud library's file callbacks: software upgrade packages, card-lot code packages and
// log archives.
#include "Cloud/CloudLinkKitImpl.h"

#include "Config/Config.h"
#include "Database/QRCodeTable.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "Util/QRCode/QRCodeTool.h"
#include "Util/file/MVFileInterface.h"
#include "Util/file/UpgradeStaging.h"
#include "log/log.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>

namespace {

const char kCloudUpgradeDir[] = "/root/MV410/CloudUpgrade/";
const char kCloudQRCodeDir[] = "/root/MV410/CloudQRCode/";
const char kCloudLogDir[] = "/root/MV410/CloudLog/";
const char kLogTempDir[] = "/root/MV410/LogTemp/";
const char kCsvRoot[] = "/root/MV410/csvFile";
const char kTar[] = "/usr/bin/tar";
const char kPackageMarker[] = "Hemvia_All_Upgrade";
const char kDateFormat[] = "yyyy-MM-dd";
const int kUnzipTimeoutMs = 120000;
const int kTarTimeoutMs = 1800000;
const int kWaitStepMs = 100;
const int kDownloaded = 3;

QString text(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), int(utf8.size()));
}

QString dir(const char *folder)
{
    return QString::fromLatin1(folder);
}

QString mapped(const QString &devicePath)
{
    return Platform::path(devicePath);
}

// Runs `work` on the global thread pool and waits for it on the calling thread in 100 ms
// steps of a nested event loop.
template <typename Work> bool runOnPoolAndWait(Work work)
{
    QFuture<bool> future = QtConcurrent::run(QThreadPool::globalInstance(), work);
    while (!future.isFinished())
        Config::msSleep(kWaitStepMs);
    return future.result();
}

// Copies the downloaded package into the working folder and unpacks it there. The archive is
// refused unread when a member is a symbolic link or would land outside the folder.
bool copyAndUnpack(const QString &package, const QString &toPath, const QString &workDir)
{
    if (!Config::upzipArgvInThread({{QStringLiteral("cp"), QStringLiteral("--"), mapped(package), mapped(toPath)}},
                                   kUnzipTimeoutMs))
        return false;
    if (!MVFileInterface::zipMembersPlain(toPath))
        return false;
    return Config::upzipArgvInThread(
        {{QStringLiteral("unzip"), QStringLiteral("-o"), mapped(toPath), QStringLiteral("-d"), mapped(workDir)}},
        kUnzipTimeoutMs);
}

void writeStagingKeys(bool staged, const QString &zipName)
{
    QStringList keys = {QStringLiteral("isUpgradeOk"), QStringLiteral("ZipName")};
    QList<QVariant> values = {staged, zipName};
    if (staged) {
        // A completed staging re-arms the package's one night reboot (the cloud task thread
        // keeps the name it rebooted for), also when a package of the same name was rebooted
        // into before and then offered again.
        keys << QStringLiteral("RebootZipName");
        values << QString();
    }
    Config::writeIniPara(QStringLiteral("CloudService"), keys, values, QStringLiteral(INIT_INI_PATH));
}

// A file id or serial number that names an archive: letters, digits, "_", "." and "-" only,
// never "..". The serial number may be absent (the name then begins with the hyphen).
bool isArchiveWord(const QString &word, bool mayBeEmpty)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    if (word.isEmpty())
        return mayBeEmpty;
    return allowed.match(word).hasMatch() && !word.contains(QLatin1String(".."));
}

// The folders whose files may leave the device in a log archive: [CloudService] LogFileRoots,
// a comma-separated list (the program's logs, the raw-data CSV files and the cloud library's
// logs by default), as canonical paths of the folders that exist.
QStringList logRoots()
{
    const QStringList defaults = {QStringLiteral("/root/MV410/logs"), QString::fromLatin1(kCsvRoot),
                                  QStringLiteral("/root/MV410/httplog")};
    const QVariant value = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("LogFileRoots"),
                                               QVariant(defaults), QStringLiteral(INIT_INI_PATH));
    const QStringList listed = value.type() == QVariant::StringList
                                   ? value.toStringList()
                                   : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList roots;
    for (const QString &root : listed) {
        const QString canonical = QFileInfo(mapped(root.trimmed())).canonicalFilePath();
        if (!canonical.isEmpty())
            roots << canonical;
    }
    return roots;
}

bool underRoot(const QString &canonical, const QStringList &roots)
{
    for (const QString &root : roots) {
        if (canonical == root || canonical.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

// What one requested path stands for in a log archive: regular files (a folder stands for
// the files of its tree), or, for a path outside the allowed folders, nothing and `refused`.
struct LogFiles
{
    QStringList files;
    bool refused = false;
};

// The regular files of a requested path, only inside the allowed roots; links are never
// followed or packed.
LogFiles regularFiles(const QString &devicePath, const QStringList &roots)
{
    LogFiles out;
    const QFileInfo info(mapped(devicePath));
    if (!info.exists() || info.isSymLink())
        return out;
    const QString canonical = info.canonicalFilePath();
    if (!underRoot(canonical, roots)) {
        LOG_INFO("cloud", QStringLiteral("log path refused:") + devicePath);
        out.refused = true;
        return out;
    }
    if (info.isFile()) {
        out.files << canonical;
        return out;
    }
    if (info.isDir()) {
        QDirIterator it(canonical, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isSymLink() && it.fileInfo().isFile())
                out.files << it.filePath();
        }
    }
    return out;
}

// What is packed for one requested path: a CSV file is searched by name under the CSV root
// (it may have moved to another day folder); a path that cannot be found, or may not be
// packed, is replaced by the empty LogTemp folder.
LogFiles logEntries(const QString &devicePath, const QStringList &roots)
{
    LogFiles entries;
    QString last = devicePath.section(QLatin1Char('/'), -1);
    if (devicePath.contains(QLatin1String(kCsvRoot)) && last.contains(QLatin1String(".csv"))) {
        last.remove(QStringLiteral(".csv"));
        const QStringList found = MVFileInterface::findFile(dir(kCsvRoot), last, QStringLiteral("*.csv"), true);
        if (!found.isEmpty())
            entries = regularFiles(found.first(), roots);
    } else {
        entries = regularFiles(devicePath, roots);
    }
    if (entries.files.isEmpty())
        entries.files << mapped(dir(kLogTempDir));
    return entries;
}

// The names tar is to pack, each ended by a NUL byte: tar reads them verbatim (see the
// command), so every name, with blanks, line ends, backslashes or a leading dash, is the file
// it names.
bool writeFileList(const QString &listPath, const QStringList &entries)
{
    QFile list(listPath);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (list.write(name.constData(), name.size() + 1) != name.size() + 1)
            return false;
    }
    return list.flush();
}

void fillLogInfo(LogFileUploadInfo &info, const QString &name)
{
    info.fileName = name.toStdString();
    info.filePath = dir(kCloudLogDir).toStdString();
    info.isOk = true;
}

} // namespace

bool CloudLinkKitImpl::setUpdateFileDownloadState(std::string fileName, std::string &errorText)
{
    const QString name = text(fileName);
    if (!name.contains(QLatin1String(kPackageMarker)) || !MVFileInterface::isSafeFileName(name)) {
        LOG_INFO("cloud", QStringLiteral("Upgrade package name error:") + name);
        errorText = "Upgrade package name error";
        return false;
    }
    const bool enabled = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("OtaEnable"), true,
                                             QStringLiteral(INIT_INI_PATH));
    LOG_INFO("cloud", QStringLiteral("Upgrade Enable:%1").arg(enabled ? 1 : 0));
    if (!enabled) {
        errorText = "Upgrade Disable";
        return false;
    }
    LOG_INFO("cloud", QStringLiteral("setUpdateFileDownloadState:") + name);
    if (DevVersion::getInstance().compare(name)) {
        LOG_INFO("cloud", QStringLiteral("Update Version"));
        return true;
    }
    LOG_INFO("cloud", QStringLiteral("Outdated Version"));
    errorText = "Outdated Version";
    return false;
}

bool CloudLinkKitImpl::notifyUpgradeTaskOver(std::string filePath, EM_UpgradeTaskOverType type, std::string &errorInfo)
{
    const QString path = text(filePath);
    LOG_INFO("cloud", QStringLiteral("notifyUpgradeTaskOver filePath:%1").arg(path));
    if (path.isEmpty()) {
        errorInfo = "upgradeFilePath is empty";
        return false;
    }
    if (int(type) != kDownloaded) {
        errorInfo = "UpgradeTaskOverType is not Successed";
        return false;
    }
    QString result;
    const bool staged = runOnPoolAndWait([this, &path, &result] { return handleCloudUpgradeFile(path, result); });
    LOG_INFO("cloud", QStringLiteral("errorInfo:%1").arg(result));
    errorInfo = result.toStdString();
    return staged;
}

bool CloudLinkKitImpl::handleCloudUpgradeFile(QString filePath, QString &errorText)
{
    static std::atomic<bool> bIsBusy{false};
    LOG_INFO("cloud", QStringLiteral("handleCloudUpgradeFile ") + filePath);
    bool idle = false;
    if (!bIsBusy.compare_exchange_strong(idle, true)) {
        LOG_INFO("cloud", QStringLiteral("The upgrade is in progress"));
        errorText = QStringLiteral("The upgrade is in progress");
        return false;
    }
    struct ClearBusy
    {
        ~ClearBusy() { bIsBusy = false; }
    } clearBusy;

    const bool isUpgradeOk = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("isUpgradeOk"), false,
                                                 QStringLiteral(INIT_INI_PATH));
    const QString zipName = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("ZipName"), QString(),
                                                QStringLiteral(INIT_INI_PATH));
    const QString fileName = filePath.section(QLatin1Char('/'), -1);
    if (isUpgradeOk && !zipName.isEmpty() && fileName == zipName) {
        LOG_INFO("cloud", QStringLiteral("isUpgradeOk true"));
        errorText = QStringLiteral("The upgrade has been completed");
        return true;
    }
    if (!MVFileInterface::isSafeFileName(fileName)) {
        LOG_INFO("cloud", QStringLiteral("Upgrade package name error:") + fileName);
        errorText = QStringLiteral("Upgrade package name error");
        return false;
    }

    // Whatever was staged goes now: the keys say so before the folder is emptied.
    writeStagingKeys(false, QString());
    QDir().mkpath(mapped(dir(kCloudUpgradeDir)));
    // What the storage keeps of an earlier package would lie beside this one.
    if (!MVFileInterface::deleteDirFiles(dir(kCloudUpgradeDir)) || !UpgradeStaging::clearStaging()) {
        LOG_INFO("cloud", QStringLiteral("upgrade folders cannot be emptied"));
        errorText = QStringLiteral("Upgrade folder cannot be emptied");
        return false;
    }
    LOG_INFO("cloud", QStringLiteral("cloud filePath:") + filePath);
    const QString toPath = dir(kCloudUpgradeDir) + fileName;
    LOG_INFO("cloud", QStringLiteral("cloud toPath:") + toPath);
    const QString cloudUpgradePath = dir(kCloudUpgradeDir) + QString(fileName).remove(QStringLiteral(".zip"));
    LOG_INFO("cloud", QStringLiteral("cloudUpgradePath:") + cloudUpgradePath);

    if (!copyAndUnpack(filePath, toPath, dir(kCloudUpgradeDir))) {
        LOG_INFO("cloud", QStringLiteral("unzip %1 failed").arg(toPath));
        // What a failed unpacking left (a damaged member with its wrong bytes) is not kept.
        QDir(mapped(cloudUpgradePath)).removeRecursively();
        errorText = QStringLiteral("Unzip failed");
        return false;
    }
    switch (UpgradeStaging::stagePackage(cloudUpgradePath)) {
    case UpgradeStaging::StageResult::Staged:
        break;
    case UpgradeStaging::StageResult::NoFiles:
        errorText = QStringLiteral("Upgrade file does not exist");
        return false;
    case UpgradeStaging::StageResult::Md5Mismatch:
        LOG_INFO("cloud", QStringLiteral("Md5 error"));
        errorText = QStringLiteral("Md5 error");
        return false;
    case UpgradeStaging::StageResult::PackageError:
        LOG_INFO("cloud", QStringLiteral("unzip %1 failed").arg(toPath));
        errorText = QStringLiteral("Unzip failed");
        return false;
    case UpgradeStaging::StageResult::CopyFailed:
        LOG_INFO("cloud", QStringLiteral("Cloud copy upgrade file failed"));
        errorText = QStringLiteral("Copy failed");
        return false;
    }
    writeStagingKeys(true, fileName);
    LOG_INFO("cloud", QStringLiteral("Cloud copy upgrade file ok"));
    return true;
}

bool CloudLinkKitImpl::getIsDownloadItemFileState(ItemFileInfo info, std::string &errorInfo)
{
    const QString fileName = text(info.fileName);
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState fileName:") + fileName);
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState m_kitName:") + text(info.m_kitName));
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState m_kitBatchNumber:") + text(info.m_kitBatchNumber));
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState m_version:") + text(info.m_version));
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState m_releaseDate:") + text(info.m_releaseDate));
    LOG_INFO("cloud", QStringLiteral("getIsDownloadItemFileState m_updateStatus:%1").arg(info.m_updateStatus));

    const bool enabled = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("UpdateTiming"), true,
                                             QStringLiteral(INIT_INI_PATH));
    LOG_INFO("cloud", QStringLiteral("Update QRCode Enable:%1").arg(enabled ? 1 : 0));
    if (!enabled) {
        errorInfo = "Update Disable";
        return false;
    }
    const QFileInfo file(fileName);
    const QString baseName = file.completeBaseName();
    if (baseName.split(QLatin1Char('-')).size() < 2 || !baseName.startsWith(QLatin1String("Code")) ||
        !MVFileInterface::isSafeFileName(file.fileName())) {
        LOG_INFO("cloud", QStringLiteral("QRCode file error"));
        errorInfo = "QRCode file error";
        return false;
    }
    const QString lot = text(info.m_kitBatchNumber).remove(QStringLiteral("Code"));
    LOG_INFO("cloud", QStringLiteral("carLot:") + lot);

    QList<QSharedPointer<QRCodeTable>> rows;
    const QSqlError error = QRCodeTable::fetchByLot(lot, rows);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("DB Error:") + error.text());
        errorInfo = "Open db failed";
        return false;
    }
    if (rows.isEmpty())
        return true;
    const QDate release = QDate::fromString(text(info.m_releaseDate), QLatin1String(kDateFormat));
    const QDate stored = rows.first()->produdctionDate;
    LOG_INFO("cloud", QStringLiteral("newStartDate:") + release.toString(QLatin1String(kDateFormat)));
    LOG_INFO("cloud", QStringLiteral("produdctionDate:") + stored.toString(QLatin1String(kDateFormat)));
    // A date that is not valid is earlier than every valid one; two such dates are equal.
    const bool older = release.isValid() && (!stored.isValid() || stored < release);
    if (!older) {
        errorInfo = "QR code of the old version";
        return false;
    }
    return true;
}

bool CloudLinkKitImpl::updateItemFileToDatebase(std::string itemFileName, std::string releaseDate,
                                                std::string &errorInfo)
{
    const QString name = text(itemFileName);
    const QString date = text(releaseDate);
    LOG_INFO("cloud", QStringLiteral("updateItemFileToDatebase itemFileName:%1;releaseDate:%2").arg(name, date));
    QString result;
    const bool installed =
        runOnPoolAndWait([this, &name, &date, &result] { return installQRCode(name, date, result); });
    errorInfo = result.toStdString();
    return installed;
}

bool CloudLinkKitImpl::installQRCode(QString itemFileName, QString releaseDate, QString &errorText)
{
    // One working folder: installations run one after the other.
    static QMutex installLock;
    QMutexLocker locker(&installLock);
    LOG_INFO("cloud", QStringLiteral("installQRCode:") + itemFileName);
    if (itemFileName.isEmpty()) {
        errorText = QStringLiteral("itemFileName is empty");
        LOG_INFO("cloud", QStringLiteral("fitemFileName is empty"));
        return false;
    }
    const QFileInfo package(itemFileName);
    if (!MVFileInterface::isSafeFileName(package.fileName())) {
        LOG_INFO("cloud", QStringLiteral("Code filename refused:") + package.fileName());
        errorText = QStringLiteral("Code filename error");
        return false;
    }
    QDir().mkpath(mapped(dir(kCloudQRCodeDir)));
    MVFileInterface::deleteDirFiles(dir(kCloudQRCodeDir));
    const QString toPath = dir(kCloudQRCodeDir) + package.fileName();
    LOG_INFO("cloud", QStringLiteral("cloud qrcode toPath:") + toPath);
    if (!copyAndUnpack(itemFileName, toPath, dir(kCloudQRCodeDir))) {
        errorText = QStringLiteral("unzip failed");
        LOG_INFO("cloud", QStringLiteral("unzip %1 failed").arg(toPath));
        return false;
    }
    const QStringList infoList = package.completeBaseName().split(QLatin1Char('-'));
    if (infoList.size() < 2) {
        LOG_INFO("cloud", QStringLiteral("infoList.size() < 2"));
        errorText = QStringLiteral("Code filename error");
        return false;
    }
    const QString version = infoList.at(1);
    LOG_INFO("cloud", QStringLiteral("version:") + version);

    const QStringList fileList =
        MVFileInterface::findFile(dir(kCloudQRCodeDir), QString(), QStringLiteral("*.dat"), true);
    if (fileList.isEmpty()) {
        errorText = QStringLiteral("Not find dat file");
        LOG_INFO("cloud", QStringLiteral("fileList.isEmpty"));
        return false;
    }
    const QString datFile = fileList.first();
    LOG_INFO("cloud", QStringLiteral("datFileName:") + datFile);
    QString code;
    if (!chkQRCodeFile(datFile, code)) {
        errorText = QStringLiteral("md5 failed");
        return false;
    }
    LOG_INFO("cloud", QStringLiteral("newQrcode:") + code);

    TestCardQRcodeInfo card;
    const bool parsed = QRCodeTool().parseQRcode(code, card);
    card.printAll();
    LOG_INFO("cloud", QStringLiteral("carLot:") + card.cardLot);
    // A code the card pages could not read must not become the lot's code.
    if (!parsed || card.cardLot.isEmpty()) {
        LOG_INFO("cloud", QStringLiteral("QRCode parse failed"));
        errorText = QStringLiteral("QRCode parse failed");
        return false;
    }

    QList<QSharedPointer<QRCodeTable>> rows;
    QSqlError error = QRCodeTable::fetchByLot(card.cardLot, rows);
    if (error.type() != QSqlError::NoError) {
        errorText = QStringLiteral("sql find failed");
        LOG_INFO("sql", QStringLiteral("DB Error:") + error.text());
        return false;
    }
    QSharedPointer<QRCodeTable> row = rows.isEmpty() ? QSharedPointer<QRCodeTable>::create() : rows.first();
    const QDate release = QDate::fromString(releaseDate, QLatin1String(kDateFormat));
    row->qrCode = code;
    row->uVersion = version;
    row->cardLot = card.cardLot;
    row->produdctionDate = release;
    row->effectivenDate = release.addMonths(card.validityMonths);
    error = qx::dao::save(row);
    if (error.type() != QSqlError::NoError) {
        errorText = QStringLiteral("sql save failed");
        LOG_INFO("sql", QStringLiteral("DB Error:") + error.text());
        return false;
    }
    return true;
}

bool CloudLinkKitImpl::chkQRCodeFile(QString datFile, QString &code)
{
    return MVFileInterface::chkQRCodeFile(datFile, code);
}

bool CloudLinkKitImpl::getDatabaseItemList()
{
    LOG_INFO("cloud", QStringLiteral("getDatabaseItemList"));
    return true;
}

bool CloudLinkKitImpl::getLogFile(std::string fileId, std::vector<std::string> paths, LogFileUploadInfo &info)
{
    const QString id = text(fileId);
    LOG_INFO("cloud", QStringLiteral("getLogFile m_fileID:") + id);
    const QString serial = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                               QStringLiteral(INIT_INI_PATH));
    if (!isArchiveWord(id, false) || !isArchiveWord(serial, true)) {
        LOG_INFO("cloud", QStringLiteral("log archive name refused:%1-%2").arg(serial, id));
        return false;
    }
    const QString tarFileName = QStringLiteral("%1-%2.tar.gz").arg(serial, id);
    const QString tarPath = dir(kCloudLogDir) + tarFileName;
    LOG_INFO("cloud", QStringLiteral("tarFileName:") + tarFileName);
    LOG_INFO("cloud", QStringLiteral("tarPath:") + tarPath);
    if (QFileInfo::exists(mapped(tarPath))) {
        LOG_INFO("cloud", tarPath + QStringLiteral(" is exists"));
        fillLogInfo(info, tarFileName);
        return true;
    }

    QDir().mkpath(mapped(dir(kLogTempDir)));
    const QStringList roots = logRoots();
    QStringList entries;
    QSet<QString> listed;
    QStringList shown; // each requested path as it is packed
    int refused = 0;
    for (const std::string &requested : paths) {
        const QString path = text(requested);
        LOG_INFO("cloud", QStringLiteral("pathStr:") + path);
        const LogFiles found = logEntries(path, roots);
        if (found.refused)
            ++refused;
        shown << (found.files.size() == 1 ? Platform::devicePath(found.files.first())
                                          : QStringLiteral("%1 (%2 files)").arg(path).arg(found.files.size()));
        for (const QString &entry : found.files) {
            if (!listed.contains(entry)) {
                listed.insert(entry);
                entries << entry;
            }
        }
    }
    // Nothing asked for may leave the device: a refusal, not an empty archive.
    if (paths.empty() || refused == int(paths.size())) {
        LOG_INFO("cloud", QStringLiteral("getLogFile: no path may be packed"));
        return false;
    }
    LOG_INFO("cloud", QStringLiteral("logPath:") + shown.join(QLatin1Char(' ')));

    const QString tar = mapped(dir(kTar));
    if (!QFileInfo::exists(tar)) {
        LOG_INFO("cloud", QStringLiteral("tar not exist"));
        return false;
    }
    // Built under a name of its own and renamed only when tar has written it: an archive in
    // the folder is always a whole one. The names go to tar in a list file, so any number of
    // files can be packed (one argument each would pass the system's limit).
    QDir().mkpath(mapped(dir(kCloudLogDir)));
    const QString partial = mapped(tarPath) + QStringLiteral(".part");
    const QString listFile = mapped(tarPath) + QStringLiteral(".list");
    QFile::remove(partial);
    if (!writeFileList(listFile, entries)) {
        QFile::remove(listFile);
        LOG_INFO("cloud", QStringLiteral("tar failed: no file list"));
        return false;
    }
    // The list is read verbatim: by default tar would unquote backslash escapes in its names
    // (a file named "..\057x" would be packed as "../x") and take a name beginning with "-"
    // as an option. Exactly the listed entries are packed, a folder without its contents.
    const QStringList archive = {QStringLiteral("tar"),
                                 QStringLiteral("-czvPf"),
                                 partial,
                                 QStringLiteral("--null"),
                                 QStringLiteral("--verbatim-files-from"),
                                 QStringLiteral("--no-unquote"),
                                 QStringLiteral("--no-recursion"),
                                 QStringLiteral("-T"),
                                 listFile};
    LOG_INFO("cloud", QStringLiteral("cmd:") + archive.join(QLatin1Char(' ')));
    // tar's "a file changed while it was read" (a log being written) still counts as packed;
    // a fatal end, or no archive, does not.
    const bool packed = Config::runArgvInThread(
        {{QStringLiteral("chmod"), QStringLiteral("+x"), QStringLiteral("--"), tar}, archive}, kTarTimeoutMs);
    QFile::remove(listFile);
    if (!packed || QFileInfo(partial).size() <= 0 || !QFile::rename(partial, mapped(tarPath))) {
        QFile::remove(partial);
        LOG_INFO("cloud", QStringLiteral("tar failed"));
        return false;
    }
    LOG_INFO("cloud", QStringLiteral("Log file size:%1").arg(QFileInfo(mapped(tarPath)).size()));
    fillLogInfo(info, tarFileName);
    return true;
}

bool CloudLinkKitImpl::deleteLogFile(std::string path, std::string name)
{
    const QString folder = text(path);
    const QString fileName = text(name);
    LOG_INFO("cloud", QStringLiteral("deleteLogFile logFilePath:") + folder);
    LOG_INFO("cloud", QStringLiteral("deleteLogFile logFileName:") + fileName);
    const QFileInfo file(mapped(folder + fileName));
    if (!file.exists() && !file.isSymLink()) {
        LOG_INFO("cloud", QStringLiteral("log file not exist"));
        return true;
    }
    // Only archives of the cloud folder itself are deleted.
    const QString archives = QFileInfo(mapped(dir(kCloudLogDir))).canonicalFilePath();
    const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (file.isSymLink() || !file.isFile() || archives.isEmpty() || parent != archives) {
        LOG_INFO("cloud", QStringLiteral("log file refused:") + folder + fileName);
        return true;
    }
    QFile::remove(file.absoluteFilePath());
    return true;
}

bool CloudLinkKitImpl::getQuorvelLogFile(std::string, std::string, std::string, LogFileUploadInfo &)
{
    LOG_INFO("cloud", QStringLiteral("getQuorvelLogFile"));
    return true;
}
