#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Regional configuration: a package "AreaConfig_<name>.zip" holding the folder
// AreaConfig_<name> with a 336-byte record "AreaConfig_*.dat" (bytes 0..79 AES-128-ECB
// enciphered, CRC-16 in the last two bytes) and optionally a boot picture "bootlogo*.bmp".
// The record's values end in group [AreaConfig] of init.ini.

// The decoded record; the members bear the names of the ini keys they become.
struct AreaConfig
{
    QString ConfigId;
    quint16 ServerType = 0;
    QString ServerAddr;
    quint16 TimeSync = 0;
    quint16 WifiEnable = 0;
    quint16 OrbisEn = 0;
    quint16 LisEn = 0;
    quint16 CloudBussEnable = 0;
    quint16 OtaEnable = 0;
    quint16 UpdateTiming = 0;
    quint16 UploadResult = 0;
    QString Languages;
    quint16 crc = 0;
};

// Size of the record file's record and of its enciphered head.
constexpr int kAreaConfigRecordSize = 336;
constexpr int kAreaConfigCipherSize = 80;

// Imports a package waiting in /root/MV410/AreaConfig and deletes that folder; true only when
// all of it succeeded (the caller then restarts the program).
bool importAreaConfig();
// The steps, run in this order by both import roads; each sets `error` to a translated message
// when it fails and leaves it untouched otherwise.
bool findConfigFile(const QString &folder, QString &packagePath, QString &error);
bool unzipFile(const QString &destDir, const QString &packagePath, QString &unzipPath, QString &error);
bool parseConfig(const QString &folder, AreaConfig &config, QString &error);
bool importLogo(const QString &folder, QString &error);
bool importSwLogo(const QString &folder, QString &error);
bool importKlLogo(const QString &folder, QString &error);
void saveConfigToIni(const AreaConfig &config);

// Decodes a deciphered record (`record` holds at least kAreaConfigRecordSize bytes).
AreaConfig decodeAreaConfig(const QByteArray &record);
// CRC-16 of the record: MSB first, generator 0xA001, initial 0xFFFF, over the little-endian
// 16-bit words of bytes 0..333.
quint16 areaConfigCrc(const QByteArray &record);

// The package key (16 bytes): [DeviceOption] AreaConfigKey of init.ini as 32 hexadecimal digits,
// by default the key the packages are made with.
QByteArray getAesKey();
// AES-128-ECB in place, block by block. False (data unchanged) when the length is zero or not a
// multiple of 16, or when the key or data is missing.
bool decrypt_data_ecb(const quint8 *key, quint8 *data, quint8 length);
bool encrypt_data_ecb(const quint8 *key, quint8 *data, quint8 length);
