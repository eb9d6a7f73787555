#pragma once

#include "CloudRecord.h"
#include "Config/Config.h"
#include "ElecBox/ElecUart.h"
#include "Platform/Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

// Staging of a controller firmware upgrade in the test sandbox, as the USB and cloud
// upgrades leave it in /root/MV410/Upgrade/.
namespace mcuupgrade {

enum class Digest
{
    Match,     // lower-case MD5 of the image
    UpperCase, // the right digest in upper case
    Wrong,     // another file's digest
    NoKey,     // MD5 file without the firmware key
    NoFile,    // no MD5 file
    NoAppKey,  // MD5 file without the application key
};

inline QString stagedDir()
{
    return Platform::path(ElecUart::upgradeDir());
}

inline QStringList stagedFiles()
{
    return QDir(stagedDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline QByteArray makeImage(int size, quint32 seed = 7)
{
    QRandomGenerator gen(seed);
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(gen.bounded(256));
    return image;
}

// The application digest of the staged MD5 file.
inline QByteArray appDigest()
{
    return "0123456789abcdef0123456789abcdef";
}

// Writes the image (unless size < 0) and the MD5 file; marks a cloud package in init.ini
// when `zipName` is not null. With `installed` the start script's mark says that the package's
// application went in whole.
inline QByteArray stage(int size, Digest digest, const QString &zipName = QString(), bool fromCloud = false,
                        bool installed = true)
{
    QDir().mkpath(stagedDir());
    for (const QString &name : stagedFiles())
        QFile::remove(stagedDir() + name);
    QByteArray image;
    if (size >= 0) {
        image = makeImage(size);
        QFile f(Platform::path(ElecUart::mcuImagePath()));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(image);
    }
    QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    if (digest == Digest::UpperCase)
        md5 = md5.toUpper();
    if (digest == Digest::Wrong)
        md5 = QCryptographicHash::hash("other", QCryptographicHash::Md5).toHex();
    if (digest != Digest::NoFile) {
        QFile f(Platform::path(ElecUart::mcuMd5FilePath()));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (digest != Digest::NoAppKey)
                f.write("MV410_MD5=" + appDigest() + "\r\n");
            if (digest != Digest::NoKey)
                f.write("MV410_MCU_MD5=" + md5 + "\r\n");
        }
    }
    if (installed) {
        QFile f(stagedDir() + "Installed");
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("MV410_MD5=" + appDigest() + "\n");
    }
    Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("isUpgradeOk"), QStringLiteral("ZipName")},
                         {fromCloud, zipName}, QStringLiteral(INIT_INI_PATH));
    Config::writeIniPara(
        QStringLiteral("DeviceOption"),
        {QStringLiteral("McuUpgradeMd5"), QStringLiteral("McuUpgradeFromVer"), QStringLiteral("McuUpgradeFails")},
        {QString(), QString(), 0}, QStringLiteral(INIT_INI_PATH));
    CloudRecord::clear();
    return image;
}

inline bool cloudFlag()
{
    return Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("isUpgradeOk"), false,
                               QStringLiteral(INIT_INI_PATH));
}

inline QString zipNameKey()
{
    return Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("ZipName"), QString(),
                               QStringLiteral(INIT_INI_PATH));
}

// "status errInfo" of every report recorded so far, oldest first.
inline QStringList reports()
{
    QStringList out;
    for (const QJsonObject &r : CloudRecord::entries(QStringLiteral("setUpdateStatus"))) {
        const QJsonObject args = r.value(QStringLiteral("args")).toObject();
        out.append(QStringLiteral("%1 %2 %3")
                       .arg(args.value(QStringLiteral("packageName")).toString())
                       .arg(args.value(QStringLiteral("status")).toInt())
                       .arg(args.value(QStringLiteral("errInfo")).toString())
                       .trimmed());
    }
    return out;
}

} // namespace mcuupgrade
