#include "Util/file/MVFileInterface.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const int kUdiskPollMs = 200;
const int kShellWaitMs = 30000;
const qint64 kCopyChunk = 1024 * 1024;

struct FileSystemFigures
{
    qint64 total = 0;
    qint64 free = 0;
};

// In a sandbox every folder lies on the machine's own file system; etc/sim/statfs may give
// the figures of simulated file systems, one line each: "<device path> <total> <free>". The
// longest device path that holds `path` wins.
bool sandboxFigures(const QString &mappedPath, FileSystemFigures &figures)
{
    if (!Platform::isSandbox())
        return false;
    QFile table(Platform::sysroot() + QStringLiteral("/etc/sim/statfs"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString device = QDir::cleanPath(Platform::devicePath(mappedPath));
    int bestLength = -1;
    const QStringList lines = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() < 3)
            continue;
        const QString mount = QDir::cleanPath(words.at(0));
        const bool holds = device == mount || device.startsWith(mount == QLatin1String("/") ? mount : mount + '/');
        if (!holds || mount.size() <= bestLength)
            continue;
        bestLength = mount.size();
        figures.total = words.at(1).toLongLong();
        figures.free = words.at(2).toLongLong();
    }
    return bestLength >= 0;
}

FileSystemFigures fileSystemFigures(const QString &path)
{
    FileSystemFigures figures;
    const QString mapped = Platform::path(path);
    if (sandboxFigures(mapped, figures))
        return figures;
    struct statvfs st;
    if (::statvfs(QFile::encodeName(mapped).constData(), &st) != 0)
        return figures;
    figures.total = qint64(st.f_blocks) * qint64(st.f_frsize);
    figures.free = qint64(st.f_bfree) * qint64(st.f_frsize);
    return figures;
}

qint64 uDiskTotalSize(const QString &path)
{
    return fileSystemFigures(path).total;
}

// File ages are the status-change times (what the file system reports as creation on Linux).
bool fileTimeSort(const QFileInfo &first, const QFileInfo &second)
{
    return first.metadataChangeTime() < second.metadataChangeTime();
}

QStringList nameFilters(const QString &filter)
{
    return filter.isEmpty() ? QStringList() : QStringList(filter);
}

// Regular files matching `filter`, in directory order; hidden entries and links left out,
// sub-folders (not hidden, not linked) visited when `recursive`.
QList<QFileInfo> matchingFiles(const QString &mappedFolder, const QString &filter, bool recursive)
{
    QList<QFileInfo> files;
    QDirIterator it(mappedFolder, nameFilters(filter), QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        files.append(it.fileInfo());
    }
    return files;
}

QStringList partitionDevices()
{
    QProcess process;
    const QString line = QStringLiteral("ls %1 | grep -E '[0-9]$'").arg(Platform::path(QStringLiteral("/dev/sd*")));
    if (!Platform::prepareShell(process, line))
        return {};
    process.start(QIODevice::ReadWrite);
    if (!process.waitForFinished(kShellWaitMs)) {
        process.kill();
        process.waitForFinished(100);
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString lastComponent(const QString &path)
{
    QString clean = path.trimmed();
    while (clean.size() > 1 && clean.endsWith('/'))
        clean.chop(1);
    return clean.mid(clean.lastIndexOf('/') + 1);
}

bool removeEntry(const QFileInfo &entry)
{
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.absoluteFilePath()).removeRecursively();
    return QFile::remove(entry.absoluteFilePath());
}

// An open file descriptor, closed with its holder.
struct FileDescriptor
{
    explicit FileDescriptor(int descriptor = -1) : fd(descriptor) {}
    FileDescriptor(FileDescriptor &&other) noexcept : fd(other.fd) { other.fd = -1; }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        std::swap(fd, other.fd);
        return *this;
    }
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool valid() const { return fd >= 0; }
    int fd;
};

const int kNoFollow = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;

// Opens `relative` below the folder `root` one part at a time, following no link on the way
// (the root itself is not a link either). The last part as a folder when `folder`; a file is
// opened without blocking, so that a pipe put in its place cannot hold the caller.
FileDescriptor openBelow(const QString &root, const QString &relative, bool folder)
{
    FileDescriptor current(::open(QFile::encodeName(root).constData(), kNoFollow | O_DIRECTORY));
    const QStringList parts = relative.split('/', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size() && current.valid(); ++i) {
        const bool last = i == parts.size() - 1;
        const int flags = kNoFollow | (!last || folder ? O_DIRECTORY : O_NONBLOCK);
        current = FileDescriptor(::openat(current.fd, QFile::encodeName(parts.at(i)).constData(), flags));
    }
    return current;
}

// The visible entries of the open folder `folder`, which is `relative` below the listed root;
// see listMediumTree.
bool listBelow(int folder, const QString &relative, bool recursive, QList<MVFileInterface::MediumEntry> &entries,
               QString &problem, const QString &shownRoot)
{
    const auto fail = [&](const QString &path) {
        problem = shownRoot + '/' + path;
        return false;
    };
    QStringList names;
    {
        DIR *dir = ::fdopendir(::dup(folder));
        if (!dir)
            return fail(relative);
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (!name.startsWith('.'))
                names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : qAsConst(names)) {
        const QString path = relative + '/' + name;
        struct stat st;
        if (::fstatat(folder, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            return fail(path);
        MVFileInterface::MediumEntry entry;
        entry.path = path;
        entry.folder = S_ISDIR(st.st_mode);
        entry.size = entry.folder ? 0 : qint64(st.st_size);
        entry.device = quint64(st.st_dev);
        entry.inode = quint64(st.st_ino);
        if (!entry.folder) {
            entries.append(entry);
            continue;
        }
        if (!recursive)
            continue;
        entries.append(entry);
        const FileDescriptor sub(::openat(folder, QFile::encodeName(name).constData(), kNoFollow | O_DIRECTORY));
        struct stat opened;
        if (!sub.valid() || ::fstat(sub.fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
            return fail(path);
        if (!listBelow(sub.fd, path, recursive, entries, problem, shownRoot))
            return false;
    }
    return true;
}

QString md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString utf8UpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

QString MVFileInterface::getUdiskPath(int timeoutMs)
{
    const int attempts = timeoutMs / kUdiskPollMs;
    QStringList matches;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        QStringList candidates;
        getAllFolder(QStringLiteral("/mnt/usb/"), candidates);
        QStringList devices;
        for (const QString &device : partitionDevices())
            devices.append(lastComponent(device));
        for (const QString &candidate : qAsConst(candidates)) {
            if (devices.contains(lastComponent(candidate), Qt::CaseSensitive))
                matches.append(candidate);
        }
        if (!matches.isEmpty())
            break;
        Config::msSleep(kUdiskPollMs);
    }
    if (matches.isEmpty())
        return QString();
    QList<QPair<qint64, QString>> sized;
    for (const QString &folder : qAsConst(matches))
        sized.append(qMakePair(uDiskTotalSize(folder), folder));
    std::stable_sort(sized.begin(), sized.end(), [](const QPair<qint64, QString> &a, const QPair<qint64, QString> &b) {
        return a.first > b.first;
    });
    return sized.first().second + '/';
}

qint64 MVFileInterface::uDiskFreeStorage(const QString &path)
{
    const qint64 freeSize = fileSystemFigures(path).free;
    LOG_INFO("main", QStringLiteral("uDisk freeSize:%1").arg(freeSize));
    return freeSize;
}

qint64 MVFileInterface::getDirFileSize(const QString &folder)
{
    const QDir dir(Platform::path(folder));
    if (!dir.exists())
        return 0;
    qint64 size = 0;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            size += getDirFileSize(dir.path() + '/' + entry.fileName());
        else
            size += entry.size();
    }
    return size;
}

void MVFileInterface::getAllFolder(const QString &folder, QStringList &list)
{
    QDir dir(Platform::path(folder));
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        list.append(entry.absoluteFilePath());
}

void MVFileInterface::getRelaFolders(const QString &folder, const QString &prefix, QStringList &list)
{
    QStringList folders;
    getAllFolder(folder, folders);
    for (const QString &path : qAsConst(folders)) {
        const QString name = path.split('/').last();
        if (name.left(prefix.size()) == prefix)
            list.append(name);
    }
}

bool MVFileInterface::listMediumTree(const QString &root, const QString &sub, bool recursive,
                                     QList<MediumEntry> &entries, QString &problem)
{
    const QByteArray name = QFile::encodeName(sub);
    const FileDescriptor top = openBelow(Platform::path(root), QString(), true);
    struct stat st;
    if (top.valid() && ::fstatat(top.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
        return true;
    // A link, a file or anything else in the folder's place does not open as a folder.
    const FileDescriptor folder(top.valid() ? ::openat(top.fd, name.constData(), kNoFollow | O_DIRECTORY) : -1);
    const QString shownRoot = Platform::devicePath(Platform::path(root));
    if (!folder.valid()) {
        problem = top.valid() ? shownRoot + '/' + sub : shownRoot;
        return false;
    }
    return listBelow(folder.fd, sub, recursive, entries, problem, shownRoot);
}

bool MVFileInterface::copyMediumFile(const QString &root, const MediumEntry &entry, const QString &destination)
{
    const FileDescriptor in = openBelow(Platform::path(root), entry.path, false);
    struct stat st;
    if (!in.valid() || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode) || quint64(st.st_dev) != entry.device ||
        quint64(st.st_ino) != entry.inode || qint64(st.st_size) != entry.size)
        return false;
    const QByteArray to = QFile::encodeName(Platform::path(destination));
    ::unlink(to.constData());
    FileDescriptor out(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!out.valid())
        return false;
    QByteArray chunk(int(kCopyChunk), Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const ssize_t got = ::read(in.fd, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out.fd, chunk.constData() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
        copied += got;
    }
    const int closed = ::close(std::exchange(out.fd, -1));
    // The file as listed, whole.
    return closed == 0 && copied == entry.size;
}

QStringList MVFileInterface::findFile(const QString &folder, const QString &prefix, const QString &filter,
                                      bool recursive)
{
    LOG_INFO("main", QStringLiteral("findFile:") + folder + ' ' + prefix + ' ' + filter);
    QStringList result;
    const QString mapped = Platform::path(folder);
    if (!QFileInfo(mapped).isDir()) {
        LOG_INFO("main", QStringLiteral("findFile strFilePath not exists "));
        return result;
    }
    for (const QFileInfo &file : matchingFiles(mapped, filter, recursive)) {
        LOG_INFO("main", QStringLiteral("fileName:") + file.fileName());
        if (file.fileName().left(prefix.size()) == prefix)
            result.append(file.filePath());
    }
    return result;
}

bool MVFileInterface::copyFile(const QString &source, const QString &destination, const std::atomic<bool> *cancel)
{
    const QString to = Platform::path(destination);
    const QFileInfo target(to);
    // A hidden partial file next to the target, so that listings never see it.
    const QString partial = target.path() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".partial");
    QFile in(Platform::path(source));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(partial);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    QByteArray chunk;
    while (ok && !in.atEnd()) {
        if (cancel && cancel->load()) {
            ok = false;
            break;
        }
        chunk = in.read(kCopyChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    ok = ok && out.setPermissions(in.permissions());
    if (ok)
        ok = std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok)
        QFile::remove(partial);
    return ok;
}

bool MVFileInterface::copyDirFile(const QString &source, const QString &destination, const QStringList &skip,
                                  const std::atomic<bool> *cancel)
{
    const QString from = Platform::path(source);
    const QString to = Platform::path(destination);
    QDir target(to);
    if (!target.exists() && !QDir().mkdir(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (!copyDirFile(entry.absoluteFilePath(), to + '/' + name, skip, cancel))
                return false;
            Config::msSleep(10);
            continue;
        }
        if (skip.contains(name, Qt::CaseInsensitive))
            continue;
        if (!copyFile(entry.absoluteFilePath(), to + '/' + name, cancel)) {
            LOG_INFO("main", QStringLiteral("Copy ") + name + QStringLiteral(" failed"));
            return false;
        }
        Config::msSleep(10);
    }
    return true;
}

bool MVFileInterface::deleteFileOrFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo entry(Platform::path(path));
    if (!entry.exists() && !entry.isSymLink())
        return false;
    removeEntry(entry);
    return true;
}

bool MVFileInterface::deleteDirFiles(const QString &folder)
{
    const QDir dir(Platform::path(folder));
    if (!dir.exists())
        return true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // One entry the storage keeps is no reason to keep the others.
    bool emptied = true;
    for (const QFileInfo &entry : entries) {
        if (!removeEntry(entry)) {
            LOG_INFO("main", QStringLiteral("cannot remove ") + Platform::devicePath(entry.absoluteFilePath()));
            emptied = false;
        }
    }
    return emptied;
}

void MVFileInterface::delFolderOlderFile(int limit, const QString &folder, const QString &filter, bool recursive)
{
    if (limit < 1)
        return;
    LOG_INFO("main", QStringLiteral("delFolderOlderFile:") + folder + QStringLiteral("  ") + filter);
    const QString mapped = Platform::path(folder);
    if (!QFileInfo(mapped).isDir())
        LOG_INFO("main", folder + QStringLiteral(" is not exists "));
    QList<QFileInfo> files = matchingFiles(mapped, filter, recursive);
    const int count = files.size();
    if (count < limit)
        return;
    LOG_INFO("main", QStringLiteral("%1 %2 size %3 limit:%4").arg(folder, filter).arg(count).arg(limit));
    std::sort(files.begin(), files.end(), fileTimeSort);
    const int n = int(double(count) - 0.9 * double(limit));
    for (int i = 0; i < n && i < count; ++i) {
        const QFileInfo &file = files.at(i);
        LOG_INFO("main", QStringLiteral("file creat time:") +
                             file.metadataChangeTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        if (QFile::exists(file.filePath())) {
            LOG_INFO("main", QStringLiteral("del ") + file.filePath());
            QFile::remove(file.filePath());
        }
    }
}

QByteArray MVFileInterface::getFileMd5(const QString &path)
{
    LOG_INFO("main", QStringLiteral("getFileMd5 ") + path);
    QFile file(Platform::path(path));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + path);
        return QByteArray();
    }
    // Read in pieces: an upgrade image may be far larger than the memory to spare.
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file)) {
        LOG_INFO("main", QStringLiteral("Can not read ") + path);
        return QByteArray();
    }
    return hash.result().toHex();
}

bool MVFileInterface::readSmallFile(const QString &path, qint64 maxBytes, QByteArray &data)
{
    data.clear();
    QFile file(Platform::path(path));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + path);
        return false;
    }
    if (file.size() > maxBytes) {
        LOG_INFO("main", QStringLiteral("%1 refused: %2 bytes").arg(path).arg(file.size()));
        return false;
    }
    // At most one byte past the bound, for a file that grows while it is read.
    data = file.read(maxBytes + 1);
    if (data.size() > maxBytes) {
        LOG_INFO("main", QStringLiteral("%1 refused: over %2 bytes").arg(path).arg(maxBytes));
        data.clear();
        return false;
    }
    return true;
}

namespace {

quint32 le32(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

const qint64 kZipTailBytes = 22 + 0xFFFF;      // end record plus its longest comment
const qint64 kZipDirectoryLimit = 1024 * 1024; // central directory of a small archive

} // namespace

namespace {

// Walks the central directory of the zip archive `path`: `member` sees the directory and the
// offset of each entry and returns false to refuse the archive. True without a directory.
bool forEachZipMember(const QString &path, const std::function<bool(const QByteArray &, int)> &member)
{
    QFile file(Platform::path(path));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_INFO("main", QStringLiteral("Can not open ") + path);
        return false;
    }
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - kZipTailBytes);
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.read(size - tailStart);
    int end = -1;
    for (int at = tail.size() - 22; at >= 0; --at) {
        if (le32(tail, at) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        // Nothing to unpack: the unpacker finds no archive either and says so itself.
        LOG_INFO("main", QStringLiteral("no zip directory in ") + path);
        return true;
    }
    const quint16 entries = le16(tail, end + 10);
    const qint64 directorySize = le32(tail, end + 12);
    const qint64 directoryStart = le32(tail, end + 16);
    if (directorySize > kZipDirectoryLimit || directoryStart + directorySize > size || !file.seek(directoryStart)) {
        LOG_INFO("main", QStringLiteral("zip directory refused:") + path);
        return false;
    }
    const QByteArray directory = file.read(directorySize);
    int at = 0;
    for (int i = 0; i < entries; ++i) {
        if (at + 46 > directory.size() || le32(directory, at) != 0x02014b50 ||
            at + 46 + le16(directory, at + 28) > directory.size()) {
            LOG_INFO("main", QStringLiteral("zip directory broken:") + path);
            return false;
        }
        if (!member(directory, at))
            return false;
        at += 46 + le16(directory, at + 28) + le16(directory, at + 30) + le16(directory, at + 32);
    }
    return true;
}

} // namespace

bool MVFileInterface::zipMembersWithin(const QString &path, qint64 maxMemberBytes)
{
    return forEachZipMember(path, [&](const QByteArray &directory, int at) {
        const qint64 unpacked = le32(directory, at + 24);
        if (unpacked == 0xFFFFFFFF || unpacked > maxMemberBytes) {
            LOG_INFO("main", QStringLiteral("zip member refused: %1 bytes in %2").arg(unpacked).arg(path));
            return false;
        }
        return true;
    });
}

bool MVFileInterface::zipMembersPlain(const QString &path)
{
    return forEachZipMember(path, [&](const QByteArray &directory, int at) {
        const QByteArray name = directory.mid(at + 46, le16(directory, at + 28));
        const int host = directory.at(at + 5) & 0xFF;
        const quint32 mode = le32(directory, at + 38) >> 16;
        const bool link = host == 3 && (mode & 0170000) == 0120000;
        const QList<QByteArray> parts = name.split('/');
        const bool escapes = name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains('\0') ||
                             parts.contains("..");
        if (link || escapes) {
            LOG_INFO("main", QStringLiteral("zip member refused: %1 in %2").arg(QString::fromUtf8(name), path));
            return false;
        }
        return true;
    });
}

bool MVFileInterface::isSameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(QFile::encodeName(Platform::path(a)).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(Platform::path(b)).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool MVFileInterface::treeHasLinks(const QString &folder)
{
    QDirIterator it(Platform::path(folder), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink()) {
            LOG_INFO("main", QStringLiteral("link in package: ") + it.filePath());
            return true;
        }
    }
    return false;
}

bool MVFileInterface::isSafeFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.startsWith('-') || fileName == QLatin1String(".") ||
        fileName == QLatin1String("..") || fileName.contains('/'))
        return false;
    for (const QChar c : fileName) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void MVFileInterface::getAllMd5(const QByteArray &content, QByteArray &appMd5, QByteArray &mcuMd5)
{
    const QStringList lines = utf8UpToNul(content).split('\n');
    for (const QString &line : lines) {
        const QStringList parts = line.split('=');
        if (parts.size() < 2)
            continue;
        QString value = parts.at(1).simplified();
        value.remove('\r');
        if (parts.at(0) == QLatin1String("MV410_MD5"))
            appMd5 = value.toLatin1();
        else if (parts.at(0) == QLatin1String("MV410_MCU_MD5"))
            mcuMd5 = value.toLatin1();
    }
}

bool MVFileInterface::chkUpgradeMd5(const QString &folder)
{
    LOG_INFO("main", QStringLiteral("chkUpgradeMd5 ") + folder);
    const QStringList mvFileList = findFile(folder, QStringLiteral("MV410_APP"), QString(), false);
    const QStringList mcuFileList = findFile(folder, QStringLiteral("MV410_MCU"), QStringLiteral("*.bin"), false);
    const QStringList md5FileList = findFile(folder, QStringLiteral("MD5"), QString(), false);
    if (mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()"));
        return false;
    }
    const QByteArray calcMVMd5 = getFileMd5(mvFileList.first());
    const QByteArray calcMcuMd5 = getFileMd5(mcuFileList.first());
    LOG_INFO("main", QStringLiteral("calcMVMd5:") + QString::fromLatin1(calcMVMd5));
    LOG_INFO("main", QStringLiteral("calcMcuMd5:") + QString::fromLatin1(calcMcuMd5));
    QByteArray content;
    if (!readSmallFile(md5FileList.first(), kSmallFileLimit, content)) {
        LOG_INFO("main", QStringLiteral("Cant open ") + md5FileList.first());
        return false;
    }
    QByteArray chkMvMd5;
    QByteArray chkMcuMd5;
    getAllMd5(content, chkMvMd5, chkMcuMd5);
    LOG_INFO("main", QStringLiteral("chkMcuMd5:") + QString::fromLatin1(chkMcuMd5));
    LOG_INFO("main", QStringLiteral("chkMvMd5:") + QString::fromLatin1(chkMvMd5));
    if (calcMVMd5 == chkMvMd5 && calcMcuMd5 == chkMcuMd5)
        return true;
    LOG_INFO("main", QStringLiteral("calcMVMd5 == chkMvMd5 && calcMcuMd5 == chkMcuMd5 failed"));
    return false;
}

bool MVFileInterface::chkQRCodeFile(const QString &path, QString &code)
{
    QByteArray data;
    if (!readSmallFile(path, kSmallFileLimit, data)) {
        LOG_INFO("cloud", QStringLiteral("chkFile.open failed ") + path);
        return false;
    }
    const QList<QByteArray> arrayList = data.split('\r');
    if (arrayList.size() < 2) {
        LOG_INFO("cloud", QStringLiteral("arrayList.size() < 2"));
        return false;
    }
    const QByteArray &codeArray = arrayList.at(0);
    const QByteArray &md5Array = arrayList.at(1);
    LOG_INFO("cloud", QStringLiteral("codeArray:") + QString::fromLatin1(codeArray));
    code = utf8UpToNul(QByteArray::fromHex(codeArray));
    LOG_INFO("cloud", QStringLiteral("QRCode:") + code);
    const QByteArray chkMd5 = md5Hex(codeArray).toLatin1();
    if (md5Array == chkMd5)
        return true;
    LOG_INFO("cloud", QStringLiteral("md5Array:") + QString::fromLatin1(md5Array));
    LOG_INFO("cloud", QStringLiteral("chkMd5:") + QString::fromLatin1(chkMd5));
    LOG_INFO("cloud", QStringLiteral("md5Array != chkMd5"));
    return false;
}
