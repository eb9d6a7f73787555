#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace electest {

// "7B 02 00 07" -> bytes.
QByteArray hex(const char *spaced);
QString spacedHex(const QByteArray &bytes);

// CRC-32/MPEG-2 over bytes, one bit at a time (the catalogue algorithm, written apart from
// the program's table-driven code).
quint32 mpeg2(const QByteArray &bytes);
// The board's frame CRC: the bytes zero padded to a multiple of four, each group of four
// reversed, run through CRC-32/MPEG-2.
quint32 boardCrc(const QByteArray &bytes);
// A frame as the board sends it: head, length, command, status, data, CRC (a damaged CRC
// when `corrupt`).
QByteArray boardFrame(quint16 cmd, quint8 status, const QByteArray &data = QByteArray(), bool corrupt = false);
// A 69-byte sample record with the given sample index (other fields filled from `seed`).
QByteArray sampleRecord(quint16 index, quint8 seed = 0);

// The messages written to one named logger since construction (logging must be running:
// spdlog_init()).
class LogTail
{
public:
    explicit LogTail(const char *logger);
    QStringList lines() const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
    void reset();

private:
    QString m_path;
    qint64 m_start = 0;
};

} // namespace electest
