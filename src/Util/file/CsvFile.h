#pragma once

#include "ElecBox/SampleRawData.h"
#include "Util/file/SaveCsvFileTask.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class SaveCsvFileTask;

// The raw-data file of a finished patient or QC test, written whole and synced under a
// temporary name (hidden, ending in ".staged", holding its report's time) before the report is
// stored, so that no moment of the store leaves a stored report without its file. Once the
// report is in, publish() gives the file its name; when it is not, discard() removes it. A
// start that finds one settles it the same way by whether its report is stored.
class StagedCsv
{
public:
    // Written whole under its temporary name.
    bool isStaged() const { return !m_tempPath.isEmpty(); }
    // Gives the file its name (the name taken, or that name with "_1", "_2"... as
    // saveNewCsvFile does) and trims the folder to its file limit. False when there is no file
    // to name, or the folder refuses the name; the temporary file then stays for the next start.
    bool publish();
    // Removes the temporary file (one the folder keeps goes at the next start).
    void discard();

private:
    friend class CsvFile;
    QString m_folder; // device path
    QString m_name;
    QString m_tempPath; // mapped
    int m_fileLimit = 0;
};

// The CSV store of raw measurement data and results.
//
// Folders: patient test files in /root/MV410/csvFile/<yyyyMM>/<yyyyMMdd> (whole month folders
// removed at start once they are 180 days old), QC files in /root/MV410/qcCsvFile and check files
// in /root/MV410/selfCheckFile (each trimmed from 100 files to 90), production raw files in
// /root/MV410/selfCheckFile/Production.
//
// Files are GB18030 text (the same bytes as GB2312 for every GB2312 character), fields separated
// by ",", lines by a single line feed with none after the last line. A field holding a comma, a
// double quote or a line break is quoted (RFC 4180). Every written file is followed by "sync".
class CsvFile
{
public:
    static CsvFile *getInstance();

    // Prepares today's test folder, removes old month folders and files a crash left
    // unfinished, and settles the staged files a crash left. Called once at start-up, after the
    // database is up.
    void initCsvPath();
    // Removes the temporary files of writes that never finished, in every CSV folder.
    static void removeUnfinishedFiles();
    // A staged file whose report is stored gets its name, one whose report is not is removed;
    // one whose report cannot be looked up (the database unreadable) waits for the next start.
    static void settleStagedFiles();
    // Removes the month folders of /root/MV410/csvFile more than 179 days past their first day.
    void delOlderTestCsv();
    // The same, judged at the clock reading `now`.
    void delOlderTestCsv(const QDateTime &now);
    // The test folder prepared at start-up ("" before initCsvPath).
    QString testCsvPath() const { return m_testCsvPath; }
    // The test day folder of `now`, /root/MV410/csvFile/<yyyyMM>/<yyyyMMdd>, created when missing.
    static QString prepareTestDayFolder(const QDateTime &now);

    // Snapshot the finished run and queue its file on the global thread pool; they return at once.
    void saveTestCsvInThread();
    // Stage the finished patient or QC test's file at once, on the calling thread, keyed by the
    // test's end time (detection time for QC): called right before its report is stored.
    StagedCsv stageTestCsv();
    StagedCsv stageQCCsv();
    void saveQCCsvInThread();
    void saveSelfCheckCsvInThread();
    void saveBootCheckCsvInThread();
    void saveCheckCardCsvInThread();

    // Writes `lines` to `path`, replacing the file as one step: the text goes to a temporary file
    // in the same folder, is synced and then renamed over `path`, so a crash leaves the old file
    // or the whole new one. False when the file cannot be written; `path` is then unchanged.
    bool saveCsvFile(const QString &path, const QStringList &lines);
    // Writes `lines` as a new file in `folder` under `name`, or, when a file holds that name, the
    // name with "_1", "_2"... before ".csv". The text is written and synced under a temporary
    // name first and only then takes its final name, which it never takes from another file.
    // Returns the path written, or "" when the file could not be written (nothing is left then).
    QString saveNewCsvFile(const QString &folder, const QString &name, const QStringList &lines);
    // saveCsvFile on the global pool, waited for while the caller's events keep flowing.
    bool saveCsvInThread(const QString &path, const QStringList &lines);
    // The file's lines, without line ends; empty when it cannot be read.
    QStringList readCsvFile(const QString &path);
    // A raw-data file: the header line and one row per record, no parameter line.
    void saveRawCsv(const QString &path, const QList<SampleRawData> &records);
    void saveRawCsvInThread(const QString &path, const QList<SampleRawData> &records);
    // Removes the first "*.csv" file in `folder` (and below it when `recursive`) whose name
    // contains `namePart`.
    void delCsvFile(const QString &folder, const QString &namePart, bool recursive);

    // One field as it is written: quoted, with doubled quotes, when it holds a comma, a double
    // quote or a line break; otherwise unchanged.
    static QString csvField(const QString &text);
    // Fields joined by ",", each written by csvField.
    static QString csvLine(const QStringList &fields);

private:
    CsvFile() = default;
    CsvFile(const CsvFile &) = delete;
    CsvFile &operator=(const CsvFile &) = delete;

    // A copy of the controller's whole-test record list, taken under the lock that guards it.
    static QList<SampleRawData> wholeTestRecords();
    // The finished patient or QC test's file: its folder, the test and its records.
    SaveCsvFileTask::CsvFileVar testCsvVar() const;
    static SaveCsvFileTask::CsvFileVar qcCsvVar();
    static StagedCsv stage(const SaveCsvFileTask::CsvFileVar &var, const QDateTime &reportTime);

    QString m_testCsvPath;
};
