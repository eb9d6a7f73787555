/*
 * Base of a serial link: computes the frame checksum, appends it to outgoing frames and splits
 * received ones into fields. Sending passes through a signal to a virtual slot, which does nothing
 * here, so a derived class does the writing. The three checksum routines share one table and must
 * agree on word order and zero padding, or the two ends reject each other's frames.
 */
#include "ElecBox/SerialPortObj.h"

#include <QtEndian>

#include <QSerialPort>

#include <cstring>

namespace {

// CRC-32/MPEG-2 table: one byte shifted through the register most significant bit first.
struct CrcTable
{
    // Entry 1, for example, starts as 0x01000000, reaches the top bit after seven shifts and
    // becomes 0x04C11DB7 on the eighth.
    quint32 entry[256];
    CrcTable()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
            entry[i] = c;
        }
    }
};

const CrcTable &table()
{
    static const CrcTable t;
    return t;
}

// The word's top byte enters the register first. With little-endian loading, bytes 01 02 03 04 are
// therefore fed as 04 03 02 01.
inline quint32 feedWord(quint32 reg, quint32 word, const quint32 *t)
{
    reg ^= word;
    reg = (reg << 8) ^ t[reg >> 24];
    reg = (reg << 8) ^ t[reg >> 24];
    reg = (reg << 8) ^ t[reg >> 24];
    reg = (reg << 8) ^ t[reg >> 24];
    return reg;
}

inline quint32 leWord(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

} // namespace

SerialPortObj::SerialPortObj(char headKind, const char *logger, quint16 quietCmd, QObject *parent)
    : QObject(parent), m_cutter(headKind, logger, quietCmd)
{
    // The slot is virtual, so an emission after construction reaches the derived override.
    connect(this, &SerialPortObj::sendDataSig, this, &SerialPortObj::sendDataSlot);
}

SerialPortObj::~SerialPortObj()
{
    if (m_serialPort) {
        if (m_serialPort->isOpen())
            m_serialPort->close();
        delete m_serialPort;
        m_serialPort = nullptr;
    }
}

quint32 SerialPortObj::crc32(const quint32 *words, int count)
{
    const quint32 *t = table().entry;
    quint32 reg = 0xFFFFFFFFu;
    for (int i = 0; i < count; ++i)
        reg = feedWord(reg, words[i], t);
    return reg;
}

quint32 SerialPortObj::crc32Bytes(const char *data, int size)
{
    const quint32 *t = table().entry;
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    quint32 reg = 0xFFFFFFFFu;
    int i = 0;
    for (; i + 4 <= size; i += 4)
        reg = feedWord(reg, leWord(p + i), t);
    // A tail of one to three bytes is zero-padded to a word; the length itself does not enter the
    // checksum.
    if (i < size) {
        unsigned char tail[4] = {0, 0, 0, 0};
        std::memcpy(tail, p + i, size_t(size - i));
        reg = feedWord(reg, leWord(tail), t);
    }
    return reg;
}

bool SerialPortObj::addCrc32(QByteArray &frame)
{
    const int size = frame.size();
    // Too long a frame is refused unchanged, before the copy could overrun the buffer.
    if (size > kMaxSendFrame)
        return false;
    // Fixed working buffer: the frame and its zero padding, no allocation.
    unsigned char buffer[kCrcBufferSize];
    std::memcpy(buffer, frame.constData(), size_t(size));
    std::memset(buffer + size, 0, 4);
    // Rounds up: 10 bytes make 3 words, the last reading two of the padding zeros.
    const int words = size / 4 + (size % 4 ? 1 : 0);
    const quint32 *t = table().entry;
    quint32 reg = 0xFFFFFFFFu;
    for (int w = 0; w < words; ++w)
        reg = feedWord(reg, leWord(buffer + 4 * w), t);
    const char crc[4] = {char(reg >> 24), char(reg >> 16), char(reg >> 8), char(reg)};
    frame.append(crc, 4);
    return true;
}

void SerialPortObj::emitSendDataSig(QByteArray frame, bool retry)
{
    emit sendDataSig(frame, retry);
}

void SerialPortObj::sendDataSlot(QByteArray, bool, quint32) {}

SerialPortObj::FrameFields SerialPortObj::splitFrame(const QByteArray &frame)
{
    FrameFields c;
    const int size = frame.size();
    // Seven header bytes and four CRC bytes make 11 the minimum, which leaves the data empty.
    // Anything shorter returns the default fields.
    if (size > 10) {
        const char *p = frame.constData();
        c.head = qFromBigEndian<quint16>(p);
        c.length = qFromBigEndian<quint16>(p + 2);
        c.cmd = qFromBigEndian<quint16>(p + 4);
        c.status = quint8(p[6]);
        c.baData = frame.mid(7, size - 11);
        const bool crcOk = crc32Bytes(p, size - 4) == qFromBigEndian<quint32>(p + size - 4);
        c.intact = crcOk;
        // Status 0 and 255 are not errors; 1 to 254 set the error even when the CRC matches, so
        // intact is kept separately.
        c.error = !crcOk || (c.status >= 1 && c.status <= 254);
    }
    return c;
}
