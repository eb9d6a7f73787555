#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// Upgrade packages for the version page's tests, written with make-zip.py (names exactly as
// given, links and names leaving the folder included).
namespace UpgradePackage {

// The smallest files the staging accepts: 60 frames of 512 KiB and 60 of 1 KiB.
const int kAppBytes = 30932993;
const int kMcuBytes = 60417;

inline QByteArray content(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = quint32(uchar(seed)) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

inline QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Writes the zip `zipPath` with the members `specs` (see make-zip.py); files named in the specs
// must exist.
inline bool makeZip(const QString &zipPath, const QStringList &specs)
{
    QDir().mkpath(QFileInfo(zipPath).path());
    QProcess python;
    python.start("python3",
                 QStringList{qEnvironmentVariable("MV410_SOURCE_DIR") + "/tests/Setting/make-zip.py", zipPath} + specs);
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

struct Files
{
    QByteArray app;
    QByteArray mcu;
    QByteArray md5;
};

// The files of a sound package, the MD5 file naming both digests.
inline Files soundFiles(int appBytes = kAppBytes, int mcuBytes = kMcuBytes, char seed = 'a')
{
    Files files;
    files.app = content(appBytes, seed);
    files.mcu = content(mcuBytes, char(seed + 1));
    files.md5 = "MV410_MD5=" + md5(files.app) + "\nMV410_MCU_MD5=" + md5(files.mcu) + "\n";
    return files;
}

// The member specs of a package folder `folder` holding the application `appName`, the
// firmware `mcuName` and the MD5 file (each left out when its name is empty); the member
// files are written into `work`.
inline QStringList members(const QString &work, const QString &folder, const Files &files,
                           const QString &appName = "MV410_APP_V3.0.06.03",
                           const QString &mcuName = "MV410_MCU_V1.2.bin", const QString &md5Name = "MD5")
{
    QStringList specs;
    if (!folder.isEmpty())
        specs << folder + '/';
    const QString prefix = folder.isEmpty() ? QString() : folder + '/';
    auto add = [&](const QString &name, const QByteArray &data) {
        if (name.isEmpty())
            return;
        const QString file = work + "/" + name;
        writeFile(file, data);
        specs << prefix + name + '=' + file;
    };
    add(appName, files.app);
    add(mcuName, files.mcu);
    add(md5Name, files.md5);
    return specs;
}

// Inserts the sandbox `root`'s stick holding one accepted package (small files): the version
// page's search then ends on its own page without a message.
inline bool insertStickWithPackage(const QString &root)
{
    const QString package = QStringLiteral("Hemvia_All_Upgrade_V3.0.06.03");
    if (!makeZip(root + "/var/stick/" + package + ".zip",
                 members(root + "/var/package", package, soundFiles(1000, 1000))))
        return false;
    return QProcess::execute(qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/usb-stick",
                             {root, "insert", "--from", root + "/var/stick"}) == 0;
}

} // namespace UpgradePackage
