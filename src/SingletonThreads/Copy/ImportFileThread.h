#pragma once

#include <QString>
#include <QThread>

// Brings the newest USB export ("Hemvia_Data_<serial>_<yyyyMMddhhmmss>", newest by the time
// after the last "_") back onto the analyser: its csvFile tree is merged into
// /root/MV410/csvFile and its database files are checked and left beside the live ones for
// the next start, which puts them in place before it opens the database; then
// [CloudService] IsImportDb is set. Only folders on the stick itself are read (no links,
// nothing whose real path leaves the stick); a run that fails removes the databases it staged.
// Every file is written under a temporary name and renamed over its namesake, so a pulled
// stick never leaves a live file missing or cut short.
//
// Signals: sigBarRange once (the files counted), sigImporting after every copied file, and
// exactly one sigImportMsg at the end of every run (0 success, 1 failure, with the user text).
class ImportFileThread : public QThread
{
    Q_OBJECT

public:
    static ImportFileThread *getInstance();

    // Starts an import; a start while one runs does nothing.
    void startThread();
    void importFile();

    int copiedCount = 0;

signals:
    void sigImportMsg(int type, QString msg);
    void sigBarRange(int range);
    void sigImporting(int index);

protected:
    void run() override;

private:
    ImportFileThread() = default;
    ImportFileThread(const ImportFileThread &) = delete;
    ImportFileThread &operator=(const ImportFileThread &) = delete;

    // Merges the tree at srcPath into dstPath. Database files (`database`) go under their
    // waiting name and must pass the database check.
    bool copyDirFile(const QString &srcPath, const QString &dstPath, bool database = false);

    // The database files this run has staged (or begun to), removed when the run fails.
    QStringList m_staged;
};

// True when export folder name `a` is newer than `b` (the time after the last "_"; a name
// without a valid time is older than any with one).
bool pathSort(const QString &a, const QString &b);
