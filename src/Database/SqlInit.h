#pragma once

#include <QString>
#include <QStringList>

// Bringing the database into a usable state at every start. None of these reports a result:
// each logs its own failures (to "sql" unless said otherwise) and the start goes on.

// The whole bootstrap of the file `name` in the database folder: merge or delete MV410_ES.db,
// point the ORM at the file, create missing tables, the version row, the default reference
// ranges, the schema migration, and the one rewrite of imported results.
void sqlInit(const QString &name);
// Folds MV410_ES.db of the database folder into MV410.db (English user interface only) in one
// transaction and deletes it; in any other language the file is only deleted. A failed
// merge keeps the file for the next start.
void mergeDb();
// Creates the database folder and points the ORM's connection settings at `name` in it.
void openDb(const QString &name);
// Creates the Version table when missing and inserts the row "26" when it is empty.
void initVersion();
// Each creates its table when missing.
void initTestReport();
void initQCReport();
void initDoctorReport();
void initDeviceSelfCheckReport();
void initWirelessNetworkReport();
void initFaultInfo();
void initQrcodeTable();
// After a data import ([CloudService] IsImportDb): saves every test report once more in the
// current record layout (the imported ones carry their mark from the import), then clears the
// flag.
void checkIsImport();
// Nothing to do (kept for the first migration step).
void initUser();
// Deletes the ORM library files an older installation left under lib/.
void delOldSqlFile();

// Whether the file opens as a database and passes SQLite's integrity check (read-only; the
// file's own triggers and views run no function with side effects). `problem` says why not.
bool checkDbFile(const QString &path, QString &problem);
// Whether the file begins with SQLite's header ("SQLite format 3" and a NUL).
bool hasSqliteHeader(const QString &path);
// A consistent copy of a database file that may be written meanwhile (SQLite's online
// backup), into a temporary name renamed over `destination` once complete.
bool backupDbFile(const QString &source, const QString &destination, QString &problem);
// The name under which an imported database file waits in the database folder for the next
// start ("<name>.import").
QString importedDbName(const QString &name);
// The database files of the folder that an export carries and an import takes back: the main
// file and the extra one merged at start ("MV410.db", "MV410_ES.db").
QStringList dbFileNames();
// The database a journal file name belongs to ("MV410.db" for "MV410.db-journal", "-wal" or
// "-shm"); empty for any other name.
QString journalDatabase(const QString &fileName);
// The journal files SQLite may keep beside the database file `path`.
QStringList journalPaths(const QString &path);
// At start, before the database is opened: the rest of an import that was cut off or that the
// last run put in place (ImportStaging::finishAtStart): its databases go in through
// installImportedFiles, or the whole import is undone.
void installImportedDb();
// Drops every trigger and view of the database files (the program makes none): an import of an
// earlier version put a stick's own into the device's file, where they ran on every write.
void dropForeignSchema();
// Makes the database file `path` that an import brings: the program's own tables, into which
// the rows of the stick's file `stickFile` are copied by column name (its tables found as
// SQLite finds names; columns it lacks take the defaults; every report marked imported, every
// count checked). Nothing of the stick's schema (triggers, views, indexes, other tables) comes
// along, and none of it runs. False when the stick's file is no database, fails its integrity
// check, has no report table or a key out of range; `problem` says why.
bool makeImportedDb(const QString &stickFile, const QString &path, QString &problem);
// Replaces the rows of every table of each database `names` (in the database folder) with
// those of its waiting file "<name>.import", in one transaction over all of them: all go in or
// none. Nothing is removed or renamed; the files' own triggers and views never run.
bool installImportedFiles(const QStringList &names, QString &problem);

// The database folder (application directory + "/Database/"), with the trailing "/".
QString dbFolderPath();
