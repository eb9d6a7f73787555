#include "Util/file/UpgradeStaging.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace {

const char kStagingFolder[] = "/root/MV410/Upgrade/";
const char kStartScript[] = "root/MV410/AutoStart.sh";

// Relative paths and sizes of the visible regular files of a tree (links left out), as the
// copy worker copies them.
QMap<QString, qint64> treeFiles(const QString &root)
{
    QMap<QString, qint64> files;
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            files.insert(base.relativeFilePath(info.absoluteFilePath()), info.size());
    }
    return files;
}

bool isDigest(const QByteArray &digest)
{
    if (digest.size() != 32)
        return false;
    for (const char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

namespace UpgradeStaging {

QString stagingFolder()
{
    return Platform::path(QString::fromLatin1(kStagingFolder));
}

void clearStaging()
{
    MVFileInterface::deleteDirFiles(QString::fromLatin1(kStagingFolder));
}

bool findPackageFiles(const QString &packageFolder, PackageFiles &files)
{
    const QStringList apps = MVFileInterface::findFile(packageFolder, QStringLiteral("MV410_APP"), QString(), false);
    const QStringList mcus =
        MVFileInterface::findFile(packageFolder, QStringLiteral("MV410_MCU"), QStringLiteral("*.bin"), false);
    const QStringList md5s = MVFileInterface::findFile(packageFolder, QStringLiteral("MD5"), QString(), false);
    if (apps.isEmpty() || mcus.isEmpty() || md5s.isEmpty())
        return false;
    files.app = apps.first();
    files.mcu = mcus.first();
    files.md5 = md5s.first();
    return true;
}

bool readDigests(const QString &md5File, QByteArray &appMd5, QByteArray &mcuMd5)
{
    QFile file(Platform::path(md5File));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    appMd5.clear();
    mcuMd5.clear();
    MVFileInterface::getAllMd5(file.readAll(), appMd5, mcuMd5);
    return isDigest(appMd5) && isDigest(mcuMd5);
}

int frameCount(const QString &path, int frameLength)
{
    const qint32 size = qint32(QFileInfo(Platform::path(path)).size());
    int frames = size / frameLength;
    if (size % frameLength != 0)
        ++frames;
    return frames;
}

bool acceptedFrames(int frames)
{
    return frames > kMaxRefusedFrames;
}

bool copyInChunks(const QString &from, const QString &to, int frameLength, int &index,
                  const std::function<void(int)> &step, const std::function<void()> &pause)
{
    QFile source(Platform::path(from));
    if (!source.open(QIODevice::ReadOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + from);
        return false;
    }
    const QByteArray data = source.readAll();
    source.close();
    QSaveFile destination(Platform::path(to));
    if (!destination.open(QIODevice::WriteOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + to);
        return false;
    }
    QByteArray buffer;
    buffer.reserve(data.size());
    int offset = 0;
    for (;;) {
        ++index;
        if (step)
            step(index);
        buffer.append(data.mid(offset, frameLength));
        if (buffer.size() >= data.size())
            break;
        if (pause)
            pause();
        offset += frameLength;
    }
    const bool written = destination.write(buffer) == buffer.size() && destination.commit();
    Config::sync();
    return written;
}

bool sameContent(const QString &first, const QString &second)
{
    QFile a(Platform::path(first));
    QFile b(Platform::path(second));
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    return a.readAll() == b.readAll();
}

bool stageRootfs(const QString &packageFolder)
{
    const QString source = Platform::path(packageFolder + QStringLiteral("/rootfs"));
    if (!QFileInfo(source).isDir()) {
        DevVersion::getInstance().upgradeRootfs(packageFolder);
        return true;
    }
    if (!DevVersion::getInstance().upgradeRootfs(packageFolder))
        return false;
    QMap<QString, qint64> expected = treeFiles(source);
    expected.remove(QString::fromLatin1(kStartScript));
    const QMap<QString, qint64> staged = treeFiles(stagingFolder() + QStringLiteral("rootfs"));
    if (staged != expected) {
        LOG_INFO("main",
                 QStringLiteral("staged rootfs incomplete: %1 of %2 files").arg(staged.size()).arg(expected.size()));
        return false;
    }
    return true;
}

bool writeMd5File(const QByteArray &appMd5, const QByteArray &mcuMd5)
{
    QSaveFile file(stagingFolder() + QStringLiteral("MD5"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = "MV410_MD5=" + appMd5 + "\nMV410_MCU_MD5=" + mcuMd5 + "\n";
    const bool ok = file.write(text) == text.size() && file.commit();
    Config::sync();
    return ok;
}

namespace {

bool copyChecked(const QString &from, const QString &to, int frameLength, int &index, const StageHooks &hooks)
{
    LOG_INFO("main", QStringLiteral("copyUpgradeFile from %1 to %2").arg(from, to));
    if (!copyInChunks(from, to, frameLength, index, hooks.step, hooks.pause))
        return false;
    if (!sameContent(from, to)) {
        LOG_INFO("main", QStringLiteral("fromData != toData"));
        return false;
    }
    return true;
}

StageResult failed(const char *why)
{
    LOG_INFO("main", QString::fromLatin1(why));
    clearStaging();
    return StageResult::CopyFailed;
}

} // namespace

StageResult stagePackage(const QString &packageFolder, const StageHooks &hooks)
{
    PackageFiles files;
    if (!findPackageFiles(packageFolder, files)) {
        LOG_INFO("main", QStringLiteral("mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()"));
        return StageResult::NoFiles;
    }
    // Nothing that points elsewhere is staged: the start script copies the tree over "/".
    if (MVFileInterface::treeHasLinks(packageFolder))
        return StageResult::PackageError;
    // The digests staged are the package's own, checked against both files first.
    QByteArray appMd5;
    QByteArray mcuMd5;
    if (!MVFileInterface::chkUpgradeMd5(packageFolder) || !readDigests(files.md5, appMd5, mcuMd5))
        return StageResult::Md5Mismatch;
    if (hooks.accept && !hooks.accept(files))
        return StageResult::PackageError;

    LOG_INFO("main", QStringLiteral("MV410 App upgrade start"));
    const QString stagedApp = stagingFolder() + QStringLiteral("MV410");
    const QString stagedMcu = stagingFolder() + QStringLiteral("MV410_MCU.bin");
    int index = 0;
    if (!copyChecked(files.app, stagedApp, kAppFrameLength, index, hooks) ||
        !copyChecked(files.mcu, stagedMcu, kMcuFrameLength, index, hooks))
        return failed("copy upgrade file failed");
    if (MVFileInterface::getFileMd5(stagedApp) != appMd5 || MVFileInterface::getFileMd5(stagedMcu) != mcuMd5)
        return failed("staged md5 != package md5");
    if (!stageRootfs(packageFolder))
        return failed("stage rootfs failed");
    if (!writeMd5File(appMd5, mcuMd5))
        return failed("write md5 failed");
    return StageResult::Staged;
}

} // namespace UpgradeStaging
