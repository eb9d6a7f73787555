#pragma once

#include "Util/file/MVFileInterface.h"

#include <QList>
#include <QString>
#include <QThread>

// Brings the newest USB export ("Hemvia_Data_<serial>_<yyyyMMddhhmmss>", newest by the time
// after the last "_") back onto the analyser: its csvFile tree, merged into /root/MV410/csvFile,
// and its database files MV410.db and MV410_ES.db, which the next start puts in place before it
// opens the database ([CloudService] IsImportDb). Nothing of the device changes until everything
// has been copied into the staging folder and checked (ImportStaging): a run that fails, for
// whatever reason, leaves the device as it was. Only plain files and folders on the stick itself
// are read, never through a link; a database with a journal beside it on the stick is refused;
// the device's storage must hold the import with room to spare. Of a database only the rows
// come: the device makes its own file of them (SqlInit: makeImportedDb), marking each report
// as imported. An import is refused at once while something of an earlier one is left (a
// folder of it, a waiting database) that could not be finished or removed.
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

    // Copies the listed entries of the stick's folder srcPath to the same paths below dstPath.
    // Database files (`database`) must pass the database check.
    bool copyDirFile(const QString &srcPath, const QString &dstPath, const QList<MVFileInterface::MediumEntry> &entries,
                     bool database);
    // Ends a run that staged files: removes them and sends the failure.
    void fail();
};

// True when export folder name `a` is newer than `b` (the time after the last "_"; a name
// without a valid time is older than any with one).
bool pathSort(const QString &a, const QString &b);
