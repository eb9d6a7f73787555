/*
 * Stages an unpacked upgrade package by checking it whole, then copying its parts into one folder
 * and writing their digests there. stagePackage drives the run: it finds the three files, compares
 * them with the package's digests, lets checkTree judge the root tree, asks the caller's hook, and
 * then copies. Results read back from the staging folder are compared before the MD5 file is
 * written as the last step. A refusal before the copying leaves the staging folder as it was,
 * while a failure during it empties the folder. The closing functions hold no state and work out
 * from the files on disk whether the staged application was installed.
 */
#include "Util/file/UpgradeStaging.h"

#include "Config/Config.h"
#include "ElecBox/ElecUart.h"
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
#include <QSet>

namespace {

const char kStagingFolder[] = "/root/MV410/Upgrade/";
const char kInstalledProgram[] = "/root/MV410/MV410";
// Has no leading slash because it is compared with paths relative to the tree's root, as
// treeEntries gives them.
const char kStartScript[] = "root/MV410/AutoStart.sh";
const char kRootfs[] = "rootfs";
const char kRootfsList[] = "rootfs.md5";
const char kInstalledMark[] = "Installed";
// An overlay of a few thousand files; the list of its digests stays far below this.
const qint64 kListLimit = 4 * 1024 * 1024;

// Digests are compared byte for byte in this code, so the one accepted spelling is 32 lower-case
// hex digits; the same digest in upper case is refused.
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

// Plain concatenation, so it relies on the slash at the end of the staging folder's path.
QString staged(const char *name)
{
    return UpgradeStaging::stagingFolder() + QLatin1String(name);
}

// The entries of an unpacked tree (links are refused before): its files and folders by their
// paths relative to `root`; false for anything else (a device node, a pipe). Hidden entries are
// left out, as the copy that stages the tree leaves them out.
bool treeEntries(const QString &root, QStringList &files, QStringList &folders)
{
    const QDir base(root);
    // QDir::System makes the iterator report pipes, device nodes and dangling links. Without it
    // they would be passed over silently instead of failing the tree. QDir::Hidden is left out on
    // purpose, and links are not followed into their targets.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(info.absoluteFilePath());
        // The link test is needed besides the other two because isFile() and isDir() answer for
        // the target of a link, so a link to a plain file would otherwise pass.
        if (info.isSymLink() || !(info.isFile() || info.isDir())) {
            LOG_INFO("main", QStringLiteral("not a plain file in the root tree: ") + relative);
            return false;
        }
        (info.isDir() ? folders : files).append(relative);
    }
    return true;
}

// A tree entry whose kind differs from what the device has at its path: the start script
// could lay neither a file over a folder nor a folder over a file.
bool clashesWithDevice(const QStringList &files, const QStringList &folders)
{
    for (const QString &file : files) {
        // The tree's "etc/x" stands for "/etc/x" on the device. isDir() follows links, so a device
        // link that leads to a folder counts as a folder here.
        if (QFileInfo(Platform::path(QLatin1Char('/') + file)).isDir()) {
            LOG_INFO("main", QStringLiteral("root tree file over a device folder: /") + file);
            return true;
        }
    }
    for (const QString &folder : folders) {
        const QFileInfo device(Platform::path(QLatin1Char('/') + folder));
        // A path the device lacks is no clash. exists() is false for a dangling link, hence the
        // separate link test, while a link that leads to a folder is accepted as one.
        if ((device.exists() || device.isSymLink()) && !device.isDir()) {
            LOG_INFO("main", QStringLiteral("root tree folder over a device file: /") + folder);
            return true;
        }
    }
    return false;
}

// The tree's files with their digests, as the list names them; false when a file cannot be read.
bool digestsOf(const QString &root, const QStringList &paths, QList<UpgradeStaging::OverlayFile> &files)
{
    files.clear();
    for (const QString &path : paths) {
        const QByteArray md5 = MVFileInterface::getFileMd5(root + QLatin1Char('/') + path);
        // An empty digest means the file could not be read. The output then holds just the files
        // before it, so callers must not use it after false.
        if (md5.isEmpty())
            return false;
        files.append({path, md5});
    }
    return true;
}

// Keyed by path so that two lists compare equal whatever their order, since a directory walk and a
// written list seldom agree on it. For a repeated path the later digest replaces the earlier one.
QMap<QString, QByteArray> byPath(const QList<UpgradeStaging::OverlayFile> &files)
{
    QMap<QString, QByteArray> map;
    for (const UpgradeStaging::OverlayFile &file : files)
        map.insert(file.path, file.md5);
    return map;
}

// The package's tree checked whole, before anything is staged: plain files and folders whose
// kinds agree with the device's, with safe names and, when the package lists them, exactly the
// listed files with their digests. `list` is the list to stage (without the start script).
UpgradeStaging::StageResult checkTree(const QString &packageFolder, const QString &md5File,
                                      QList<UpgradeStaging::OverlayFile> &list)
{
    using UpgradeStaging::StageResult;
    list.clear();
    const QString root = Platform::path(packageFolder + QLatin1Char('/') + QLatin1String(kRootfs));
    // A package without a tree is no error: the result is Staged with an empty list, which here
    // means no objection, as nothing has been copied yet.
    if (!QFileInfo(root).isDir())
        return StageResult::Staged;
    QStringList files;
    QStringList folders;
    if (!treeEntries(root, files, folders))
        return StageResult::PackageError;
    // The start script is taken out before the digests are made and again from the package's own
    // list below. Doing it on one side alone would make the two maps differ for a package that
    // brings the script.
    files.removeAll(QString::fromLatin1(kStartScript));
    for (const QString &path : files + folders) {
        if (!UpgradeStaging::overlayPathOk(path)) {
            // Percent-encoding keeps a refused name, which may hold control characters, on one
            // readable log line.
            LOG_INFO("main", QStringLiteral("root tree name refused: ") +
                                 QString::fromLatin1(path.toUtf8().toPercentEncoding("/_.-")));
            return StageResult::PackageError;
        }
    }
    if (clashesWithDevice(files, folders))
        return StageResult::PackageError;

    QByteArray md5Text;
    MVFileInterface::readSmallFile(md5File, MVFileInterface::kSmallFileLimit, md5Text);
    const QByteArray listMd5 = UpgradeStaging::digestValue(md5Text, "ROOTFS_MD5");
    QList<UpgradeStaging::OverlayFile> actual;
    if (!digestsOf(root, files, actual))
        return StageResult::Md5Mismatch;
    if (listMd5.isEmpty()) {
        // The older layout: the archive's checks vouched for the bytes.
        list = actual;
        return StageResult::Staged;
    }
    const QString listFile = packageFolder + QLatin1Char('/') + QLatin1String(kRootfsList);
    QByteArray listText;
    QList<UpgradeStaging::OverlayFile> listed;
    // The conditions run in order: the form of the digest, the digest of the list file, its text,
    // its lines. Testing the form first matters because an unreadable list gives an empty digest,
    // which must not match a malformed value.
    if (!isDigest(listMd5) || MVFileInterface::getFileMd5(listFile) != listMd5 ||
        !MVFileInterface::readSmallFile(listFile, kListLimit, listText) ||
        !UpgradeStaging::readOverlayList(listText, listed)) {
        LOG_INFO("main", QStringLiteral("root tree list does not match ROOTFS_MD5"));
        return StageResult::Md5Mismatch;
    }
    QMap<QString, QByteArray> wanted = byPath(listed);
    wanted.remove(QString::fromLatin1(kStartScript));
    // Hidden entries never reach the walked tree, so their list lines are dropped too:
    // "etc/.cache/x" goes because it contains "/.". keys() returns a list of its own, so removing
    // from the map does not disturb the loop.
    for (const QString &path : wanted.keys()) {
        if (path.startsWith(QLatin1Char('.')) || path.contains(QLatin1String("/.")))
            wanted.remove(path);
    }
    // Map equality works both ways: a listed file that is absent, a file that is not listed and a
    // changed digest all end here.
    if (wanted != byPath(actual)) {
        LOG_INFO("main", QStringLiteral("root tree does not match its list"));
        return StageResult::Md5Mismatch;
    }
    list = actual;
    return StageResult::Staged;
}

} // namespace

namespace UpgradeStaging {

QString stagingFolder()
{
    return Platform::path(QString::fromLatin1(kStagingFolder));
}

bool clearStaging()
{
    if (MVFileInterface::deleteDirFiles(QString::fromLatin1(kStagingFolder)))
        return true;
    LOG_INFO("main", QStringLiteral("staging folder cannot be emptied"));
    return false;
}

bool findPackageFiles(const QString &packageFolder, PackageFiles &files)
{
    const QStringList apps = MVFileInterface::findFile(packageFolder, QStringLiteral("MV410_APP"), QString(), false);
    const QStringList mcus =
        MVFileInterface::findFile(packageFolder, QStringLiteral("MV410_MCU"), QStringLiteral("*.bin"), false);
    const QStringList md5s = MVFileInterface::findFile(packageFolder, QStringLiteral("MD5"), QString(), false);
    // All three kinds must be present before the output is touched, so on false the caller's
    // structure is unchanged. Where several files match a kind, the first one found is used.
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
    // Cleared first so that a value the caller passed in cannot stand in for a key the file lacks;
    // an empty digest fails the test below.
    appMd5.clear();
    mcuMd5.clear();
    MVFileInterface::getAllMd5(file.readAll(), appMd5, mcuMd5);
    return isDigest(appMd5) && isDigest(mcuMd5);
}

QByteArray digestValue(const QByteArray &md5Text, const QByteArray &key)
{
    // Read as MVFileInterface::getAllMd5 reads the two other keys.
    QByteArray value;
    // The key must match exactly, without blanks around it, while the value is trimmed:
    // "MV410_MD5= ab \r" gives "ab". If a key occurs twice the last line wins, and text after a
    // second "=" is ignored.
    for (const QByteArray &line : md5Text.split('\n')) {
        const QList<QByteArray> parts = line.split('=');
        if (parts.size() >= 2 && parts.at(0) == key)
            value = parts.at(1).simplified().replace('\r', "");
    }
    return value;
}

int frameCount(const QString &path, int frameLength)
{
    // A missing file has size 0 and so gives 0 frames. With frames of 1024, 2048 bytes give 2
    // frames and 2049 bytes give 3. The frame length must not be zero.
    const qint32 size = qint32(QFileInfo(Platform::path(path)).size());
    int frames = size / frameLength;
    if (size % frameLength != 0)
        ++frames;
    return frames;
}

bool acceptedFrames(int frames)
{
    // 59 frames are refused and 60 accepted. With frames of 1024 bytes, the smallest accepted file
    // therefore has 59 * 1024 + 1 = 60417 bytes.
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
    // Opened before the chunk loop, so a target that cannot be written is found before any
    // progress is reported.
    QSaveFile destination(Platform::path(to));
    if (!destination.open(QIODevice::WriteOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + to);
        return false;
    }
    QByteArray buffer;
    buffer.reserve(data.size());
    int offset = 0;
    // The chunks pace the progress calls; the bytes are already in memory and reach the disk after
    // the loop. For 2500 bytes in frames of 1024 the chunks are 1024, 1024 and 452, with three
    // steps and two pauses. An empty file still gets one step. The frame length must be above
    // zero, or the buffer would never grow and the loop would not end.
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
    // A short write skips commit(), and QSaveFile then discards its temporary file, leaving
    // whatever stood under the target name before.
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

bool overlayPathOk(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : path) {
        // A line break in a name would also split its line in the digest list, which has one file
        // per line.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    // split() keeps empty parts, so "a//b" and "a/" are refused. The endings are tested on every
    // part, so a folder called "x.mv410-old" is refused along with all that lies below it.
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        for (const char *side : {".mv410-new", ".mv410-old", ".mv410-none"}) {
            if (part.endsWith(QLatin1String(side)))
                return false;
        }
    }
    return true;
}

bool readOverlayList(const QByteArray &text, QList<OverlayFile> &files)
{
    files.clear();
    // The text after the last line break is an empty line and is skipped. When a line is refused,
    // the output keeps the files read before it.
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // md5sum's text mode puts two blanks, its binary mode a blank and "*".
        const QByteArray md5 = line.left(32);
        QByteArray rest = line.mid(32);
        if (!isDigest(md5) || !(rest.startsWith("  ") || rest.startsWith(" *")))
            return false;
        QString path = QString::fromUtf8(rest.mid(2));
        // Removes repeated prefixes as well, so "././etc/x" becomes "etc/x", the form in which the
        // tree walk gives its paths.
        while (path.startsWith(QLatin1String("./")))
            path.remove(0, 2);
        if (!overlayPathOk(path))
            return false;
        files.append({path, md5});
    }
    return true;
}

QByteArray overlayListText(const QList<OverlayFile> &files)
{
    QByteArray text;
    // Uses the two-blank form that readOverlayList takes. Paths accepted by overlayPathOk hold no
    // line break, so each file stays on its own line.
    for (const OverlayFile &file : files)
        text += file.md5 + "  " + file.path.toUtf8() + '\n';
    return text;
}

bool writeMd5File(const QByteArray &appMd5, const QByteArray &mcuMd5, const QByteArray &rootfsListMd5)
{
    QSaveFile file(staged("MD5"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "MV410_MD5=" + appMd5 + "\nMV410_MCU_MD5=" + mcuMd5 + "\n";
    if (!rootfsListMd5.isEmpty())
        text += "ROOTFS_MD5=" + rootfsListMd5 + "\n";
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
    // Reads both files again from storage, so it tests what was really stored and not the buffer
    // that was written.
    if (!sameContent(from, to)) {
        LOG_INFO("main", QStringLiteral("fromData != toData"));
        return false;
    }
    return true;
}

// Stages the package's tree and its list: every staged file has its listed digest and the
// staged tree holds nothing else. `listMd5` is the staged list's digest.
bool stageTree(const QString &packageFolder, const QList<OverlayFile> &list, QByteArray &listMd5)
{
    // Without a tree the call's result is not used and the list digest stays empty, which makes
    // writeMd5File leave out the ROOTFS_MD5 line.
    if (!QFileInfo(Platform::path(packageFolder + QLatin1Char('/') + QLatin1String(kRootfs))).isDir()) {
        DevVersion::getInstance().upgradeRootfs(packageFolder);
        return true;
    }
    if (!DevVersion::getInstance().upgradeRootfs(packageFolder))
        return false;
    QStringList files;
    QStringList folders;
    QList<OverlayFile> staged;
    // The local list named staged hides the function of that name, hence the "::" here and below.
    const QString root = ::staged(kRootfs);
    // The start script is not taken out here as it is in checkTree, so a staged copy that still
    // contains it fails the comparison.
    if (!treeEntries(root, files, folders) || !digestsOf(root, files, staged) || byPath(staged) != byPath(list)) {
        LOG_INFO("main", QStringLiteral("staged rootfs does not match its list: %1 of %2 files")
                             .arg(staged.size())
                             .arg(list.size()));
        return false;
    }
    QSaveFile file(::staged(kRootfsList));
    const QByteArray text = overlayListText(list);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    Config::sync();
    // Taken from the stored file, not from the text in memory. An empty digest must fail, or the
    // MD5 file would be written without its tree line although a tree is staged.
    listMd5 = MVFileInterface::getFileMd5(::staged(kRootfsList));
    return !listMd5.isEmpty();
}

// Meant for failures after the copying has begun; earlier refusals return directly, since they
// have put nothing into the staging folder.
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
    // Nothing that points elsewhere is staged: the start script lays the tree over "/".
    if (MVFileInterface::treeHasLinks(packageFolder))
        return StageResult::PackageError;
    // The digests staged are the package's own, checked against both files first.
    QByteArray appMd5;
    QByteArray mcuMd5;
    if (!MVFileInterface::chkUpgradeMd5(packageFolder) || !readDigests(files.md5, appMd5, mcuMd5))
        return StageResult::Md5Mismatch;
    // The firmware step sends the image within its own wait, or the device would keep waiting
    // at every start with a firmware that never arrives.
    const qint64 imageBytes = QFileInfo(Platform::path(files.mcu)).size();
    // An image of exactly the limit is still accepted.
    if (imageBytes > ElecUart::maxSendableImageBytes()) {
        LOG_INFO("main", QStringLiteral("firmware image of %1 bytes cannot be sent within the upgrade's wait (%2)")
                             .arg(imageBytes)
                             .arg(ElecUart::maxSendableImageBytes()));
        return StageResult::PackageError;
    }
    QList<OverlayFile> overlay;
    const StageResult tree = checkTree(packageFolder, files.md5, overlay);
    if (tree != StageResult::Staged)
        return tree;
    // Asked after the package's own checks, so the hook sees files whose digests already matched.
    // A caller that sets no hook accepts the package.
    if (hooks.accept && !hooks.accept(files))
        return StageResult::PackageError;

    LOG_INFO("main", QStringLiteral("MV410 App upgrade start"));
    const QString stagedApp = staged("MV410");
    const QString stagedMcu = staged("MV410_MCU.bin");
    // One count runs through both copies, so a progress display must allow for their sum: with 60
    // application frames and 100 firmware frames, step receives 1 to 60 and then 61 to 160.
    int index = 0;
    if (!copyChecked(files.app, stagedApp, kAppFrameLength, index, hooks) ||
        !copyChecked(files.mcu, stagedMcu, kMcuFrameLength, index, hooks))
        return failed("copy upgrade file failed");
    // The copies already equal their sources; this also ties them to the digests read at the
    // start, so a package file that changed between the check and the copy is noticed.
    if (MVFileInterface::getFileMd5(stagedApp) != appMd5 || MVFileInterface::getFileMd5(stagedMcu) != mcuMd5)
        return failed("staged md5 != package md5");
    QByteArray listMd5;
    if (!stageTree(packageFolder, overlay, listMd5))
        return failed("stage rootfs failed");
    // Written last because its digests make the staged files count: until it exists,
    // stagedAppDigest finds nothing. This depends on the folder having been emptied beforehand, or
    // an older MD5 file could remain during the run.
    if (!writeMd5File(appMd5, mcuMd5, listMd5))
        return failed("write md5 failed");
    return StageResult::Staged;
}

QByteArray stagedAppDigest()
{
    QByteArray md5Text;
    if (!MVFileInterface::readSmallFile(staged("MD5"), MVFileInterface::kSmallFileLimit, md5Text))
        return QByteArray();
    const QByteArray appMd5 = digestValue(md5Text, "MV410_MD5");
    return isDigest(appMd5) ? appMd5 : QByteArray();
}

bool applicationInstalled()
{
    const QByteArray appMd5 = stagedAppDigest();
    // Must return here: a mark without the key also yields an empty value, and two empty values
    // would compare as an installed application.
    if (appMd5.isEmpty())
        return false;
    QByteArray mark;
    if (MVFileInterface::readSmallFile(staged(kInstalledMark), MVFileInterface::kSmallFileLimit, mark) &&
        digestValue(mark, "MV410_MD5") == appMd5)
        return true;
    // Reached when the mark is absent or names another digest. The link test covers a dangling
    // link, for which exists() is false, and the installed program is hashed only once the staged
    // one is known to be gone.
    const QFileInfo stagedApp(staged("MV410"));
    return !stagedApp.exists() && !stagedApp.isSymLink() &&
           MVFileInterface::getFileMd5(QString::fromLatin1(kInstalledProgram)) == appMd5;
}

bool upgradeKept()
{
    // While the staged application exists, only the mark can make applicationInstalled true. A
    // staged application without a valid digest in the MD5 file therefore counts as kept too.
    return QFileInfo::exists(staged("MV410")) && !applicationInstalled();
}

} // namespace UpgradeStaging
