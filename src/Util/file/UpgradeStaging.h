#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The steps that stage an unpacked upgrade package in /root/MV410/Upgrade/ for the start
// script and the controller-board link, whatever road the package came by: the staged
// application "MV410", the controller firmware "MV410_MCU.bin", the package's "rootfs" tree
// (without root/MV410/AutoStart.sh) with the list of its files' digests "rootfs.md5", and last
// the MD5 file, which holds only the verified lines "MV410_MD5=<digest>",
// "MV410_MCU_MD5=<digest>" and, with a tree, "ROOTFS_MD5=<digest of rootfs.md5>".
//
// A package may bring its own "rootfs.md5" (md5sum lines "<digest>  <path>", paths below
// rootfs/) with the key ROOTFS_MD5 in its MD5 file; its tree must then be exactly that list. A
// package without the key (the older layout) has its list made from its unpacked tree, whose
// bytes the archive's own checks vouched for. Hidden entries of the tree are not staged (nor
// listed), as the copy has always left them out.
//
// The start script installs the tree and the application only when every digest matches, the
// tree file by file beside its targets, the application last; after a whole install it leaves
// the mark "Installed" (the line "MV410_MD5=<digest>") and removes the staged application and
// tree. The controller-board link flashes the firmware only for an application installed so.
namespace UpgradeStaging {

const int kAppFrameLength = 524288;
const int kMcuFrameLength = 1024;
// A file of this many frames or fewer is no real package file.
const int kMaxRefusedFrames = 59;

QString stagingFolder();

struct PackageFiles
{
    QString app;
    QString mcu;
    QString md5;
};

// Empties the staging folder (hidden entries too); false when anything stays in it.
bool clearStaging();
// The first application ("MV410_APP*"), firmware ("MV410_MCU*.bin") and MD5 ("MD5*") file of
// the package folder (no sub-folders); false when a kind is missing.
bool findPackageFiles(const QString &packageFolder, PackageFiles &files);
// The two digests of the package's MD5 file, as they stand in its "KEY=VALUE" lines.
bool readDigests(const QString &md5File, QByteArray &appMd5, QByteArray &mcuMd5);
// The value of `key` in the "KEY=VALUE" lines of an MD5 file's text; empty when it is absent.
QByteArray digestValue(const QByteArray &md5Text, const QByteArray &key);
// The file's size (as a signed 32-bit count) in frames of `frameLength`, rounded up.
int frameCount(const QString &path, int frameLength);
bool acceptedFrames(int frames);
// Copies `from` to `to` in chunks of `frameLength`: before each chunk `index` goes up by one
// and `step(index)` is called; `pause()` is called between chunks. The whole file is written
// at the end under a temporary name and renamed. False when either file cannot be opened or
// written.
bool copyInChunks(const QString &from, const QString &to, int frameLength, int &index,
                  const std::function<void(int)> &step, const std::function<void()> &pause);
// Whether both files open and hold the same bytes.
bool sameContent(const QString &first, const QString &second);

// One file of the tree laid over the root file system: its path below rootfs/ and its digest.
struct OverlayFile
{
    QString path;
    QByteArray md5;
    bool operator==(const OverlayFile &other) const { return path == other.path && md5 == other.md5; }
};
// Reads md5sum lines "<digest>  <path>" (a "./" before the path, a "*" before it and a carriage
// return at the end tolerated); false for a line of any other form or a path the start script
// would not take (see overlayPathOk).
bool readOverlayList(const QByteArray &text, QList<OverlayFile> &files);
QByteArray overlayListText(const QList<OverlayFile> &files);
// A path below rootfs/ the start script installs: relative, "/"-separated, no empty, "." or
// ".." part, no control character or backslash, and no name ending like the start script's own
// files beside a target (".mv410-new", ".mv410-old", ".mv410-none").
bool overlayPathOk(const QString &path);

// Writes the staging folder's MD5 file; the ROOTFS_MD5 line only with `rootfsListMd5`. False
// when it cannot be written.
bool writeMd5File(const QByteArray &appMd5, const QByteArray &mcuMd5, const QByteArray &rootfsListMd5 = {});

enum class StageResult
{
    Staged,
    NoFiles,      // an application, firmware or MD5 file is missing
    Md5Mismatch,  // the files do not match the MD5 file (or the tree its list), or it holds no two digests
    PackageError, // refused by the caller's check, a link in the package, a tree that clashes
                  // with the device's folders or a firmware image too large to send
    CopyFailed    // staging failed; the staging folder is emptied again
};

// What a caller adds to a staging run: a check of the found files before anything is copied
// (false: PackageError), and the progress of the chunked copies (see copyInChunks).
struct StageHooks
{
    std::function<bool(const PackageFiles &)> accept;
    std::function<void(int)> step;
    std::function<void()> pause;
};

// The whole staging of an unpacked package folder, the same for every road: finds the three
// files, checks them against the MD5 file and the tree against the device and its list,
// copies the application and the firmware (each compared with its source and its digest),
// stages the "rootfs" tree (every file compared with its digest) with its list, and writes the
// MD5 file. The caller empties the staging folder before.
StageResult stagePackage(const QString &packageFolder, const StageHooks &hooks = StageHooks());

// The application digest the staged MD5 file gives; empty without a sound one.
QByteArray stagedAppDigest();
// The application of the staged upgrade is the installed one: the start script's mark names
// the digest the MD5 file gives it, or (a package an earlier start script installed, which
// leaves no mark) the staged application is gone and the installed program has that digest.
bool applicationInstalled();
// The start script kept a staged upgrade without installing it (a refusal of the storage, or
// a program copy from a stick's service folder installed instead).
bool upgradeKept();

} // namespace UpgradeStaging
