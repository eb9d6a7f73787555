#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// Static file-system utilities of the device: USB stick, space, searches, copies, checksums.
//
// Paths are device paths ("/mnt/usb", "/root/MV410/...") or paths already mapped into the
// sandbox; every operation maps them itself. Paths handed back (stick folder, search results)
// are the mapped ones, ready to be opened. Hidden entries (names beginning with a dot) are left
// out of listings, searches, size sums and copies; symbolic links are never followed into.
class MVFileInterface
{
public:
    MVFileInterface() = delete;

    // The mount folder (with a trailing "/") of the mounted USB stick partition with the
    // largest file system, polling every 200 ms for up to `timeoutMs`; "" when none shows.
    // A partition counts when a folder /mnt/usb/<name> exists and the device /dev/<name>
    // (a name ending in a digit) is present.
    static QString getUdiskPath(int timeoutMs);
    // Free bytes of the file system holding `path` (all free blocks).
    static qint64 uDiskFreeStorage(const QString &path);
    // Summed size of the files in the folder tree; 0 for a missing folder.
    static qint64 getDirFileSize(const QString &folder);

    // Appends the absolute paths of the sub-folders of `folder` (not recursive), in name
    // order ignoring case. The caller's list is never cleared.
    static void getAllFolder(const QString &folder, QStringList &list);
    // Appends the names of the sub-folders whose names begin with `prefix` (case-sensitive).
    static void getRelaFolders(const QString &folder, const QString &prefix, QStringList &list);

    // A plain file or folder of a tree on outside media (a USB stick), as listed: its path
    // relative to the listed root ("/"-separated) and what identifies the file it was.
    struct MediumEntry
    {
        QString path;
        bool folder = false;
        qint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
    };
    // Lists the visible entries of the folder `sub` (one name) of `root` (all levels when
    // `recursive`, else its files only), each folder's in name order ignoring case, a folder
    // before what it holds. Every part of every path below
    // `root` is opened without following links, so a link is never read through: a link or
    // anything but a plain file or folder fails the listing, with the entry in `problem`. A
    // missing `sub` lists nothing.
    static bool listMediumTree(const QString &root, const QString &sub, bool recursive, QList<MediumEntry> &entries,
                               QString &problem);
    // Copies the listed file `entry` of `root` into the new file `destination` (an existing one
    // is replaced), opening every part of its path without following links, and only when it is
    // still the file that was listed (same file, same size): a link or another file put in its
    // place after the listing is refused.
    static bool copyMediumFile(const QString &root, const MediumEntry &entry, const QString &destination);
    // Regular files of `folder` (and its sub-folders when `recursive`) whose names begin with
    // `prefix` (case-sensitive) and match the wildcard `filter` (ignoring case; "" matches all),
    // in directory order.
    static QStringList findFile(const QString &folder, const QString &prefix, const QString &filter, bool recursive);

    // Copies a file, replacing `destination`. The copy goes to a temporary name first and is
    // renamed over the destination, so a failed copy leaves the old destination in place.
    // A set `cancel` flag stops the copy (false, nothing replaced).
    static bool copyFile(const QString &source, const QString &destination, const std::atomic<bool> *cancel = nullptr);
    // Copies a folder tree into `destination` (created, one level), replacing existing files
    // and leaving out files whose names are in `skip` (ignoring case). Symbolic links are not
    // copied. False at the first failure; what was copied stays.
    static bool copyDirFile(const QString &source, const QString &destination, const QStringList &skip,
                            const std::atomic<bool> *cancel = nullptr);
    // Removes a file or a folder tree. False only for an empty or missing path.
    static bool deleteFileOrFolder(const QString &path);
    // Empties a folder (hidden entries too), removing all it can; false when an entry stays.
    static bool deleteDirFiles(const QString &folder);
    // When `folder` holds at least `limit` matching files, deletes the oldest so that 90 % of
    // `limit` remain. Nothing for a limit below 1.
    static void delFolderOlderFile(int limit, const QString &folder, const QString &filter, bool recursive);

    // Checksums: digests are 32 lower-case hexadecimal characters, compared byte for byte.
    // The file's MD5 as hexadecimal text; empty when it cannot be opened.
    static QByteArray getFileMd5(const QString &path);
    // Reads a small file from outside (a stick, an unpacked archive) into `data`: false, with
    // nothing read, when it cannot be opened or holds more than `maxBytes` bytes.
    static bool readSmallFile(const QString &path, qint64 maxBytes, QByteArray &data);
    // The size bound of such files: code files and MD5 files are a few hundred bytes.
    static constexpr qint64 kSmallFileLimit = 64 * 1024;
    // Whether every member of the zip archive `path` unpacks to at most `maxMemberBytes` bytes, as
    // its central directory says (read in a bounded piece from the file's end). False too for a
    // directory that cannot be read whole or one in the 64-bit format; true for a file without
    // any directory (no unpacker finds members in it).
    static bool zipMembersWithin(const QString &path, qint64 maxMemberBytes);
    // Whether every member of the zip archive `path` is a plain file or folder that unpacks inside
    // the target folder: false for a symbolic-link member, an absolute name or a ".." part, and
    // for a directory that cannot be read whole; true for a file without any directory.
    static bool zipMembersPlain(const QString &path);
    // Whether the folder tree holds a symbolic link anywhere (hidden entries too).
    static bool treeHasLinks(const QString &folder);
    // Whether two paths name the same file (one file under two names counts).
    static bool isSameFile(const QString &a, const QString &b);
    // A file name from outside that is safe on any command line and in any folder: not empty,
    // no leading "-", no blank or control character, no "/" and not "." or "..".
    static bool isSafeFileName(const QString &fileName);
    // Reads "MV410_MD5=<digest>" and "MV410_MCU_MD5=<digest>" lines of an upgrade MD5 file.
    // An out-argument is set only when its key is present.
    static void getAllMd5(const QByteArray &content, QByteArray &appMd5, QByteArray &mcuMd5);
    // Checks the application ("MV410_APP*") and controller-firmware ("MV410_MCU*.bin") files of
    // an unpacked upgrade folder against its MD5 file ("MD5*").
    static bool chkUpgradeMd5(const QString &folder);
    // Reads a card-lot code file: the code as hexadecimal text, CR, the MD5 of that text, CR...
    // `code` is set to the decoded code whenever the file has two fields. A file over
    // kSmallFileLimit is refused unread.
    static bool chkQRCodeFile(const QString &path, QString &code);

    // Factory reset: deletes the operator's data, upgrade, cloud and log files, keeps only
    // [DeviceOption], [CloudService] and [AreaConfig] of init.ini, sets [DeviceOption] Reset
    // and empties the database tables. The caller reboots.
    static void deviceFormatting();
};
