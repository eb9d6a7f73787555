#pragma once

#include "ElecBox/FrameCutter.h"

#include <QByteArray>
#include <QObject>

class QSerialPort;

// The acknowledgement record of a board link: 1 while the frame last written waits for its
// answer, any other value once it is acknowledged.
struct Ack
{
    int state = 1;
};

// Base of the two board transports (controller board, status lamp): the serial port, the
// frame cutter, the acknowledgement record and the frame CRC.
class SerialPortObj : public QObject
{
    Q_OBJECT

public:
    // The working buffer in which an outgoing frame's CRC is computed; a frame must leave
    // room for the four zero bytes of padding.
    static constexpr int kCrcBufferSize = 1152;
    static constexpr int kMaxSendFrame = kCrcBufferSize - 4;

    // `headKind`, `logger`, `quietCmd`: the link's frame head, logger and the periodic
    // command whose frames are not dumped to the log (see FrameCutter).
    SerialPortObj(char headKind, const char *logger, quint16 quietCmd = 0, QObject *parent = nullptr);
    ~SerialPortObj() override;

    // The STM32 CRC unit: register 0xFFFFFFFF, each word XORed in and shifted through
    // polynomial 0x04C11DB7 most significant bit first; no reflection, no final XOR.
    // count <= 0 gives 0xFFFFFFFF.
    static quint32 crc32(const quint32 *words, int count);
    // crc32 over `size` bytes read as little-endian words, zero padded to a multiple of 4.
    static quint32 crc32Bytes(const char *data, int size);
    // Appends the CRC of `frame`, most significant byte first. A frame longer than
    // kMaxSendFrame is left unchanged and false is returned.
    static bool addCrc32(QByteArray &frame);

    // The fields of a received frame (head, length, command, status, data without the CRC).
    // `error` is set for a frame too short to hold them, a wrong CRC or a refusal status (1..254);
    // `intact`: long enough and its CRC matches, whatever its status (a refusal is intact).
    struct FrameFields
    {
        quint16 head = 0;
        quint16 cmd = 0;
        quint16 length = 0;
        quint8 status = 0;
        QByteArray baData;
        bool error = true;
        bool intact = false;
    };
    static FrameFields splitFrame(const QByteArray &frame);

signals:
    // A frame without CRC for the link; `retry`: it waits for its acknowledgement.
    // `ticket` identifies a frame whose caller waits for its own answer (0: none).
    void sendDataSig(QByteArray frame, bool retry, quint32 ticket = 0);
    // A frame (with its CRC) that stayed unacknowledged after its re-sends.
    void sendErrSig(QByteArray frame);

public slots:
    virtual void emitSendDataSig(QByteArray frame, bool retry);
    virtual void startThread() = 0;
    virtual void readSerialPort() = 0;
    virtual void sendDataSlot(QByteArray data, bool retry, quint32 ticket);

protected:
    QSerialPort *m_serialPort = nullptr;
    FrameCutter m_cutter; // received bytes, from a frame head on, cut into frames
    Ack m_ack;
};
