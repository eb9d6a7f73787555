#include "SingletonThreads/Copy/ExportFileThread.h"

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "Util/file/CsvFile.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

const int kUdiskWaitMs = 5000;
const char kFolderPrefix[] = "Hemvia_Data_";
// The folder's name while the export is being built: the import takes only the prefix above, so
// a stick that loses the export half way (full, write-protected, pulled) never offers it.
const char kUnfinishedPrefix[] = "Hemvia_Incomplete_";
// Where a database is copied on the device first, so that the live file is read only for the
// time of a local copy and never for the stick's time.
const char kLocalCopyFolder[] = "/root/MV410/.export";
const char kReportQuery[] =
    "select * from TestReport WHERE testEndDT >= :startDt And testEndDT <= :endDt Order By testEndDT";

struct PartSource
{
    const char *source;
    const char *folder;
};

// Source folder and part folder of each kind, in the order of the enumeration.
const PartSource kParts[] = {
    {"/root/MV410/csvFile", "csvFile"},
    {"/root/MV410/qcCsvFile", "qcCsvFile"},
    {"/root/MV410/selfCheckFile", "selfCheckFile"},
    {"/root/MV410/Database", "Database"},
    {"/root/MV410/logs", "logFile"},
    {"/root/MV410/httplog", "httpLog"},
    {"/root/MV410/Dump", "Dump"},
};

QString source(ExportFileThread::ExportFileType kind)
{
    return Platform::path(QString::fromLatin1(kParts[kind].source));
}

QString partFolder(const QString &exportFolder, ExportFileThread::ExportFileType kind)
{
    return exportFolder + '/' + QString::fromLatin1(kParts[kind].folder);
}

// Visible files and folders, no links, in name order ignoring case.
QFileInfoList listing(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

// A database's journal beside it: the consistent copy of the database already holds what it
// means, and next to that copy it would be applied once more.
bool isJournalOfDatabase(const QFileInfo &file, ExportFileThread::ExportFileType kind)
{
    if (kind != ExportFileThread::ExportDatabase)
        return false;
    const QString database = journalDatabase(file.fileName());
    return !database.isEmpty() && hasSqliteHeader(file.path() + '/' + database);
}

// Makes `folder` and its missing parents below `root`, one level at a time: `root` itself is
// never made again, so nothing lands on the device where a pulled stick was.
bool makeFoldersBelow(const QString &root, const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QFileInfo(root).isDir())
        return false;
    QString path = root;
    for (const QString &part : QDir(root).relativeFilePath(folder).split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        path += '/' + part;
        if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
            return false;
    }
    return true;
}

// A consistent copy of the database file `source` at `destination` on the stick: SQLite's
// online backup into a local file, which must pass the integrity check, then a plain copy of
// that file onto the stick. The local file goes in every case.
bool copyDatabase(const QString &source, const QString &destination, QString &problem)
{
    const QString folder = Platform::path(QString::fromLatin1(kLocalCopyFolder));
    const QString local = folder + '/' + QFileInfo(source).fileName();
    // Also what an export cut off by a power loss left there.
    QDir(folder).removeRecursively();
    bool ok = QDir().mkpath(folder) && backupDbFile(source, local, problem);
    if (ok && !checkDbFile(local, problem))
        ok = false;
    if (ok && !MVFileInterface::copyFile(local, destination)) {
        problem = QStringLiteral("copy onto the stick failed");
        ok = false;
    }
    QDir(folder).removeRecursively();
    return ok;
}

} // namespace

ExportFileThread *ExportFileThread::getInstance()
{
    static ExportFileThread instance;
    return &instance;
}

ExportFileThread::ExportFileThread()
{
    const QDate today = QDate::currentDate();
    m_startDate = today.addYears(-100);
    m_endDate = today.addYears(100);
}

void ExportFileThread::startExport()
{
    start();
}

void ExportFileThread::run()
{
    LOG_INFO("main", QStringLiteral("ExportFileThread start"));
    exportFile();
    LOG_INFO("main", QStringLiteral("ExportFileThread end"));
}

bool ExportFileThread::passesDateFilter(const QDateTime &fileTime, ExportFileType kind, const QDate &start,
                                        const QDate &end)
{
    if (kind == ExportDatabase || kind == ExportCloudLog || kind == ExportDump)
        return true;
    const QDate date = fileTime.toLocalTime().date();
    return date >= start && date <= end;
}

bool ExportFileThread::compareFileTime(const QDateTime &fileTime, ExportFileType kind) const
{
    return passesDateFilter(fileTime, kind, m_startDate, m_endDate);
}

QString ExportFileThread::exportFolderName(const QString &serial, const QDateTime &when)
{
    QString safe = serial;
    safe.replace(QLatin1String(".."), QLatin1String("_"));
    safe.replace('/', '_');
    safe.replace('\\', '_');
    return QString::fromLatin1(kFolderPrefix) + safe + '_' + when.toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString ExportFileThread::unfinishedFolderName(const QString &exportName)
{
    return QString::fromLatin1(kUnfinishedPrefix) + exportName.mid(int(strlen(kFolderPrefix)));
}

QStringList ExportFileThread::resultLines(const QList<QSharedPointer<TestReport>> &reports)
{
    QStringList lines;
    lines << QStringLiteral("样本编号,检测项目,检测结果,检测时间");
    for (const auto &report : reports) {
        lines << CsvFile::csvLine({report->pid, report->itemName, report->testResult,
                                   report->testEndDT.toString(QStringLiteral("yyyyMMdd-hhmmss"))});
    }
    return lines;
}

void ExportFileThread::exportFile()
{
    m_exportIndex = 0;
    const QString uPath = MVFileInterface::getUdiskPath(kUdiskWaitMs);
    if (uPath.isEmpty()) {
        // Without a stick the folder would land in the working directory: nothing is made.
        LOG_INFO("main", QStringLiteral("uPath.isEmpty()"));
        LOG_INFO("main", QStringLiteral("Export file false"));
        emit sigExportEnd(1);
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString serial = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                               QStringLiteral(INIT_INI_PATH));
    const QString name = exportFolderName(serial, now);
    const QString exPath = uPath + name;
    // Built under a name of its own; it gets its name only once every part is on the stick.
    m_exportFolder = uPath + unfinishedFolderName(name);
    LOG_INFO("main", QStringLiteral("exPath:") + Platform::devicePath(exPath));
    LOG_INFO("main", QStringLiteral("built in:") + Platform::devicePath(m_exportFolder));
    bool made = QDir().mkdir(m_exportFolder);

    int range = 0;
    auto countPart = [&](ExportFileType kind) {
        made = made && QDir().mkdir(partFolder(m_exportFolder, kind));
        range += getDirFileCount({source(kind)}, kind);
    };
    if (m_bTestData) {
        countPart(ExportTestCsv);
        LOG_INFO("main", QStringLiteral("test barRange %1").arg(range));
    }
    if (m_bQualityControlData) {
        countPart(ExportQcCsv);
        LOG_INFO("main", QStringLiteral("qc barRange %1").arg(range));
    }
    if (m_bSelfCheckData) {
        countPart(ExportSelfCheckCsv);
        LOG_INFO("main", QStringLiteral("sc barRange %1").arg(range));
    }
    if (m_bDatabase) {
        countPart(ExportDatabase);
        LOG_INFO("main", QStringLiteral("db barRange %1").arg(range));
    }
    if (m_bLog) {
        countPart(ExportLog);
        countPart(ExportCloudLog);
        range += getDirFileCount({source(ExportDump)}, ExportDump);
        LOG_INFO("main", QStringLiteral("log barRange %1").arg(range));
    }
    const QString resultFolder = m_exportFolder + QStringLiteral("/TestResult/");
    if (m_bTestResult) {
        made = made && QDir().mkdir(resultFolder);
        if (getExportResultCount(m_startDate, m_endDate) > 0)
            ++range;
        LOG_INFO("main", QStringLiteral("TestResult barRange %1").arg(range));
    }
    if (!made) {
        // A write-protected or full stick: not even the folders could be made.
        LOG_INFO("main", QStringLiteral("mkdir false ") + Platform::devicePath(m_exportFolder));
        endFailed();
        return;
    }

    emit sigBarRange(range);
    if (range == 0) {
        LOG_INFO("main", QStringLiteral("barRange == 0"));
        removeUnfinished();
        return;
    }
    QThread::msleep(500);

    // The parts in their order; the first that fails ends the export.
    bool ok = true;
    if (m_bLog) {
        ok = copyDirFile(source(ExportLog), partFolder(m_exportFolder, ExportLog), ExportLog) &&
             copyDirFile(source(ExportCloudLog), partFolder(m_exportFolder, ExportCloudLog), ExportCloudLog) &&
             copyDirFile(source(ExportDump), partFolder(m_exportFolder, ExportDump), ExportDump);
    }
    auto copyPart = [&](bool selected, ExportFileType kind) {
        return !selected || copyDirFile(source(kind), partFolder(m_exportFolder, kind), kind);
    };
    ok = ok && copyPart(m_bTestData, ExportTestCsv);
    ok = ok && copyPart(m_bQualityControlData, ExportQcCsv);
    ok = ok && copyPart(m_bSelfCheckData, ExportSelfCheckCsv);
    ok = ok && copyPart(m_bDatabase, ExportDatabase);
    ok = ok && (!m_bTestResult || exportTestResult(resultFolder, m_startDate, m_endDate));
    ok = ok && publish(exPath);

    if (ok) {
        LOG_INFO("main", QStringLiteral("Export file ok"));
        emit sigExportEnd(0);
    } else {
        endFailed();
    }
}

bool ExportFileThread::publish(const QString &exportPath)
{
    // Every part on the stick first, then the name the import takes, then that name too.
    Config::sync();
    if (StatusBarThread::getInstance()->usbPath().isEmpty() ||
        std::rename(QFile::encodeName(m_exportFolder).constData(), QFile::encodeName(exportPath).constData()) != 0) {
        LOG_INFO("main", QStringLiteral("rename false ") + Platform::devicePath(exportPath));
        return false;
    }
    Config::sync();
    if (StatusBarThread::getInstance()->usbPath().isEmpty() || !QFileInfo(exportPath).isDir()) {
        LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
        return false;
    }
    return true;
}

void ExportFileThread::removeUnfinished()
{
    // What is left when even that fails (a pulled stick) keeps the name the import refuses.
    if (QFileInfo(m_exportFolder).isDir() && !QDir(m_exportFolder).removeRecursively())
        LOG_INFO("main", QStringLiteral("remove false ") + Platform::devicePath(m_exportFolder));
    Config::sync();
}

void ExportFileThread::endFailed()
{
    removeUnfinished();
    LOG_INFO("main", QStringLiteral("Export file false"));
    emit sigExportEnd(1);
}

void ExportFileThread::calcFileCount(const QString &folder, int &count, ExportFileType kind) const
{
    for (const QFileInfo &entry : listing(folder)) {
        if (entry.isDir())
            calcFileCount(entry.absoluteFilePath(), count, kind);
        else if (entry.isFile() && !isJournalOfDatabase(entry, kind) &&
                 compareFileTime(entry.metadataChangeTime(), kind))
            ++count;
    }
}

int ExportFileThread::getDirFileCount(const QStringList &folders, ExportFileType kind) const
{
    int count = 0;
    for (const QString &folder : folders)
        calcFileCount(folder, count, kind);
    return count;
}

bool ExportFileThread::copyDirFile(const QString &sourceFolder, const QString &target, ExportFileType kind)
{
    LOG_INFO("main", QStringLiteral("copyDirFile srcPath:") + Platform::devicePath(sourceFolder));
    LOG_INFO("main", QStringLiteral("copyDirFile dstPath:") + Platform::devicePath(target));
    const QFileInfoList entries = listing(sourceFolder);
    // An empty folder still looks for the stick once.
    if (entries.isEmpty() && QFileInfo(sourceFolder).isDir() && StatusBarThread::getInstance()->usbPath().isEmpty()) {
        LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
        return false;
    }
    for (const QFileInfo &entry : entries) {
        if (StatusBarThread::getInstance()->usbPath().isEmpty()) {
            LOG_INFO("main", QStringLiteral("copyDirFile getUdiskPath().isEmpty()"));
            return false;
        }
        if (entry.isDir()) {
            if (!copyDirFile(entry.absoluteFilePath(), target + '/' + entry.fileName(), kind)) {
                LOG_INFO("main", QStringLiteral("copyDirFile false:") + Platform::devicePath(entry.absoluteFilePath()) +
                                     ' ' + entry.fileName());
                return false;
            }
        } else if (entry.isFile() && !isJournalOfDatabase(entry, kind) &&
                   compareFileTime(entry.metadataChangeTime(), kind)) {
            if (!copyOneFile(entry.absoluteFilePath(), target, kind))
                return false;
            ++m_exportIndex;
            emit sigExporting(m_exportIndex);
        }
        Config::sync();
    }
    return true;
}

bool ExportFileThread::copyOneFile(const QString &sourceFile, const QString &target, ExportFileType kind)
{
    if (!makeFoldersBelow(m_exportFolder, target)) {
        LOG_INFO("main", QStringLiteral("dstDir.mkpath(dstDir.path() false ") + Platform::devicePath(target));
        return false;
    }
    const QString name = QFileInfo(sourceFile).fileName();
    const QString destination = target + '/' + name;
    bool copied = false;
    if (kind == ExportDatabase && hasSqliteHeader(sourceFile)) {
        // A consistent copy of a database that may be written meanwhile.
        QString problem;
        copied = copyDatabase(sourceFile, destination, problem);
        if (!copied)
            LOG_INFO("main", QStringLiteral("backup ") + name + QStringLiteral(" failed:") + problem);
    } else {
        copied = MVFileInterface::copyFile(sourceFile, destination);
    }
    if (!copied)
        LOG_INFO("main", QStringLiteral("QFile::copy false:") + Platform::devicePath(sourceFile) + ' ' + name);
    return copied;
}

bool ExportFileThread::queryReports(const QDate &start, const QDate &end,
                                    QList<QSharedPointer<TestReport>> &reports) const
{
    qx::QxSqlQuery query(QString::fromLatin1(kReportQuery));
    query.bind(QStringLiteral(":startDt"), QDateTime(start, QTime(0, 0, 0, 0)));
    query.bind(QStringLiteral(":endDt"), QDateTime(end, QTime(23, 59, 59, 0)));
    const QSqlError error = qx::dao::execute_query(query, reports);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
        return false;
    }
    return true;
}

int ExportFileThread::getExportResultCount(const QDate &start, const QDate &end) const
{
    QList<QSharedPointer<TestReport>> reports;
    return queryReports(start, end, reports) ? reports.size() : 0;
}

bool ExportFileThread::exportTestResult(const QString &folder, const QDate &start, const QDate &end)
{
    QList<QSharedPointer<TestReport>> reports;
    if (!queryReports(start, end, reports))
        return false;
    LOG_INFO("main", QStringLiteral("export reportList:%1").arg(reports.size()));
    // Nothing is written to a stick that is gone (the path would be made anew on the device).
    const bool ok =
        !StatusBarThread::getInstance()->usbPath().isEmpty() && QFileInfo(folder).isDir() &&
        CsvFile::getInstance()->saveCsvFile(folder + QStringLiteral("TestResult.csv"), resultLines(reports));
    ++m_exportIndex;
    emit sigExporting(m_exportIndex);
    return ok;
}
