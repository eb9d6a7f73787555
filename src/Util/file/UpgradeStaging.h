#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The steps that stage an unpacked upgrade package in /root/MV410/Upgrade/ for the start
// script and the controller-board link, whatever road the package came by: the staged
// application "MV410", the controller firmware "MV410_MCU.bin", the package's "rootfs" tree
// (without root/MV410/AutoStart.sh) and last the MD5 file, which holds only the two verified
// lines "MV410_MD5=<digest>" and "MV410_MCU_MD5=<digest>".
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

// Empties the staging folder (hidden entries too).
void clearStaging();
// The first application ("MV410_APP*"), firmware ("MV410_MCU*.bin") and MD5 ("MD5*") file of
// the package folder (no sub-folders); false when a kind is missing.
bool findPackageFiles(const QString &packageFolder, PackageFiles &files);
// The two digests of the package's MD5 file, as they stand in its "KEY=VALUE" lines.
bool readDigests(const QString &md5File, QByteArray &appMd5, QByteArray &mcuMd5);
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
// Stages the package's "rootfs" folder, when it has one, and checks that the staged tree holds
// every file of the package's tree (but the start script) at its size. True without a tree.
bool stageRootfs(const QString &packageFolder);
// Writes the staging folder's MD5 file with the two lines; false when it cannot be written.
bool writeMd5File(const QByteArray &appMd5, const QByteArray &mcuMd5);

enum class StageResult
{
    Staged,
    NoFiles,      // an application, firmware or MD5 file is missing
    Md5Mismatch,  // the files do not match the MD5 file, or it holds no two digests
    PackageError, // refused by the caller's check, or the package holds a symbolic link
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
// files, checks them against the MD5 file, copies the application and the firmware (each
// compared with its source and its digest), stages the "rootfs" tree and writes the MD5 file.
// The caller empties the staging folder before.
StageResult stagePackage(const QString &packageFolder, const StageHooks &hooks = StageHooks());

} // namespace UpgradeStaging
