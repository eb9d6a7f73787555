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
#include <QFileInfo>

namespace {

const int kUdiskWaitMs = 5000;
const char kFolderPrefix[] = "Hemvia_Data_";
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
    const QString exPath = uPath + exportFolderName(serial, now);
    LOG_INFO("main", QStringLiteral("exPath:") + Platform::devicePath(exPath));
    QDir().mkdir(exPath);

    int range = 0;
    auto countPart = [&](ExportFileType kind) {
        QDir().mkdir(partFolder(exPath, kind));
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
    const QString resultFolder = exPath + QStringLiteral("/TestResult/");
    if (m_bTestResult) {
        QDir().mkdir(resultFolder);
        if (getExportResultCount(m_startDate, m_endDate) > 0)
            ++range;
        LOG_INFO("main", QStringLiteral("TestResult barRange %1").arg(range));
    }

    emit sigBarRange(range);
    if (range == 0) {
        LOG_INFO("main", QStringLiteral("barRange == 0"));
        return;
    }
    QThread::msleep(500);

    bool logOk = true;
    if (m_bLog) {
        logOk = copyDirFile(source(ExportLog), partFolder(exPath, ExportLog), ExportLog) &&
                copyDirFile(source(ExportCloudLog), partFolder(exPath, ExportCloudLog), ExportCloudLog) &&
                copyDirFile(source(ExportDump), partFolder(exPath, ExportDump), ExportDump);
    }
    auto copyPart = [&](bool selected, ExportFileType kind) {
        return !selected || copyDirFile(source(kind), partFolder(exPath, kind), kind);
    };
    const bool testOk = copyPart(m_bTestData, ExportTestCsv);
    const bool qcOk = copyPart(m_bQualityControlData, ExportQcCsv);
    const bool scOk = copyPart(m_bSelfCheckData, ExportSelfCheckCsv);
    const bool dbOk = copyPart(m_bDatabase, ExportDatabase);
    const bool resultOk = !m_bTestResult || exportTestResult(resultFolder, m_startDate, m_endDate);

    if (logOk && testOk && qcOk && scOk && dbOk && resultOk) {
        LOG_INFO("main", QStringLiteral("Export file ok"));
        emit sigExportEnd(0);
    } else {
        LOG_INFO("main", QStringLiteral("Export file false"));
        emit sigExportEnd(1);
    }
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
    QDir dstDir(target);
    if (!dstDir.exists() && !dstDir.mkpath(target)) {
        LOG_INFO("main", QStringLiteral("dstDir.mkpath(dstDir.path() false ") + Platform::devicePath(target));
        return false;
    }
    const QString name = QFileInfo(sourceFile).fileName();
    const QString destination = target + '/' + name;
    bool copied = false;
    if (kind == ExportDatabase && hasSqliteHeader(sourceFile)) {
        // A consistent copy of a database that may be written meanwhile.
        QString problem;
        copied = backupDbFile(sourceFile, destination, problem);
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
