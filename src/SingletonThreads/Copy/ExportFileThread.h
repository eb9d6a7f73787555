#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>

class TestReport;

// Exports the parts of the analyser's data that the export page chose onto the USB stick, into
// a new folder "Hemvia_Data_<serial>_<yyyyMMddhhmmss>" per export: one sub-folder per part
// mirroring its source tree (only the files whose status-change date lies in the range, for the
// date-filtered kinds), and TestResult/TestResult.csv, a GB2312 summary of the test reports of
// the range. The page writes the dates and flags on the GUI thread before startExport().
//
// The folder is built as "Hemvia_Incomplete_<serial>_<yyyyMMddhhmmss>", which the import does
// not take, and renamed only when every part is on the stick. The first part that fails ends
// the export and the folder is removed (a pulled stick keeps it under that name); so does an
// export with nothing to copy. A database is copied through a checked local copy.
//
// Signals: sigBarRange once after the counting pass (0: nothing to export, no further
// signal), sigExporting after every copied file and after the summary, sigExportEnd at the end
// (0 every part succeeded, 1 otherwise; also 1 when no stick is found, and then nothing is
// created anywhere, or when the stick takes not even the folders, and then no range comes).
class ExportFileThread : public QThread
{
    Q_OBJECT

public:
    enum ExportFileType
    {
        ExportTestCsv = 0,
        ExportQcCsv = 1,
        ExportSelfCheckCsv = 2,
        ExportDatabase = 3,
        ExportLog = 4,
        ExportCloudLog = 5,
        ExportDump = 6,
    };

    static ExportFileThread *getInstance();

    // Starts an export; a start while one runs does nothing.
    void startExport();

    // The date decision: the database, the cloud library's logs and the dumps always pass;
    // the other kinds when `fileTime`'s local date lies in [start, end].
    static bool passesDateFilter(const QDateTime &fileTime, ExportFileType kind, const QDate &start, const QDate &end);
    bool compareFileTime(const QDateTime &fileTime, ExportFileType kind) const;
    // The export folder's name for the serial number and the export's start time. Separators
    // and ".." in the serial number become "_".
    static QString exportFolderName(const QString &serial, const QDateTime &when);
    // The name under which the folder of `exportName` is built.
    static QString unfinishedFolderName(const QString &exportName);
    // The summary's lines: the header, then "pid,itemName,testResult,yyyyMMdd-hhmmss" per report.
    static QStringList resultLines(const QList<QSharedPointer<TestReport>> &reports);

    void exportFile();

    int m_exportIndex = 0;
    QDate m_startDate;
    QDate m_endDate;
    bool m_bTestData = false;
    bool m_bQualityControlData = false;
    bool m_bSelfCheckData = false;
    bool m_bDatabase = false;
    bool m_bLog = false;
    bool m_bTestResult = false;

signals:
    void sigBarRange(int range);
    void sigExporting(int index);
    void sigExportEnd(int type);

protected:
    void run() override;

private:
    ExportFileThread();
    ExportFileThread(const ExportFileThread &) = delete;
    ExportFileThread &operator=(const ExportFileThread &) = delete;

    void calcFileCount(const QString &folder, int &count, ExportFileType kind) const;
    int getDirFileCount(const QStringList &folders, ExportFileType kind) const;
    bool copyDirFile(const QString &source, const QString &target, ExportFileType kind);
    bool copyOneFile(const QString &source, const QString &target, ExportFileType kind);
    int getExportResultCount(const QDate &start, const QDate &end) const;
    bool exportTestResult(const QString &folder, const QDate &start, const QDate &end);
    bool queryReports(const QDate &start, const QDate &end, QList<QSharedPointer<TestReport>> &reports) const;
    // Gives the finished folder the name `exportPath`; false when the stick did not take it.
    bool publish(const QString &exportPath);
    void removeUnfinished();
    void endFailed();

    // The folder being built on the stick.
    QString m_exportFolder;
};
