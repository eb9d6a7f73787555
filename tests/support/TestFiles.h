#pragma once

#include "TestSandbox.h"
#include "log/log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>

// File helpers shared by the tests: write a fixture file (making its folder), read a file
// back ("<missing>" when it cannot be read), a lasting refusal of the storage, and the running
// logging's main log.
namespace TestFiles {

inline void write(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The storage's lasting refusal of a file or folder (its immutable attribute), as a flash that
// turns read-only gives it; `on` false lifts it again. For the test's own sandbox only.
inline bool setImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("/usr/bin/chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Lifts every such refusal below `folder`, so that a failed test leaves a removable sandbox.
inline void liftImmutable(const QString &folder)
{
    QProcess::execute(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("-R"), QStringLiteral("-i"), folder});
}

// The storage refusing writes for one test, inside the test's own sandbox only, lifted when the
// object goes (also when the test fails) or by lift():
// - refuse(path): a file or folder refused for good (immutable), as a flash turned read-only;
// - fill(folder): the folder on a small tmpfs mounted over it, its files copied onto it and the
//   rest of the tmpfs filled, so that every write needing room fails as on a full storage.
//   makeRoom() removes the filling (the folder stays on the tmpfs); lift() copies the folder's
//   plain files back under the mount and unmounts (sub-folders made on the tmpfs go with it).
//   A file of the folder held open would stay the hidden one: `release` (for a database,
//   qx::QxSqlDatabase::closeAllDatabases) closes them before the mount and before the unmount.
class StorageRefusal
{
public:
    StorageRefusal() = default;
    StorageRefusal(const StorageRefusal &) = delete;
    StorageRefusal &operator=(const StorageRefusal &) = delete;
    ~StorageRefusal() { lift(); }

    bool refuse(const QString &path)
    {
        if (!inSandbox(path) || !setImmutable(path, true))
            return false;
        m_immutable << path;
        return true;
    }
    bool fill(const QString &folder, const std::function<void()> &release = nullptr, qint64 spare = 16 * 1024)
    {
        if (!inSandbox(folder) || !QFileInfo(folder).isDir())
            return false;
        m_release = release;
        if (m_release)
            m_release();
        const QString copy = folder + QStringLiteral(".under-tmpfs");
        if (!copyFiles(folder, copy))
            return false;
        qint64 used = 0;
        for (const QFileInfo &file : QDir(copy).entryInfoList(QDir::Files | QDir::Hidden))
            used += file.size();
        const qint64 size = ((used + spare) / 4096 + 2) * 4096;
        if (QProcess::execute(QStringLiteral("/usr/bin/mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1").arg(size), QStringLiteral("tmpfs"), folder}) != 0)
            return false;
        m_mounts << folder;
        if (!copyFiles(copy, folder))
            return false;
        QDir(copy).removeRecursively();
        // Filled to the last byte the tmpfs gives.
        QFile filler(folder + QStringLiteral("/.filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, '\0');
        while (filler.write(byte) == 1) {
        }
        return true;
    }
    void makeRoom()
    {
        for (const QString &folder : qAsConst(m_mounts))
            QFile::remove(folder + QStringLiteral("/.filler"));
    }
    void lift()
    {
        for (const QString &path : qAsConst(m_immutable))
            setImmutable(path, false);
        m_immutable.clear();
        if (!m_mounts.isEmpty() && m_release)
            m_release();
        for (const QString &folder : qAsConst(m_mounts)) {
            QFile::remove(folder + QStringLiteral("/.filler"));
            const QString copy = folder + QStringLiteral(".under-tmpfs");
            copyFiles(folder, copy);
            if (QProcess::execute(QStringLiteral("/usr/bin/umount"), {folder}) != 0)
                QProcess::execute(QStringLiteral("/usr/bin/umount"), {QStringLiteral("-l"), folder});
            copyFiles(copy, folder);
            QDir(copy).removeRecursively();
        }
        m_mounts.clear();
    }

private:
    static bool inSandbox(const QString &path)
    {
        const TestSandbox *sandbox = TestSandbox::current();
        return sandbox && path.startsWith(sandbox->root() + QLatin1Char('/'));
    }
    // The plain files of `from` (hidden ones too) into `to`, replacing what is there.
    static bool copyFiles(const QString &from, const QString &to)
    {
        if (!QDir().mkpath(to))
            return false;
        bool ok = true;
        for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (file.fileName() == QLatin1String(".filler"))
                continue;
            QFile::remove(to + QLatin1Char('/') + file.fileName());
            ok = QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName()) && ok;
        }
        return ok;
    }

    QStringList m_immutable;
    QStringList m_mounts;
    std::function<void()> m_release;
};

inline QString mainLog()
{
    return QString::fromUtf8(read(mv410log::currentLogFolder() + "/main.txt"));
}

} // namespace TestFiles
