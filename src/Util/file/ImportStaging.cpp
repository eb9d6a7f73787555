#include "Util/file/ImportStaging.h"

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

// The final step, in this order:
//   1. the staging folder ".import" is renamed to ".import-ready": the one atomic step that
//      decides the import. Before it nothing of the device has changed, and a start removes
//      ".import"; from it on a start completes steps 2 to 5, each of which can be done again;
//   2. [CloudService] IsImportDb is set (the ini file is written whole under a temporary name
//      and renamed);
//   3. each database file is renamed into the database folder as "<name>.import", which the
//      start installs only with that flag;
//   4. each raw-data file is renamed over its namesake: every file is the old one or the new
//      one, never part of either;
//   5. ".import-ready", by then empty, is removed; the flag is set before, so that the start
//      that follows installs the databases.
// Everything staged is on the storage (sync) before step 1, and step 1 before step 2.

namespace {

const char kStaging[] = "/.import";
const char kReady[] = "/.import-ready";

QString readyFolder()
{
    return Platform::appDir() + QLatin1String(kReady);
}

// In a device sandbox, etc/sim/import-cut may name a step of the final step (1 the first): the
// process is killed hard just before it, as a power loss there would stop it.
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

bool moveFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    LOG_INFO("main", QStringLiteral("rename failed:") + Platform::devicePath(from));
    return false;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Steps 2 to 5.
void complete(Cut &cut)
{
    const QString ready = readyFolder();
    // Once the databases have moved the flag is set; a start may have used it up since.
    const QStringList dbFiles = filesBelow(ready + QStringLiteral("/Database"));
    if (!dbFiles.isEmpty()) {
        cut.before();
        Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("IsImportDb")}, {true},
                             QStringLiteral(INIT_INI_PATH));
    }
    bool ok = true;
    const QString dbFolder = dbFolderPath();
    QDir().mkpath(dbFolder);
    for (const QString &file : dbFiles) {
        cut.before();
        ok = moveFile(file, dbFolder + importedDbName(QFileInfo(file).fileName())) && ok;
    }
    const QString staged = ready + QStringLiteral("/csvFile");
    const QString target = Platform::path(QStringLiteral("/root/MV410/csvFile"));
    const QStringList csvFiles = filesBelow(staged);
    for (const QString &file : csvFiles) {
        const QString to = target + '/' + QDir(staged).relativeFilePath(file);
        cut.before();
        QDir().mkpath(QFileInfo(to).path());
        ok = moveFile(file, to) && ok;
    }
    Config::sync();
    if (!ok) {
        LOG_INFO("main", QStringLiteral("import not wholly in place, again at the next start"));
        return;
    }
    cut.before();
    QDir(ready).removeRecursively();
    Config::sync();
    LOG_INFO("main", QStringLiteral("import in place: %1 raw-data files").arg(csvFiles.size()));
}

} // namespace

namespace ImportStaging {

QString stagingFolder()
{
    return Platform::appDir() + QLatin1String(kStaging);
}

void clearStaging()
{
    QDir(stagingFolder()).removeRecursively();
}

bool install()
{
    Config::sync();
    Cut cut(0);
    cut.before();
    if (std::rename(QFile::encodeName(stagingFolder()).constData(), QFile::encodeName(readyFolder()).constData()) !=
        0) {
        LOG_INFO("main", QStringLiteral("rename failed:") + Platform::devicePath(stagingFolder()));
        return false;
    }
    Config::sync();
    complete(cut);
    return true;
}

void finishAtStart()
{
    if (QFileInfo::exists(stagingFolder())) {
        LOG_INFO("main", QStringLiteral("an import cut off before it was decided: its staged files removed"));
        clearStaging();
        Config::sync();
    }
    if (QFileInfo::exists(readyFolder())) {
        LOG_INFO("main", QStringLiteral("an import cut off in its final step: completed now"));
        Cut cut(1);
        complete(cut);
    }
}

} // namespace ImportStaging
