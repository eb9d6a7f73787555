/*
 * Builds the byte frames a test feeds in as the board's answers, and reads back what the program
 * logged. boardFrame() passes the finished bytes through boardCrc(), which reorders them for
 * mpeg2(). LogTail remembers a position in the log file, and each query reads the file again from
 * there, so lines written between two queries are seen.
 */
#include "ElecTestUtil.h"

#include "log/log.h"

#include <QFile>
#include <QRegularExpression>

namespace electest {

QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QString spacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

quint32 mpeg2(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        // Each byte enters at the top, highest bit first. Empty input returns the start value
        // 0xFFFFFFFF.
        crc ^= quint32(quint8(ch)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

quint32 boardCrc(const QByteArray &bytes)
{
    QByteArray padded = bytes;
    while (padded.size() % 4)
        padded.append('\0');
    QByteArray reversed;
    for (int i = 0; i < padded.size(); i += 4) {
        // 7B 02 00 07 becomes 07 00 02 7B.
        for (int k = 3; k >= 0; --k)
            reversed.append(padded.at(i + k));
    }
    return mpeg2(reversed);
}

QByteArray boardFrame(quint16 cmd, quint8 status, const QByteArray &data, bool corrupt)
{
    QByteArray f;
    // Counts everything but the CRC. A 69-byte record gives 76, sent as 00 4C, in a frame of 80
    // bytes.
    const int length = 7 + data.size();
    f.append(char(0x7B)).append(char(0x02));
    f.append(char(length >> 8)).append(char(length & 0xFF));
    f.append(char(cmd >> 8)).append(char(cmd & 0xFF));
    f.append(char(status));
    f.append(data);
    quint32 crc = boardCrc(f);
    if (corrupt)
        crc ^= 0x00010000u;
    f.append(char(crc >> 24)).append(char((crc >> 16) & 0xFF)).append(char((crc >> 8) & 0xFF)).append(char(crc & 0xFF));
    return f;
}

QByteArray sampleRecord(quint16 index, quint8 seed)
{
    QByteArray r(69, '\0');
    // The mask keeps filler bytes at 63 or below, so none equals the head byte 0x7B.
    for (int i = 0; i < r.size(); ++i)
        r[i] = char((seed + i * 7) & 0x3F);
    r[1] = char(index >> 8);
    r[2] = char(index & 0xFF);
    return r;
}

LogTail::LogTail(const char *logger)
{
    m_path = mv410log::currentLogFolder() + QStringLiteral("/%1.txt").arg(QLatin1String(logger));
    reset();
}

void LogTail::reset()
{
    QFile f(m_path);
    m_start = f.exists() ? f.size() : 0;
}

QStringList LogTail::lines() const
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(m_start);
    static const QRegularExpression pattern(
        QStringLiteral("^\\[[^\\]]*\\] \\[[^\\]]*\\] \\[thread \\d+\\] \\[[^\\]]*\\] (.*)$"));
    QStringList out;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = pattern.match(line);
        // A line without the four bracketed fields is kept whole.
        out.append(m.hasMatch() ? m.captured(1) : line);
    }
    return out;
}

bool LogTail::contains(const QString &text) const
{
    return count(text) > 0;
}

int LogTail::count(const QString &text) const
{
    int n = 0;
    // Counts lines, so two hits in one line count once.
    for (const QString &line : lines())
        n += line.contains(text) ? 1 : 0;
    return n;
}

} // namespace electest
