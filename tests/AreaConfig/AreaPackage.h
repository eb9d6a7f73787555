#pragma once

#include "Platform/Platform.h"
#include "TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>

// Regional configuration packages, built independently of the program: the record by hand, its
// CRC by this file's own routine, the cipher by the openssl tool, the zip by the zip tool.
namespace AreaPackage {

constexpr const char *kKey = "3a7c51e2904bd86f17c5a20e6b94d3f8";

// The record's CRC fed byte by byte in the order 1, 0, 3, 2, ... (MSB first, 0xA001).
inline quint16 crcByBytes(const QByteArray &r)
{
    quint16 reg = 0xFFFF;
    for (int i = 0; i < 334; i += 2) {
        for (int j : {i + 1, i}) {
            reg ^= quint16(quint8(r.at(j)) << 8);
            for (int bit = 0; bit < 8; ++bit)
                reg = (reg & 0x8000) ? quint16((reg << 1) ^ 0xA001) : quint16(reg << 1);
        }
    }
    return reg;
}

inline void put16(QByteArray &r, int offset, quint16 value)
{
    r[offset] = char(value & 0xFF);
    r[offset + 1] = char(value >> 8);
}

inline void putText(QByteArray &r, int offset, const QByteArray &text)
{
    r.replace(offset, text.size(), text);
}

// A record with its CRC: the identifier, server type and address, the eight switches in
// record order and the language list.
inline QByteArray record(const QByteArray &id, quint16 serverType, const QList<quint16> &flags,
                         const QByteArray &languages)
{
    QByteArray r(336, '\0');
    putText(r, 0, id);
    put16(r, 50, serverType);
    putText(r, 52, "https://cloud.vet-analyser.example:8443/api");
    for (int i = 0; i < 8 && i < flags.size(); ++i)
        put16(r, 102 + 2 * i, flags.at(i));
    putText(r, 118, languages);
    put16(r, 334, crcByBytes(r));
    return r;
}

inline QByteArray plainRecord()
{
    return record("CFG-EU-2024-07", 65535, {0, 2, 1, 0, 0xFFFF, 0, 1, 0}, "1;2;3;4;5;6");
}

inline QByteArray opensslEcb(const QByteArray &data, const char *keyHex)
{
    QProcess openssl;
    if (!Platform::prepare(openssl, "openssl", {"enc", "-aes-128-ecb", "-nopad", "-K", keyHex}))
        return QByteArray();
    openssl.start();
    openssl.write(data);
    openssl.closeWriteChannel();
    openssl.waitForFinished(10000);
    return openssl.readAllStandardOutput();
}

// Enciphers bytes 0..79 and packs `outDir`/<name>.zip holding <folder>/<name>.dat (and a logo),
// staged in `scratch`.
inline bool build(const QString &outDir, const QString &scratch, const QString &name, QByteArray rec,
                  bool withLogo = true, QString folder = QString(), const char *keyHex = kKey)
{
    if (folder.isEmpty())
        folder = name;
    const QByteArray head = opensslEcb(rec.left(80), keyHex);
    if (head.size() != 80)
        return false;
    rec.replace(0, 80, head);
    QDir(scratch).removeRecursively();
    TestFiles::write(scratch + "/" + folder + "/" + name + ".dat", rec);
    if (withLogo)
        TestFiles::write(scratch + "/" + folder + "/bootlogo.bmp", "BM logo of " + name.toUtf8());
    QDir().mkpath(outDir);
    QProcess zip;
    if (!Platform::prepare(zip, "zip", {"-r", outDir + "/" + name + ".zip", folder}))
        return false;
    zip.setWorkingDirectory(scratch);
    zip.start();
    return zip.waitForFinished(10000) && zip.exitCode() == 0;
}

} // namespace AreaPackage
