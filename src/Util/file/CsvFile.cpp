/*
 * Collects the raw records of a finished run and turns them into CSV files, then names, trims,
 * reads back or removes such files. A run's data goes into a CsvFileVar, which is either queued on
 * the global thread pool as a SaveCsvFileTask or written at once by stage() under a hidden name
 * for publish() or discard() to settle. New files get their final name in giveFreeName, which
 * steps aside for a taken name, while saveCsvFile replaces the file at its path. Folders and final
 * names travel as device paths and are mapped with Platform::path for file access. initCsvPath has
 * to come before patient tests are saved, since it sets the folder they use.
 */
#include "Util/file/CsvFile.h"

#include "Config/Config.h"
#include "Database/QCReport.h"
#include "Database/TestReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "Util/file/SaveCsvFileTask.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextStream>
#include <QThreadPool>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char *const kCsvCodec = "GB18030";
const char *const kTestRoot = "/root/MV410/csvFile";
const char *const kQcFolder = "/root/MV410/qcCsvFile";
const char *const kSelfCheckFolder = "/root/MV410/selfCheckFile";
const int kCheckFileLimit = 100;
const int kMonthFolderDays = 179;
const int kWaitStepMs = 100;
const int kMaxNameSuffix = 1000;
// The temporary name of a file being written: hidden, and not ending in ".csv".
const char *const kUnfinishedTemplate = "/.csv-XXXXXX.part";
// Has to go on matching kUnfinishedTemplate, whose XXXXXX QTemporaryFile replaces; otherwise the
// files a crash leaves would stay for good.
const char *const kUnfinishedPattern = ".csv-*.part";
// A staged file: "." + its name + "." + its report's time + ".staged".
const char *const kStagedSuffix = ".staged";
// Shares no name with kUnfinishedPattern, so removeUnfinishedFiles cannot take a staged file that
// settleStagedFiles still has to judge.
const char *const kStagedPattern = ".*.staged";
const char *const kReportTimeFormat = "yyyyMMddHHmmsszzz";

// Makes a rename or link in `mappedFolder` last over a power cut.
void syncFolder(const QString &mappedFolder)
{
    // A new name is an entry of the folder, not part of the file, so syncing the file alone would
    // not keep it. This is a best effort: a folder that cannot be opened is skipped and the caller
    // is not told.
    const int fd = ::open(QFile::encodeName(mappedFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Gives the synced temporary file `from` the name `to` unless a file holds that name already.
// 0 when done, EEXIST when the name is taken, another errno when the folder refuses.
int takeFreeName(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // link() refuses a name that exists, where rename() would silently replace the other file, so
    // it is tried first. After it the file has both names, and giveFreeName drops the temporary
    // one.
    if (::link(source.constData(), target.constData()) == 0)
        return 0;
    // Kept at once, because the calls below may change errno.
    const int linkError = errno;
    if (linkError == EEXIST)
        return EEXIST;
    // A file system without hard links (a FAT stick): a rename after a look, which a second
    // writer of the same name in this moment could race; the writers here are queued.
    if (QFileInfo::exists(to))
        return EEXIST;
    if (::rename(source.constData(), target.constData()) == 0)
        return 0;
    return errno;
}

// Writes `data` whole into the open `file` and syncs it to the storage.
bool writeSynced(QFile &file, const QByteArray &data)
{
    // The order matters: write() may only fill Qt's buffer, flush() hands that to the system, and
    // fsync() waits for the storage. A short write, as on a full disk, fails the size check and
    // the later steps are skipped.
    return file.write(data) == data.size() && file.flush() && ::fsync(file.handle()) == 0;
}

// Gives the synced file `temp` (mapped) the name `name` in `folder`, or that name with "_1",
// "_2"... before ".csv" while a file holds it: never another file's name. The device path taken,
// or "" when the folder refused it (the temporary file is then still there).
QString giveFreeName(const QString &temp, const QString &folder, const QString &name)
{
    // For "A.csv" the names tried are "A.csv", "A_1.csv", "A_2.csv" and so on up to "A_1000.csv",
    // 1001 names in all. A name without ".csv" is used as it is at first and gets the ending with
    // its first number.
    const QString stem = name.endsWith(QLatin1String(".csv")) ? name.left(name.size() - 4) : name;
    for (int n = 0; n <= kMaxNameSuffix; ++n) {
        const QString path = folder + QLatin1Char('/') +
                             (n == 0 ? name : stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".csv"));
        int error = takeFreeName(temp, Platform::path(path));
        if (error == EEXIST) {
            if (!MVFileInterface::isSameFile(temp, path))
                continue;
            error = 0; // a crash right after the link left it under both names: it keeps this one
        }
        // Only a taken name is worth another number. Any other error comes from the folder or the
        // storage and ends the search.
        if (error != 0) {
            LOG_INFO("main", QStringLiteral("name ") + path + QStringLiteral(" failed:") +
                                 QString::fromLocal8Bit(std::strerror(error)));
            return QString();
        }
        // Done only once the final name exists, so the file is never without a name. After the
        // rename fallback the temporary name is already gone and this does nothing.
        QFile::remove(temp); // after a link the file holds both names
        // Comes after the removal, so that one sync covers both the new name and the loss of the
        // temporary one.
        syncFolder(Platform::path(folder));
        Config::sync();
        return path;
    }
    LOG_INFO("main", QStringLiteral("no free name for ") + folder + QLatin1Char('/') + name);
    return QString();
}

// Whether a report of T is stored with exactly this time in `column`: 1 yes, 0 no, -1 when
// the table cannot be read.
template <class T> int reportStoredAt(const char *column, const QDateTime &time)
{
    // A column name cannot be bound as a value, so it is put into the SQL text. It must therefore
    // be a fixed name from the code, as both callers pass; the time itself is bound.
    qx::QxSqlQuery query(QStringLiteral("WHERE %1 = :time").arg(QLatin1String(column)));
    query.bind(QStringLiteral(":time"), time);
    long count = 0;
    const QSqlError error = qx::dao::count<T>(count, query);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("count Error:") + error.text());
        // Kept apart from 0 because settleStagedFiles deletes the file on 0: a database that
        // cannot be read must not look like a missing report.
        return -1;
    }
    return count > 0 ? 1 : 0;
}

// The name and the report time of a staged file's name; false when it is not one.
bool parseStagedName(const QString &fileName, QString &name, QDateTime &time)
{
    const int suffix = int(std::strlen(kStagedSuffix));
    if (!fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(QLatin1String(kStagedSuffix)))
        return false;
    // Cuts off the leading dot and the suffix. For ".A.csv.20240102030405006.staged", 31
    // characters long, it keeps 31 - 1 - 7 = 23: "A.csv.20240102030405006". The last dot then
    // splits this into the name "A.csv" and the time 2024-01-02 03:04:05.006, so dots within the
    // name do no harm.
    const QString core = fileName.mid(1, fileName.size() - 1 - suffix);
    const int dot = core.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot at all (-1) and an empty name before it (0).
    if (dot <= 0)
        return false;
    name = core.left(dot);
    time = QDateTime::fromString(core.mid(dot + 1), QLatin1String(kReportTimeFormat));
    // `name` and `time` may already be filled when this is false, so a caller must go by the
    // result.
    return time.isValid() && name.endsWith(QLatin1String(".csv")) && !name.contains(QLatin1Char('/'));
}

QTextCodec *csvCodec()
{
    // Null when Qt has no such codec; the readers and writers here test for that before they use
    // it.
    return QTextCodec::codecForName(kCsvCodec);
}

void makeFolder(const QString &path)
{
    if (QFileInfo(Platform::path(path)).isDir())
        return;
    LOG_INFO("main", QStringLiteral("Create dir:") + path);
    QDir().mkpath(Platform::path(path));
}

// Returns without waiting, so a failed write cannot be reported to the caller. The pool deletes a
// QRunnable after its run by default, which is why the pointer is not kept.
void queueTask(const SaveCsvFileTask::CsvFileVar &var)
{
    auto *task = new SaveCsvFileTask;
    task->setParam(var);
    QThreadPool::globalInstance()->start(task, 0);
}

} // namespace

CsvFile *CsvFile::getInstance()
{
    // Made at the first call, and only once even when several threads make that call together.
    static CsvFile instance;
    return &instance;
}

QList<SampleRawData> CsvFile::wholeTestRecords()
{
    return ElecThreadCtrl::getInstance()->elecFrame()->testDataList();
}

QString CsvFile::prepareTestDayFolder(const QDateTime &now)
{
    const QString month = QLatin1String(kTestRoot) + QLatin1Char('/') + now.toString(QStringLiteral("yyyyMM"));
    LOG_INFO("main", QStringLiteral("monthPath:") + month);
    makeFolder(month);
    const QString day = month + QLatin1Char('/') + now.toString(QStringLiteral("yyyyMMdd"));
    LOG_INFO("main", QStringLiteral("csvPath:") + day);
    makeFolder(day);
    return day;
}

void CsvFile::initCsvPath()
{
    // Today's month is at most 30 days past its first day, so the clean-up that follows cannot
    // take the folder just made.
    m_testCsvPath = prepareTestDayFolder(QDateTime::currentDateTime());
    delOlderTestCsv();
    removeUnfinishedFiles();
    settleStagedFiles();
}

// Cannot tell a dead write from one under way, so it must run before any CSV file is being
// written; it would remove the temporary file of a live saveNewCsvFile.
void CsvFile::removeUnfinishedFiles()
{
    for (const char *root : {kTestRoot, kQcFolder, kSelfCheckFolder}) {
        // The Hidden filter is needed because the names begin with a dot. Subfolders are searched
        // too, as patient files lie in day folders.
        QDirIterator it(Platform::path(QLatin1String(root)), QStringList(QLatin1String(kUnfinishedPattern)),
                        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            LOG_INFO("main", QStringLiteral("remove unfinished ") + Platform::devicePath(it.filePath()));
            QFile::remove(it.filePath());
        }
    }
}

void CsvFile::settleStagedFiles()
{
    struct Kind
    {
        const char *folder;
        bool test; // patient tests below it, in day folders; else QC files in it
    };
    for (const Kind &kind : {Kind{kTestRoot, true}, Kind{kQcFolder, false}}) {
        QStringList found; // listed first: settling renames within the folders
        QDirIterator it(Platform::path(QLatin1String(kind.folder)), QStringList(QLatin1String(kStagedPattern)),
                        QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        kind.test ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext())
            found << it.next();
        for (const QString &temp : qAsConst(found)) {
            const QFileInfo info(temp);
            StagedCsv staged;
            QDateTime time;
            // Without a report time there is nothing to look up, so such a file is neither named
            // nor deleted.
            if (!parseStagedName(info.fileName(), staged.m_name, time)) {
                LOG_INFO("main", QStringLiteral("staged file not understood, left:") + Platform::devicePath(temp));
                continue;
            }
            // The iterator gives mapped paths, but publish() maps m_folder itself, so the folder
            // is turned back into a device path. m_tempPath stays mapped, as stage() leaves it.
            staged.m_folder = Platform::devicePath(info.absolutePath());
            staged.m_tempPath = temp;
            // The same limits that testCsvVar and qcCsvVar set, so a file named at start trims its
            // folder as one named right after the test does.
            staged.m_fileLimit = kind.test ? 0 : kCheckFileLimit;
            // The time in the name is matched exactly, down to the millisecond. It has to be the
            // value the report stores in this column, or the file of a stored report would count
            // as an orphan and be deleted.
            const int stored = kind.test ? reportStoredAt<TestReport>("testEndDT", time)
                                         : reportStoredAt<QCReport>("qualityControlDetectTime", time);
            LOG_INFO("main", QStringLiteral("staged %1 report stored:%2").arg(Platform::devicePath(temp)).arg(stored));
            // A result of -1 meets neither branch: the file keeps its hidden name and is judged
            // again at the next start.
            if (stored == 1)
                staged.publish();
            else if (stored == 0)
                staged.discard();
        }
    }
}

void CsvFile::delOlderTestCsv()
{
    delOlderTestCsv(QDateTime::currentDateTime());
}

void CsvFile::delOlderTestCsv(const QDateTime &now)
{
    LOG_INFO("main", "delOlderTestCsv");
    QStringList folders;
    MVFileInterface::getAllFolder(QLatin1String(kTestRoot), folders);
    for (const QString &folder : qAsConst(folders)) {
        LOG_INFO("main", QStringLiteral("dirName:") + Platform::devicePath(folder));
        const QString name = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
        // Adding a first day makes only a yyyyMM name parse: "202401" becomes 2024-01-01. A name
        // such as "20240105" or "backup" gives an invalid date, counts as 0 days and stays.
        const QDateTime first =
            QDateTime::fromString(name + QStringLiteral("01_00:00:00"), QStringLiteral("yyyyMMdd_hh:mm:ss"));
        // Counts calendar days from the first of the month. Folder 202401 is at 179 days on
        // 2024-06-28 and stays; on 2024-06-29 it is at 180 and goes. A month ahead of the clock
        // gives a negative count and stays.
        const qint64 days = first.isValid() ? first.daysTo(now) : 0;
        if (days <= kMonthFolderDays)
            continue;
        LOG_INFO("main",
                 QStringLiteral("Test csv dir:%1 days:%2").arg(first.toString(QStringLiteral("yyyyMMdd"))).arg(days));
        if (!QDir(folder).removeRecursively())
            LOG_INFO("main", QStringLiteral("Can not del dir:") + Platform::devicePath(folder));
    }
}

// Run on the caller's thread before anything is queued, so the data is gathered while the finished
// run is still the current one.
SaveCsvFileTask::CsvFileVar CsvFile::testCsvVar() const
{
    SaveCsvFileTask::CsvFileVar var;
    // The numbers used here are 0 for a patient test, 1 for QC, 2 for the self-check, 3 for the
    // boot check and 4 for the card check.
    var.csvType = 0;
    var.csvPath = m_testCsvPath;
    var.sampleVar = TestVarSingleton::getInstance()->sampleVar;
    var.rawDataList = wholeTestRecords();
    var.fileLimit = 0;
    return var;
}

void CsvFile::saveTestCsvInThread()
{
    LOG_INFO("main", "saveTestCsvInThread");
    queueTask(testCsvVar());
}

StagedCsv CsvFile::stageTestCsv()
{
    LOG_INFO("main", "stageTestCsv");
    // testEndDT must already hold the value the report will be stored with, because
    // settleStagedFiles finds the report by it.
    return stage(testCsvVar(), TestVarSingleton::getInstance()->sampleVar.testEndDT);
}

SaveCsvFileTask::CsvFileVar CsvFile::qcCsvVar()
{
    SaveCsvFileTask::CsvFileVar var;
    var.csvType = 1;
    var.csvPath = QLatin1String(kQcFolder);
    var.qcVar = TestVarSingleton::getInstance()->qcVar;
    var.rawDataList = wholeTestRecords();
    var.fileLimit = kCheckFileLimit;
    return var;
}

void CsvFile::saveQCCsvInThread()
{
    LOG_INFO("main", "saveQCCsvInThread");
    queueTask(qcCsvVar());
}

StagedCsv CsvFile::stageQCCsv()
{
    LOG_INFO("main", "stageQCCsv");
    return stage(qcCsvVar(), TestVarSingleton::getInstance()->qcVar.detectTime);
}

// m_tempPath is set only after the file and its folder are synced, so every early return hands
// back an object whose isStaged() is false.
StagedCsv CsvFile::stage(const SaveCsvFileTask::CsvFileVar &var, const QDateTime &reportTime)
{
    StagedCsv staged;
    // Not queued: the task serves only to work out folder, name and lines on this thread, so the
    // file is on the storage when stage() returns.
    SaveCsvFileTask task;
    task.setParam(var);
    QStringList lines;
    if (!task.buildFile(staged.m_folder, staged.m_name, lines))
        return staged;
    staged.m_fileLimit = var.fileLimit;
    // Lies in the final folder because neither link() nor rename() works across file systems. The
    // layout is the one parseStagedName takes apart, so the two must change together.
    const QString temp = Platform::path(staged.m_folder) + QStringLiteral("/.") + staged.m_name + QLatin1Char('.') +
                         reportTime.toString(QLatin1String(kReportTimeFormat)) + QLatin1String(kStagedSuffix);
    QTextCodec *codec = csvCodec();
    QFile file(temp);
    // Truncate lets a repeated staging of the same name and time start afresh instead of failing
    // on the earlier file.
    if (codec == nullptr || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_INFO("main", QStringLiteral("open ") + Platform::devicePath(temp) + QStringLiteral(" failed"));
        return staged;
    }
    if (!writeSynced(file, codec->fromUnicode(lines.join(QLatin1Char('\n'))))) {
        LOG_INFO("main", QStringLiteral("write ") + Platform::devicePath(temp) + QStringLiteral(" failed:") +
                             file.errorString());
        file.close();
        // A partly written file must not stay: its name is complete, so the next start would
        // publish it if the report is stored.
        file.remove();
        return staged;
    }
    file.close();
    syncFolder(Platform::path(staged.m_folder));
    staged.m_tempPath = temp;
    LOG_INFO("main", QStringLiteral("csv file staged:") + Platform::devicePath(temp));
    return staged;
}

bool StagedCsv::publish()
{
    if (!isStaged())
        return false;
    const QString path = giveFreeName(m_tempPath, m_folder, m_name);
    if (path.isEmpty()) {
        LOG_INFO("main", QStringLiteral("Can not name csv file:") + Platform::devicePath(m_tempPath));
        // m_tempPath is kept, so publish() can be tried again on this object.
        return false;
    }
    LOG_INFO("main", QStringLiteral("csv file name:") + path);
    // From here on isStaged() is false, so a second publish() or a later discard() does nothing to
    // the named file.
    m_tempPath.clear();
    // Trims only after the new file has its name, so that it is counted too. Files still staged do
    // not end in ".csv" and are not matched.
    MVFileInterface::delFolderOlderFile(m_fileLimit, m_folder, QStringLiteral("*.csv"), false);
    return true;
}

void StagedCsv::discard()
{
    if (!isStaged())
        return;
    if (QFile::remove(m_tempPath))
        LOG_INFO("main", QStringLiteral("csv file discarded:") + Platform::devicePath(m_tempPath));
    else
        LOG_INFO("main", QStringLiteral("Can not remove staged file:") + Platform::devicePath(m_tempPath));
    // Cleared even when the removal failed, so this object can no longer publish a file whose
    // report was not stored.
    m_tempPath.clear();
}

void CsvFile::saveSelfCheckCsvInThread()
{
    LOG_INFO("main", "saveSelfCsvInThread");
    SaveCsvFileTask::CsvFileVar var;
    var.csvType = 2;
    // The self-check, boot check and card check share this folder and pass the same limit; only
    // csvType tells their tasks apart.
    var.csvPath = QLatin1String(kSelfCheckFolder);
    var.rawDataList = wholeTestRecords();
    var.fileLimit = kCheckFileLimit;
    queueTask(var);
}

void CsvFile::saveBootCheckCsvInThread()
{
    LOG_INFO("main", "saveBootCsvInThread");
    SaveCsvFileTask::CsvFileVar var;
    var.csvType = 3;
    var.csvPath = QLatin1String(kSelfCheckFolder);
    var.rawDataList = wholeTestRecords();
    var.fileLimit = kCheckFileLimit;
    queueTask(var);
}

void CsvFile::saveCheckCardCsvInThread()
{
    LOG_INFO("main", "saveCheckCardCsvInThread");
    SaveCsvFileTask::CsvFileVar var;
    var.csvType = 4;
    var.csvPath = QLatin1String(kSelfCheckFolder);
    var.rawDataList = wholeTestRecords();
    var.fileLimit = kCheckFileLimit;
    queueTask(var);
}

bool CsvFile::saveCsvFile(const QString &path, const QStringList &lines)
{
    QTextCodec *codec = csvCodec();
    QSaveFile file(Platform::path(path));
    if (codec == nullptr || !file.open(QIODevice::WriteOnly)) {
        LOG_INFO("main", QStringLiteral("open ") + path + QStringLiteral(" failed"));
        return false;
    }
    const QByteArray data = codec->fromUnicode(lines.join(QLatin1Char('\n')));
    // commit() is what puts the text in place of the old file. After a short write it is not
    // reached, and QSaveFile drops its temporary file when it goes out of scope.
    if (file.write(data) != data.size() || !file.commit()) {
        LOG_INFO("main", QStringLiteral("write ") + path + QStringLiteral(" failed:") + file.errorString());
        return false;
    }
    syncFolder(QFileInfo(Platform::path(path)).absolutePath());
    Config::sync();
    return true;
}

QString CsvFile::saveNewCsvFile(const QString &folder, const QString &name, const QStringList &lines)
{
    QTextCodec *codec = csvCodec();
    const QString mappedFolder = Platform::path(folder);
    // No list or trim takes the temporary file; one left by a crash goes at the next start.
    QTemporaryFile file(mappedFolder + QLatin1String(kUnfinishedTemplate));
    // Every early return below relies on this to take the temporary file away.
    file.setAutoRemove(true);
    // QTemporaryFile creates its file for the owner alone. The rights are widened before the file
    // gets its final name, so it never appears there unreadable to others.
    if (codec == nullptr || !file.open() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther)) {
        LOG_INFO("main", QStringLiteral("open ") + folder + QLatin1Char('/') + name + QStringLiteral(" failed"));
        return QString();
    }
    if (!writeSynced(file, codec->fromUnicode(lines.join(QLatin1Char('\n'))))) {
        LOG_INFO("main", QStringLiteral("write ") + folder + QLatin1Char('/') + name + QStringLiteral(" failed:") +
                             file.errorString());
        return QString();
    }
    // The object still knows the file by its temporary name, so its automatic removal cannot hit
    // the final one.
    const QString path = giveFreeName(file.fileName(), folder, name);
    file.close(); // a temporary name still there (a refused name) goes with it
    return path;
}

bool CsvFile::saveCsvInThread(const QString &path, const QStringList &lines)
{
    // The lambda holds references to the caller's arguments, so this method must not return before
    // the run is over; the loop below sees to that. It looks every 100 ms, so the result can come
    // about that much late.
    QFuture<bool> run =
        QtConcurrent::run(QThreadPool::globalInstance(), [this, &path, &lines] { return saveCsvFile(path, lines); });
    while (!run.isFinished())
        Config::msSleep(kWaitStepMs);
    return run.result();
}

// Splits at line ends only and does not undo the quoting: a quoted field with a line break inside
// comes back as two lines. An empty file and an unreadable one both give an empty list.
QStringList CsvFile::readCsvFile(const QString &path)
{
    QStringList lines;
    QFile file(Platform::path(path));
    QTextCodec *codec = csvCodec();
    if (codec == nullptr || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_INFO("main", QStringLiteral("open ") + path + QStringLiteral(" failed"));
        return lines;
    }
    QTextStream in(&file);
    // Must be set before the first read, or the text would be decoded with the default codec.
    in.setCodec(codec);
    while (!in.atEnd())
        lines.append(in.readLine());
    file.close();
    return lines;
}

void CsvFile::saveRawCsv(const QString &path, const QList<SampleRawData> &records)
{
    LOG_INFO("main", QStringLiteral("Raw csv filePath:") + path);
    QStringList lines;
    lines.reserve(records.size() + 1);
    lines.append(SaveCsvFileTask::headerLine());
    for (const SampleRawData &record : records)
        lines.append(SaveCsvFileTask::rowLine(record));
    if (!saveCsvFile(path, lines))
        LOG_INFO("main", QStringLiteral("Can not raw csv file:") + path);
}

void CsvFile::saveRawCsvInThread(const QString &path, const QList<SampleRawData> &records)
{
    // Waits like saveCsvInThread and for the same reason, but a failed write shows only in the
    // log.
    QFuture<void> run =
        QtConcurrent::run(QThreadPool::globalInstance(), [this, &path, &records] { saveRawCsv(path, records); });
    while (!run.isFinished())
        Config::msSleep(kWaitStepMs);
}

// Folder order is not defined, so when several names match, which one goes is open. An empty
// `namePart` is contained in every name, so the first file found would go.
void CsvFile::delCsvFile(const QString &folder, const QString &namePart, bool recursive)
{
    LOG_INFO("main", QStringLiteral("delCsvFile:") + folder + QStringLiteral("  ") + namePart);
    const QString mapped = Platform::path(folder);
    if (!QFileInfo(mapped).isDir()) {
        LOG_INFO("main", folder + QStringLiteral(" is not exists "));
        return;
    }
    QDirIterator it(mapped, QStringList(QStringLiteral("*.csv")), QDir::Files | QDir::NoSymLinks,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!name.contains(namePart, Qt::CaseSensitive))
            continue;
        const bool removed = QFile::remove(it.filePath());
        LOG_INFO("main", QStringLiteral("Del csv file ") + name +
                             (removed ? QStringLiteral(" ok") : QStringLiteral(" failed")));
        // Ends at the first match even if its removal failed, so one call removes at most one
        // file.
        return;
    }
}

QString CsvFile::csvField(const QString &text)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(special))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer ones are added, or the outer ones would be
    // doubled as well. A field a"b is written as "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The fields 1, then a,b, then an empty one give 1,"a,b", with the last comma kept, so the number
// of columns does not depend on the content.
QString CsvFile::csvLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(csvField(field));
    return written.join(QLatin1Char(','));
}
