#include "Global/AreaConfig.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace {

const char *const kAreaConfigDir = "/root/MV410/AreaConfig";
const char *const kLogoDir = "/root/MV410/logo/";
const char *const kBootPartition = "/dev/mmcblk0p2";
const char *const kDefaultKeyHex = "3a7c51e2904bd86f17c5a20e6b94d3f8";
const int kUnzipLimitMs = 120000;
const qint64 kAreaMemberLimit = 32 * 1024 * 1024;
const int kMountWaitMs = 30000;

QString textField(const QByteArray &record, int offset, int width)
{
    const QByteArray field = record.mid(offset, width);
    const int nul = field.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? field : field.left(nul));
}

quint16 wordAt(const QByteArray &record, int offset)
{
    return quint16(quint8(record.at(offset)) | (quint8(record.at(offset + 1)) << 8));
}

bool aesEcb(const quint8 *key, quint8 *data, quint8 length, bool encrypt)
{
    if (!key || !data || length == 0 || length % 16 != 0)
        return false;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return false;
    quint8 out[256 + 16];
    int outLength = 0;
    int finalLength = 0;
    bool ok = EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 && EVP_CipherUpdate(ctx, out, &outLength, data, length) == 1 &&
              EVP_CipherFinal_ex(ctx, out + outLength, &finalLength) == 1 && outLength + finalLength == length;
    EVP_CIPHER_CTX_free(ctx);
    if (ok)
        std::memcpy(data, out, length);
    return ok;
}

// Runs a device tool to its end (at most kMountWaitMs); true when it ended by itself with
// exit status 0.
bool runTool(const QString &program, const QStringList &args)
{
    LOG_INFO("main", program + ' ' + args.join(' '));
    QProcess process;
    if (!Platform::prepare(process, program, args))
        return false;
    process.start();
    if (!process.waitForStarted(kMountWaitMs))
        return false;
    if (!process.waitForFinished(kMountWaitMs)) {
        process.kill();
        process.waitForFinished(100);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QByteArray getAesKey()
{
    const QString hex = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("AreaConfigKey"),
                                            QString::fromLatin1(kDefaultKeyHex), QStringLiteral(INIT_INI_PATH))
                            .trimmed();
    static const QRegularExpression keyForm(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!keyForm.match(hex).hasMatch()) {
        LOG_INFO("main", QStringLiteral("AreaConfigKey is not 32 hexadecimal digits, using the default"));
        return QByteArray::fromHex(kDefaultKeyHex);
    }
    return QByteArray::fromHex(hex.toLatin1());
}

bool decrypt_data_ecb(const quint8 *key, quint8 *data, quint8 length)
{
    return aesEcb(key, data, length, false);
}

bool encrypt_data_ecb(const quint8 *key, quint8 *data, quint8 length)
{
    return aesEcb(key, data, length, true);
}

quint16 areaConfigCrc(const QByteArray &record)
{
    quint16 reg = 0xFFFF;
    for (int offset = 0; offset + 1 < kAreaConfigRecordSize - 2 && offset + 1 < record.size(); offset += 2) {
        reg ^= wordAt(record, offset);
        for (int bit = 0; bit < 16; ++bit)
            reg = (reg & 0x8000) ? quint16((reg << 1) ^ 0xA001) : quint16(reg << 1);
    }
    return reg;
}

AreaConfig decodeAreaConfig(const QByteArray &record)
{
    AreaConfig c;
    if (record.size() < kAreaConfigRecordSize)
        return c;
    c.ConfigId = textField(record, 0, 50);
    c.ServerType = wordAt(record, 50);
    c.ServerAddr = textField(record, 52, 50);
    c.TimeSync = wordAt(record, 102);
    c.WifiEnable = wordAt(record, 104);
    c.OrbisEn = wordAt(record, 106);
    c.LisEn = wordAt(record, 108);
    c.CloudBussEnable = wordAt(record, 110);
    c.OtaEnable = wordAt(record, 112);
    c.UpdateTiming = wordAt(record, 114);
    c.UploadResult = wordAt(record, 116);
    c.Languages = textField(record, 118, 216);
    c.crc = wordAt(record, 334);
    return c;
}

bool findConfigFile(const QString &folder, QString &packagePath, QString &error)
{
    QStringList files =
        MVFileInterface::findFile(folder, QStringLiteral("AreaConfig_"), QStringLiteral("*.zip"), false);
    if (files.isEmpty()) {
        LOG_INFO("main", QStringLiteral("fileList.isEmpty()"));
        error = QObject::tr("未找到区域配置文件");
        return false;
    }
    std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).lastModified() < QFileInfo(b).lastModified();
    });
    packagePath = files.last();
    return true;
}

bool unzipFile(const QString &destDir, const QString &packagePath, QString &unzipPath, QString &error)
{
    if (destDir.isEmpty()) {
        LOG_INFO("main", QStringLiteral("destDir.isEmpty()"));
        error = QObject::tr("找不到U盘,请检查U盘!");
        return false;
    }
    LOG_INFO("main", QStringLiteral("unzipFile:") + packagePath);
    // A regional package holds a record of a few hundred bytes and a boot picture; a member that
    // would unpack to more than kAreaMemberLimit is not unpacked.
    if (!MVFileInterface::zipMembersWithin(packagePath, kAreaMemberLimit)) {
        LOG_INFO("main", QStringLiteral("unzip %1 refused").arg(packagePath));
        error = QObject::tr("解压区域配置文件失败");
        return false;
    }
    // The package name comes from outside (a stick): it is one argument, never split.
    const QStringList command{QStringLiteral("unzip"), QStringLiteral("-o"), Platform::path(packagePath),
                              QStringLiteral("-d"), Platform::path(destDir)};
    if (!Config::upzipArgvInThread({command}, kUnzipLimitMs)) {
        LOG_INFO("main", QStringLiteral("unzip %1 failed").arg(command.join(' ')));
        error = QObject::tr("解压区域配置文件失败");
        return false;
    }
    const QString baseName = QFileInfo(packagePath).completeBaseName();
    unzipPath = destDir + '/' + baseName;
    LOG_INFO("main", QStringLiteral("destDir %1").arg(destDir));
    LOG_INFO("main", QStringLiteral("baseName %1").arg(baseName));
    LOG_INFO("main", QStringLiteral("unzipPath %1").arg(unzipPath));
    return true;
}

bool parseConfig(const QString &folder, AreaConfig &config, QString &error)
{
    const QStringList datList =
        MVFileInterface::findFile(folder, QStringLiteral("AreaConfig_"), QStringLiteral("*.dat"), false);
    if (datList.isEmpty()) {
        LOG_INFO("main", QStringLiteral("datList.isEmpty()"));
        error = QObject::tr("未找到区域配置文件");
        return false;
    }
    QFile file(datList.last());
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_INFO("main", QStringLiteral("file open false"));
        error = QObject::tr("无法打开配置文件");
        return false;
    }
    QByteArray record = file.read(kAreaConfigRecordSize);
    if (record.size() < kAreaConfigRecordSize) {
        LOG_INFO("main", QStringLiteral("file read false"));
        file.close();
        error = QObject::tr("读取配置文件失败");
        return false;
    }
    file.close();
    const QByteArray key = getAesKey();
    if (!decrypt_data_ecb(reinterpret_cast<const quint8 *>(key.constData()), reinterpret_cast<quint8 *>(record.data()),
                          quint8(kAreaConfigCipherSize))) {
        error = QObject::tr("配置数据解密失败");
        return false;
    }
    config = decodeAreaConfig(record);
    if (areaConfigCrc(record) != config.crc) {
        LOG_INFO("main", QStringLiteral("crc check failed"));
        error = QObject::tr("配置文件CRC校验失败");
        return false;
    }
    return true;
}

bool importLogo(const QString &folder, QString &error)
{
    const QStringList picFiles =
        MVFileInterface::findFile(folder, QStringLiteral("bootlogo"), QStringLiteral("*.bmp"), false);
    if (picFiles.isEmpty()) {
        LOG_INFO("main", QStringLiteral("picFiles.isEmpty()"));
        return true;
    }
    const QString source = picFiles.first();
    const QString target = Platform::path(QString::fromLatin1(kLogoDir)) + QFileInfo(source).fileName();
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        LOG_INFO("main", QStringLiteral("Failed to remove %1").arg(target));
        error = QObject::tr("复制logo文件失败");
        return false;
    }
    if (!QFile::copy(source, target)) {
        LOG_INFO("main", QStringLiteral("Failed to copy %1 to %2").arg(source, target));
        error = QObject::tr("复制logo文件失败");
        return false;
    }
    return true;
}

bool importSwLogo(const QString &folder, QString &error)
{
    return importLogo(folder, error);
}

bool importKlLogo(const QString &folder, QString &error)
{
    const QString logoDir = Platform::path(QString::fromLatin1(kLogoDir));
    // Copied onto a folder where the boot partition did not mount, the logo would only replace
    // the root file system's copy again: a failed mount copies nothing.
    if (!runTool(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("vfat"),
                                           Platform::path(QString::fromLatin1(kBootPartition)), logoDir})) {
        LOG_INFO("main", QStringLiteral("mount of the boot partition failed"));
        error = QObject::tr("复制logo文件失败");
        return false;
    }
    const bool ok = importLogo(folder, error);
    runTool(QStringLiteral("umount"), {logoDir});
    return ok;
}

void saveConfigToIni(const AreaConfig &c)
{
    const QString group = QStringLiteral("AreaConfig");
    const QString ini = QStringLiteral(INIT_INI_PATH);
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("ConfigId"), c.ConfigId},
        {QStringLiteral("ServerType"), int(c.ServerType)},
        {QStringLiteral("ServerAddr"), c.ServerAddr},
        {QStringLiteral("TimeSync"), c.TimeSync != 0},
        {QStringLiteral("WifiEnable"), c.WifiEnable != 0},
        {QStringLiteral("OrbisEn"), c.OrbisEn != 0},
        {QStringLiteral("LisEn"), c.LisEn != 0},
        {QStringLiteral("CloudBussEnable"), c.CloudBussEnable != 0},
        {QStringLiteral("OtaEnable"), c.OtaEnable != 0},
        {QStringLiteral("UpdateTiming"), c.UpdateTiming != 0},
        {QStringLiteral("UploadResult"), c.UploadResult != 0},
        {QStringLiteral("Languages"), c.Languages},
    };
    for (const auto &value : values)
        Config::writeIniPara(group, {value.first}, {value.second}, ini);
}

bool importAreaConfig()
{
    LOG_INFO("main", QStringLiteral("importAreaConfig"));
    const QString folder = Platform::path(QString::fromLatin1(kAreaConfigDir));
    QString error;
    QString package;
    if (!findConfigFile(folder, package, error)) {
        LOG_INFO("main", QStringLiteral("findConfigFile failed"));
        return false;
    }
    QString unzipped;
    if (!unzipFile(folder, package, unzipped, error)) {
        LOG_INFO("main", QStringLiteral("unzipFile failed"));
        return false;
    }
    AreaConfig config;
    if (!parseConfig(unzipped, config, error)) {
        LOG_INFO("main", QStringLiteral("parseConfig failed"));
        return false;
    }
    if (!importSwLogo(unzipped, error)) {
        LOG_INFO("main", QStringLiteral("importSwLogo failed"));
        return false;
    }
    if (!importKlLogo(unzipped, error)) {
        LOG_INFO("main", QStringLiteral("importKlLogo failed"));
        return false;
    }
    saveConfigToIni(config);
    if (!QDir(folder).removeRecursively()) {
        LOG_INFO("main", QStringLiteral("removeRecursively failed"));
        return false;
    }
    LOG_INFO("main", QStringLiteral("importAreaConfigs ok"));
    return true;
}
