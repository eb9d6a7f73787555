#include "Util/file/ImportStaging.h"

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

// The final step, in this order:
//   1. the manifest is on the storage, then the staging folder ".import" is renamed to
//      ".import-ready": the one atomic step that decides the import. Before it nothing of the
//      device has changed, and a start removes ".import";
//   2. each database file (made by the device itself from the stick's rows) is renamed into
//      the database folder as "<name>.import", which the start installs only with the flag;
//   3. each raw-data file that has a namesake first keeps that namesake under a second name
//      (a hard link in ".import-ready/aside"), then is renamed over it: every file is the old
//      one or the new one, never part of either nor missing, and the old one is kept until the
//      databases are in; so does each other database file of the export, which the program
//      never opens and which goes into the database folder as it came
//      (".import/files/Database", kept in "dbAside");
//   4. [CloudService] IsImportDb is set and read back from the file;
//   5. ".import-ready" is renamed to ".import-done": from here on the import holds.
// A start completes steps 2 to 5 of a ".import-ready", each of which can be done again. Then
// it installs the databases that the manifest of ".import-done" names, through SQLite in one
// transaction (SqlInit: installImportedFiles); once they are in, the manifest records it, the
// waiting files go and the folder with the old files goes.
// When the storage refuses one of steps 2 to 5, or the start cannot install the databases,
// the import is undone: ".import-ready" (or ".import-done") is renamed to ".import-undo" (or,
// when that is refused, the manifest records the undo), the kept files go back, the new files
// and waiting databases go, the flag is cleared, and the folder is removed. Whatever the undo
// cannot put back stays with the folder and the manifest, and the next start goes on with the
// undo; meanwhile a new import is refused.

namespace {

const char kStaging[] = "/.import";
const char kReady[] = "/.import-ready";
const char kUndo[] = "/.import-undo";
const char kDone[] = "/.import-done";
const char kManifestName[] = "manifest";
const char kManifest[] = "/manifest";

QString folderOf(const char *name)
{
    return Platform::appDir() + QLatin1String(name);
}

QString csvTarget()
{
    return Platform::path(QStringLiteral("/root/MV410/csvFile"));
}

// In a device sandbox, etc/sim/import-cut may name a step of the final step or of its undo (1
// the first): the process is killed hard just before it, as a power loss there would stop it.
class Cut
{
public:
    explicit Cut(int done) : m_step(done)
    {
        if (!Platform::isSandbox())
            return;
        QFile file(Platform::sysroot() + QStringLiteral("/etc/sim/import-cut"));
        if (file.open(QIODevice::ReadOnly))
            m_at = file.readAll().trimmed().toInt();
    }
    void before()
    {
        if (++m_step == m_at)
            std::raise(SIGKILL);
    }

private:
    int m_step;
    int m_at = 0;
};

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool moveFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    LOG_INFO("main", QStringLiteral("rename refused:") + Platform::devicePath(from));
    return false;
}

bool removeFile(const QString &path)
{
    if (std::remove(QFile::encodeName(path).constData()) == 0)
        return true;
    LOG_INFO("main", QStringLiteral("remove refused:") + Platform::devicePath(path));
    return false;
}

// What the final step moves, recorded before it starts so that an undo knows every file it
// brought, also one that had no namesake.
struct Manifest
{
    struct Raw
    {
        QString path;          // below csvFile, or in the database folder
        bool hadOld;           // a namesake was in place
        bool database = false; // a database file that the program never opens
    };
    QStringList databases;
    QList<Raw> raw;
    QStringList newFolders; // below csvFile ("" csvFile itself), missing before the import
    bool undo = false;      // the undo has begun in this folder
    bool installed = false; // the databases are in
};

const char kDbRecord[] = "db";
const char kNewRecord[] = "new";
const char kReplaceRecord[] = "replace";
const char kDbFileNewRecord[] = "dbnew";
const char kDbFileReplaceRecord[] = "dbreplace";
const char kFolderRecord[] = "folder";
const char kUndoRecord[] = "undo";
const char kInstalledRecord[] = "installed";

// Where a file that the final step moves lies in `folder`, where its namesake is kept, and its
// place on the device.
struct Places
{
    QString staged;
    QString aside;
    QString target;
};
Places placesOf(const QString &folder, const Manifest::Raw &raw)
{
    if (raw.database)
        return {folder + QStringLiteral("/files/Database/") + raw.path, folder + QStringLiteral("/dbAside/") + raw.path,
                dbFolderPath() + raw.path};
    return {folder + QStringLiteral("/csvFile/") + raw.path, folder + QStringLiteral("/aside/") + raw.path,
            csvTarget() + '/' + raw.path};
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    std::sort(files.begin(), files.end());
    return files;
}

Manifest manifestOfStaging(const QString &staging)
{
    Manifest manifest;
    manifest.databases = filesBelow(staging + QStringLiteral("/Database"));
    QSet<QString> folders;
    for (const QString &path : filesBelow(staging + QStringLiteral("/csvFile"))) {
        manifest.raw.append({path, present(csvTarget() + '/' + path)});
        for (QString folder = QFileInfo(path).path();; folder = QFileInfo(folder).path()) {
            const QString relative = folder == QLatin1String(".") ? QString() : folder;
            if (!folders.contains(relative) && !present(csvTarget() + '/' + relative)) {
                folders.insert(relative);
                manifest.newFolders << relative;
            }
            if (relative.isEmpty())
                break;
        }
    }
    for (const QString &name : filesBelow(staging + QStringLiteral("/files/Database")))
        manifest.raw.append({name, present(dbFolderPath() + name), true});
    return manifest;
}

// Records of a kind and a name, each ended by a NUL: names may hold any other character.
void addRecord(QByteArray &data, const char *kind, const QString &name)
{
    data += kind;
    data += '\0';
    data += QFile::encodeName(name);
    data += '\0';
}

bool writeManifest(const QString &path, const Manifest &manifest)
{
    QByteArray data;
    auto add = [&data](const char *kind, const QString &name) { addRecord(data, kind, name); };
    for (const QString &name : manifest.databases)
        add(kDbRecord, name);
    for (const Manifest::Raw &raw : manifest.raw) {
        if (raw.database)
            add(raw.hadOld ? kDbFileReplaceRecord : kDbFileNewRecord, raw.path);
        else
            add(raw.hadOld ? kReplaceRecord : kNewRecord, raw.path);
    }
    for (const QString &folder : manifest.newFolders)
        add(kFolderRecord, folder);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size() && file.flush();
}

// Adds one record to the manifest of `folder` (the file itself changes, not the folder).
bool appendRecord(const QString &folder, const char *kind)
{
    QByteArray data;
    addRecord(data, kind, QString());
    QFile file(folder + QLatin1String(kManifest));
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(data) == data.size() &&
                    file.flush() && ::fsync(file.handle()) == 0;
    if (!ok)
        LOG_INFO("main", QStringLiteral("manifest refused:") + Platform::devicePath(file.fileName()));
    return ok;
}

bool readManifest(const QString &path, Manifest &manifest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = file.readAll().split('\0');
    // An even number of fields and the empty one after the last NUL.
    if (fields.size() % 2 != 1 || !fields.last().isEmpty())
        return false;
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &kind = fields.at(i);
        const QString name = QFile::decodeName(fields.at(i + 1));
        if (name.startsWith(QLatin1Char('/')) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return false;
        if (kind == kDbRecord)
            manifest.databases << name;
        else if (kind == kNewRecord || kind == kReplaceRecord)
            manifest.raw.append({name, kind == kReplaceRecord});
        else if (kind == kDbFileNewRecord || kind == kDbFileReplaceRecord)
            manifest.raw.append({name, kind == kDbFileReplaceRecord, true});
        else if (kind == kFolderRecord)
            manifest.newFolders << name;
        else if (kind == kUndoRecord)
            manifest.undo = true;
        else if (kind == kInstalledRecord)
            manifest.installed = true;
        else
            return false;
    }
    return true;
}

bool flagInFile()
{
    return Config::readIniFileText(QStringLiteral("CloudService"), QStringLiteral("IsImportDb"),
                                   QStringLiteral(INIT_INI_PATH)) == QLatin1String("true");
}

bool writeFlag(bool value)
{
    Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("IsImportDb")}, {value},
                         QStringLiteral(INIT_INI_PATH));
    // What counts is what the file holds, not what the write reported.
    if (flagInFile() == value)
        return true;
    LOG_INFO("main", QStringLiteral("IsImportDb=%1 not taken by the ini file").arg(value ? "true" : "false"));
    return false;
}

// Steps 2 to 4 of `folder`; false at the first step refused.
bool complete(Cut &cut, const QString &folder, const Manifest &manifest)
{
    const QString dbFolder = dbFolderPath();
    for (const QString &name : manifest.databases) {
        const QString staged = folder + QStringLiteral("/Database/") + name;
        if (!present(staged))
            continue;
        cut.before();
        if (!moveFile(staged, dbFolder + importedDbName(name)))
            return false;
    }
    for (const Manifest::Raw &raw : manifest.raw) {
        const auto [staged, aside, target] = placesOf(folder, raw);
        if (!present(staged))
            continue;
        if (present(target)) {
            // Only the namesake seen before the import is kept, as a second name of the same
            // file: the place itself never stands empty.
            if (!raw.hadOld) {
                LOG_INFO("main",
                         QStringLiteral("a file appeared in the import's place:") + Platform::devicePath(target));
                return false;
            }
            if (!present(aside)) {
                if (!QDir().mkpath(QFileInfo(aside).path())) {
                    LOG_INFO("main", QStringLiteral("mkpath refused:") + Platform::devicePath(QFileInfo(aside).path()));
                    return false;
                }
                cut.before();
                if (::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) != 0) {
                    LOG_INFO("main", QStringLiteral("link refused:") + Platform::devicePath(target));
                    return false;
                }
            }
        } else if (raw.hadOld) {
            LOG_INFO("main", QStringLiteral("the file to replace is gone:") + Platform::devicePath(target));
            return false;
        }
        if (!QDir().mkpath(QFileInfo(target).path())) {
            LOG_INFO("main", QStringLiteral("mkpath refused:") + Platform::devicePath(QFileInfo(target).path()));
            return false;
        }
        cut.before();
        if (!moveFile(staged, target))
            return false;
    }
    cut.before();
    if (!writeFlag(true))
        return false;
    Config::sync();
    return true;
}

// A folder of the import without its manifest: its removal began, everything else of it had
// gone before (removeFolder).
bool manifestGone(const QString &folder)
{
    return !present(folder + QLatin1String(kManifest));
}

// Removes `folder`: everything in it but the manifest, then the manifest, then the folder.
// True when it is gone.
bool removeFolder(const QString &folder)
{
    bool rest = true;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QLatin1String(kManifestName))
            continue;
        rest = (entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                    : QFile::remove(entry.filePath())) &&
               rest;
    }
    const bool gone =
        rest && (manifestGone(folder) || removeFile(folder + QLatin1String(kManifest))) && QDir().rmdir(folder);
    Config::sync();
    if (!gone)
        LOG_INFO("main", QStringLiteral("left over:") + Platform::devicePath(folder));
    return gone;
}

// Brings the device back to what it was before `folder` (".import-ready", ".import-done" or
// ".import-undo") was decided, and removes the folder. True when nothing of the import is
// left. What it cannot put back stays with the folder and its manifest for the next start.
bool undo(Cut &cut, QString folder)
{
    const QString undoFolder = folderOf(kUndo);
    if (folder != undoFolder) {
        Config::sync();
        cut.before();
        // The undo is recorded before its first step, so that a start goes on with it.
        if (moveFile(folder, undoFolder)) {
            folder = undoFolder;
        } else if (appendRecord(folder, kUndoRecord)) {
            LOG_INFO("main", QStringLiteral("import undone in place"));
        } else {
            LOG_INFO("main", QStringLiteral("the undo of an import cannot be recorded: left as it is"));
            return false;
        }
        Config::sync();
    }
    LOG_INFO("main", QStringLiteral("undoing an import"));
    if (manifestGone(folder))
        return removeFolder(folder);
    Manifest manifest;
    bool clean = readManifest(folder + QLatin1String(kManifest), manifest);
    if (!clean)
        LOG_INFO("main", QStringLiteral("import manifest unreadable"));
    for (int i = manifest.raw.size() - 1; i >= 0; --i) {
        const Manifest::Raw &raw = manifest.raw.at(i);
        const auto [staged, aside, target] = placesOf(folder, raw);
        if (present(aside)) {
            cut.before();
            clean = moveFile(aside, target) && clean;
        } else if (!raw.hadOld && !present(staged) && present(target)) {
            cut.before();
            clean = removeFile(target) && clean;
        }
    }
    for (int i = manifest.databases.size() - 1; i >= 0; --i) {
        const QString name = manifest.databases.at(i);
        const QString waiting = dbFolderPath() + importedDbName(name);
        if (!present(folder + QStringLiteral("/Database/") + name) && present(waiting)) {
            cut.before();
            clean = removeFile(waiting) && clean;
        }
    }
    if (flagInFile()) {
        cut.before();
        clean = writeFlag(false) && clean;
    }
    if (!manifest.newFolders.isEmpty()) {
        cut.before();
        QStringList folders = manifest.newFolders;
        // The deepest first; a folder that holds something else stays.
        std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
            return a.count('/') + !a.isEmpty() > b.count('/') + !b.isEmpty();
        });
        for (const QString &relative : folders)
            QDir().rmdir(relative.isEmpty() ? csvTarget() : csvTarget() + '/' + relative);
    }
    Config::sync();
    if (!clean) {
        // The only copies of the files it could not put back are in the folder.
        LOG_INFO("main", QStringLiteral("undo incomplete, kept:") + Platform::devicePath(folder));
        return false;
    }
    cut.before();
    return removeFolder(folder);
}

// Steps 2 to 5 of a decided import, or its undo. True when the import is wholly in place.
bool finishDecided(Cut &cut)
{
    const QString ready = folderOf(kReady);
    Manifest manifest;
    bool done =
        readManifest(ready + QLatin1String(kManifest), manifest) && !manifest.undo && complete(cut, ready, manifest);
    if (done) {
        cut.before();
        done = moveFile(ready, folderOf(kDone));
    }
    if (!done) {
        undo(cut, ready);
        return false;
    }
    Config::sync();
    LOG_INFO("main", QStringLiteral("import in place: %1 raw-data files, %2 databases waiting")
                         .arg(manifest.raw.size())
                         .arg(manifest.databases.size()));
    return true;
}

// At start: the databases of the import that ".import-done" holds go in, or the whole import
// is undone.
void installDecided(Cut &cut)
{
    const QString done = folderOf(kDone);
    if (manifestGone(done)) {
        removeFolder(done);
        return;
    }
    Manifest manifest;
    if (!readManifest(done + QLatin1String(kManifest), manifest)) {
        LOG_INFO("main", QStringLiteral("import manifest unreadable, kept:") + Platform::devicePath(done));
        return;
    }
    if (manifest.undo) {
        undo(cut, done);
        return;
    }
    // The waiting files go only once the databases are in (the undo records itself first).
    bool installed = manifest.installed;
    for (const QString &name : manifest.databases)
        installed = installed || !present(dbFolderPath() + importedDbName(name));
    if (!installed) {
        // The flag goes with an install or an undo only: without it the import was given up.
        if (!flagInFile()) {
            LOG_INFO("main", QStringLiteral("an import without its flag: undone"));
            undo(cut, done);
            return;
        }
        QString problem;
        cut.before();
        if (!installImportedFiles(manifest.databases, problem)) {
            LOG_INFO("main", QStringLiteral("imported databases refused, the import undone:") + problem);
            undo(cut, done);
            return;
        }
        LOG_INFO("main", QStringLiteral("imported databases in: ") + manifest.databases.join(' '));
        cut.before();
        appendRecord(done, kInstalledRecord);
    }
    for (const QString &name : manifest.databases) {
        const QString waiting = dbFolderPath() + importedDbName(name);
        if (present(waiting))
            removeFile(waiting);
    }
    Config::sync();
    removeFolder(done);
}

// The databases waiting in the database folder ("<name>.import").
QStringList waitingDatabases()
{
    return QDir(dbFolderPath()).entryList({QStringLiteral("*.db.import")}, QDir::Files | QDir::System);
}

// The waiting databases that no import still under way names.
QStringList staleWaiting()
{
    QStringList named;
    for (const char *name : {kReady, kUndo, kDone}) {
        Manifest manifest;
        if (readManifest(folderOf(name) + QLatin1String(kManifest), manifest)) {
            for (const QString &db : manifest.databases)
                named << importedDbName(db);
        }
    }
    QStringList stale;
    for (const QString &file : waitingDatabases()) {
        if (!named.contains(file))
            stale << file;
    }
    return stale;
}

// Files "<name>.replaced" that an earlier version of the start kept while it replaced a
// database file.
QStringList keptDatabases()
{
    return QDir(dbFolderPath()).entryList({QStringLiteral("*.db.replaced")}, QDir::Files | QDir::System);
}

} // namespace

namespace ImportStaging {

QString stagingFolder()
{
    return folderOf(kStaging);
}

void clearStaging()
{
    QDir(stagingFolder()).removeRecursively();
}

bool install()
{
    const QString staging = stagingFolder();
    if (!writeManifest(staging + QLatin1String(kManifest), manifestOfStaging(staging))) {
        LOG_INFO("main", QStringLiteral("import manifest not written"));
        return false;
    }
    Config::sync();
    Cut cut(0);
    cut.before();
    if (!moveFile(staging, folderOf(kReady)))
        return false;
    Config::sync();
    return finishDecided(cut);
}

bool hasLeftover()
{
    clearStaging();
    bool left = false;
    for (const char *name : {kStaging, kReady, kUndo, kDone}) {
        if (present(folderOf(name))) {
            LOG_INFO("main", QStringLiteral("left over:") + Platform::devicePath(folderOf(name)));
            left = true;
        }
    }
    const QStringList files = waitingDatabases();
    for (const QString &file : files)
        LOG_INFO("main", QStringLiteral("left over:") + Platform::devicePath(dbFolderPath() + file));
    return left || !files.isEmpty();
}

void finishAtStart()
{
    if (present(stagingFolder())) {
        LOG_INFO("main", QStringLiteral("an import cut off before it was decided: its staged files removed"));
        clearStaging();
        Config::sync();
    }
    Cut cut(1);
    if (present(folderOf(kUndo))) {
        LOG_INFO("main", QStringLiteral("an undo of an import cut off: finished now"));
        undo(cut, folderOf(kUndo));
    }
    if (present(folderOf(kReady))) {
        const QString ready = folderOf(kReady);
        Manifest manifest;
        if (manifestGone(ready)) {
            removeFolder(ready);
        } else if (readManifest(ready + QLatin1String(kManifest), manifest) && manifest.undo) {
            LOG_INFO("main", QStringLiteral("an undo of an import cut off in place: finished now"));
            undo(cut, ready);
        } else {
            LOG_INFO("main", QStringLiteral("an import cut off in its final step: completed now"));
            finishDecided(cut);
        }
    }
    if (present(folderOf(kDone)))
        installDecided(cut);
    for (const QString &file : staleWaiting()) {
        LOG_INFO("main", QStringLiteral("no import under way names ") + file + QStringLiteral(": removed"));
        removeFile(dbFolderPath() + file);
    }
    // A second name of a database file left by an earlier version of the start: it only takes
    // the name (a file of its own stays, as the leftover it is).
    for (const QString &kept : keptDatabases()) {
        const QString path = dbFolderPath() + kept;
        if (MVFileInterface::isSameFile(path, path.left(path.size() - int(strlen(".replaced")))))
            removeFile(path);
    }
    Config::sync();
}

} // namespace ImportStaging
