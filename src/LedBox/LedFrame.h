#pragma once

#include "ElecBox/SerialPortObj.h"
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

struct Ack;

// The protocol object of the status-lamp board: builds the lamp frames (head 7B 03), judges
// and handles the received ones, keeps the board's version text and the acknowledgement
// flag. Lives on the thread that built the link (the GUI thread); parseFrame runs on the
// lamp thread.
class LedFrame : public QObject
{
    Q_OBJECT

public:
    enum LedElecCommand : quint16
    {
        LedCmdVersion = 0xCD02,
        LedCmdStatus = 0xCD03,
        LedCmdUpdateStart = 0xCD10,
        LedCmdUpdateReport = 0xCD11,
    };

    // The lamp state callers pass. Ready and busy (and the two spare states) are crossed on
    // the wire: see lampCode().
    enum HorseLampStatus
    {
        LampNone = 0,
        LampBoot = 1,
        LampReady = 2,
        LampBusy = 3,
        LampFault = 4,
        LampSpare5 = 5,
        LampSpare6 = 6,
    };

    static constexpr quint8 kRequest = 0xFF;
    // A lamp firmware file with its CRC must be longer than this.
    static constexpr int kMinUpdateSize = 5 * 1024;

    explicit LedFrame(QObject *parent = nullptr);

    // 7B 03, length 6 + payload size, command, payload; big-endian, without CRC.
    static QByteArray pack(LedElecCommand cmd, const QByteArray &payload);
    // The lamp code sent for `status`; -1 when the status has none.
    static int lampCode(int status);

    // From any thread: the lamp state is sent 10 ms later from this object's thread.
    void setHorseLEDColor(HorseLampStatus status);
    void setLedColor(HorseLampStatus status);
    // The state of the last setHorseLEDColor call (LampNone before any), from any thread.
    HorseLampStatus horseLEDColor() const { return HorseLampStatus(m_horseStatus.load()); }

    bool ledStatusCmd(const QByteArray &codes);
    // Waits up to 2 s for the answer.
    bool verionCmd();
    bool ledUpdateStartCmd(int n);
    // The lamp board's firmware version (third text of its version answer); "" until one
    // intact answer arrived.
    QString getLEDVersion();

    // Lamp firmware file: reads it and appends its CRC; the chunk count, 0 when rejected.
    int setLedUpdateFile(const QString &path);
    static void calcFileCrc(QByteArray &data);
    int totalPack() const { return m_totalPack; }
    QByteArray updateData() const { return ledUpdateData; }

    // Judges one received frame and handles it; `ack` is the link's acknowledgement record.
    void parseFrame(const QByteArray &frame, Ack &ack);

    bool ackFlag() const { return m_ackFlag.load(); }

signals:
    void sendDataSig(QByteArray frame, bool retry, quint32 ticket = 0);

private:
    using CmdData = SerialPortObj::FrameFields;

    void handleVersion(const CmdData &c);
    void close(const CmdData &c);

    std::atomic<bool> m_ackFlag{false};
    std::atomic<int> m_horseStatus{LampNone};
    int m_totalPack = 0;
    QByteArray ledUpdateData;
    QMutex m_mutex; // guards m_mcuVersion (written on the lamp thread, read anywhere)
    QString m_mcuVersion;
};
