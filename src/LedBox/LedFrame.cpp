/*
 * Builds the command frames for the lamp board and acts on the frames that come back. The command
 * methods pack a payload that starts with the request byte and emit it through sendDataSig;
 * received frames enter at parseFrame(), which records the verdict in the link's Ack, stores a
 * version text and settles the waiting command through close(). A single acknowledgement flag
 * serves all commands, and close() does not look at which command was answered. The firmware file
 * is loaded separately and kept in memory with its CRC.
 */
#include "LedBox/LedFrame.h"

#include <QtEndian>

#include "Config/Config.h"
#include "ElecBox/SerialPortObj.h"
#include "log/log.h"

#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#define LED_LOG(text) LOG_INFO("led", (text))

namespace {

void appendBe16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

// One length-prefixed text of a version answer, from `pos` on; a missing length byte counts
// as 0. UTF-8 up to the first NUL byte.
QString takeText(const QByteArray &data, int &pos)
{
    if (pos >= data.size())
        return QString();
    const int length = quint8(data.at(pos));
    ++pos;
    // mid() stops at the end of the data, so a length byte larger than the rest yields a shorter
    // text. The position then lies past the end, and the following calls return empty texts.
    const QByteArray bytes = data.mid(pos, length);
    pos += length;
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// The board's texts go into our log files: control characters are shown, not obeyed.
QString escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        // The backslash is doubled so that a text really containing "\x0a" can be told from an
        // escaped line feed in the log.
        const ushort u = ch.unicode();
        if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (u == '\\')
            out += QLatin1String("\\\\");
        else
            out += ch;
    }
    return out;
}

} // namespace

LedFrame::LedFrame(QObject *parent) : QObject(parent) {}

QByteArray LedFrame::pack(LedElecCommand cmd, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(6 + payload.size() + 4);
    frame.append(char(0x7B));
    frame.append(char(0x03));
    // The length counts the two head bytes, the length field, the command and the payload. A
    // status payload FF 03 gives 7B 03 00 08 CD 03 FF 03.
    appendBe16(frame, quint16(6 + payload.size()));
    appendBe16(frame, quint16(cmd));
    frame.append(payload);
    return frame;
}

int LedFrame::lampCode(int status)
{
    switch (status) {
    case LampBoot:
        return 1;
    case LampReady:
        return 3;
    case LampBusy:
        return 2;
    case LampFault:
        return 4;
    case LampSpare5:
        return 6;
    case LampSpare6:
        return 5;
    default:
        return -1;
    }
}

// ---- commands --------------------------------------------------------------------------

void LedFrame::setHorseLEDColor(HorseLampStatus status)
{
    // The state is stored at once, so horseLEDColor() reports the requested state even before the
    // frame is sent. Each call starts its own timer with its own copy of the status; quick calls
    // are not merged into one.
    m_horseStatus = status;
    auto arm = [this, status] { QTimer::singleShot(10, this, [this, status] { setLedColor(status); }); };
    if (QThread::currentThread() == thread())
        arm();
    else // the timer must run on this object's thread, whatever thread calls
        QMetaObject::invokeMethod(this, arm, Qt::QueuedConnection);
}

void LedFrame::setLedColor(HorseLampStatus status)
{
    LED_LOG(QStringLiteral("setHorseLEDColor:%1").arg(int(status)));
    const int code = lampCode(status);
    // A status without a code, such as LampNone, still sends a frame, whose payload is the request
    // byte alone.
    ledStatusCmd(code < 0 ? QByteArray() : QByteArray(1, char(code)));
}

bool LedFrame::ledStatusCmd(const QByteArray &codes)
{
    QByteArray payload(1, char(kRequest));
    payload.append(codes);
    emit sendDataSig(pack(LedCmdStatus, payload), true);
    m_ackFlag = false;
    return true;
}

bool LedFrame::verionCmd()
{
    emit sendDataSig(pack(LedCmdVersion, QByteArray(1, char(kRequest))), true);
    // Cleared ahead of the wait, so that an answer to an earlier command does not end it.
    m_ackFlag = false;
    return Config::waitUntilFlag(m_ackFlag, 2000);
}

bool LedFrame::ledUpdateStartCmd(int n)
{
    QByteArray payload(1, char(kRequest));
    // High byte first, and only the low 16 bits travel: n = 300 gives the payload FF 01 2C.
    payload.append(char((n >> 8) & 0xFF));
    payload.append(char(n & 0xFF));
    emit sendDataSig(pack(LedCmdUpdateStart, payload), true);
    m_ackFlag = false;
    return true;
}

QString LedFrame::getLEDVersion()
{
    LED_LOG(QStringLiteral("LedFrame::getMCUVersion"));
    QMutexLocker lock(&m_mutex);
    return m_mcuVersion;
}

// ---- lamp firmware file ----------------------------------------------------------------

void LedFrame::calcFileCrc(QByteArray &data)
{
    // The CRC covers the file bytes alone, as it is taken before its own four bytes are appended,
    // highest first.
    const quint32 crc = SerialPortObj::crc32Bytes(data.constData(), data.size());
    data.append(char(crc >> 24));
    data.append(char((crc >> 16) & 0xFF));
    data.append(char((crc >> 8) & 0xFF));
    data.append(char(crc & 0xFF));
}

int LedFrame::setLedUpdateFile(const QString &path)
{
    if (path.isEmpty()) {
        LED_LOG(QStringLiteral("Update filename is Empty"));
        return 0;
    }
    if (!path.endsWith(QLatin1String(".bin"), Qt::CaseSensitive)) {
        LED_LOG(QStringLiteral("Update filename error"));
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LED_LOG(QStringLiteral("Can not open ") + path);
        return 0;
    }
    ledUpdateData = file.readAll();
    LED_LOG(QStringLiteral("ledUpdateData size:%1").arg(ledUpdateData.size()));
    calcFileCrc(ledUpdateData);
    LED_LOG(QStringLiteral("ledUpdateData crc size:%1").arg(ledUpdateData.size()));
    if (ledUpdateData.size() <= kMinUpdateSize) {
        LED_LOG(QStringLiteral("fileSize <= 5*1024"));
        return 0;
    }
    // Rounded up, so a partly filled last chunk counts. The smallest accepted file has 5117 bytes:
    // with the CRC that is 5121, which makes 6 chunks.
    m_totalPack = (ledUpdateData.size() + 1023) / 1024;
    return m_totalPack;
}

// ---- parser ----------------------------------------------------------------------------

void LedFrame::parseFrame(const QByteArray &frame, Ack &ack)
{
    // The data stop before the CRC, as on the controller link.
    const CmdData c = SerialPortObj::splitFrame(frame);
    // LedUart waits while this is 1. An intact frame of whatever command ends that wait; a damaged
    // one leaves it running.
    ack.state = c.error ? 1 : 0;

    switch (c.cmd) {
    case LedCmdVersion:
        if (c.error)
            return;
        handleVersion(c);
        close(c);
        return;
    case LedCmdUpdateStart:
    case LedCmdUpdateReport:
        // The board's own frames of the update are answered with the verdict.
        emit sendDataSig(pack(LedElecCommand(c.cmd), QByteArray(1, char(c.error ? 1 : 0))), false);
        if (c.error)
            return;
        close(c);
        return;
    default:
        if (c.error)
            return;
        close(c);
        return;
    }
}

void LedFrame::handleVersion(const CmdData &c)
{
    // The texts have no fixed offsets: each starts where the one before ended, so the third is
    // reached only by reading the first two.
    int pos = 0;
    QString texts[4];
    for (QString &text : texts)
        text = takeText(c.baData, pos);
    LED_LOG(QStringLiteral("m_mcuVersion:") + escapeControls(texts[2]));
    QMutexLocker lock(&m_mutex);
    m_mcuVersion = texts[2];
}

void LedFrame::close(const CmdData &c)
{
    // An answer (status 0) settles a waiting command; a report of the board's own does not.
    if (c.status != kRequest)
        m_ackFlag = true;
}
