#include "ElecBox/FrameCutter.h"

#include <QtEndian>

#include "ElecBox/SerialPortObj.h"
#include "log/log.h"

namespace {

QString spacedHex(const char *data, int size)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(size * 3);
    for (int i = 0; i < size; ++i) {
        const quint8 b = quint8(data[i]);
        text.append(QLatin1Char(digits[b >> 4]));
        text.append(QLatin1Char(digits[b & 15]));
        text.append(QLatin1Char(' '));
    }
    return text;
}

} // namespace

FrameCutter::FrameCutter(char headKind, const char *logger, quint16 quietCmd)
    : m_head{char(0x7B), headKind}, m_logger(logger), m_quietCmd(quietCmd)
{
}

int FrameCutter::drop(int at, int count, const char *why)
{
    if (m_style == LogStyle::Controller)
        LOG_INFO(m_logger, QString::fromLatin1(why) + QString::fromLatin1(m_buf.mid(at, count).toHex()));
    ++m_resyncs;
    return at + count;
}

void FrameCutter::feed(const QByteArray &bytes, QList<QByteArray> &frames)
{
    m_buf.append(bytes);
    const int before = frames.size();
    cutFrames(frames);
    // The start of a next frame behind those cut now waits for the rest.
    if (frames.size() > before && !m_buf.isEmpty()) {
        if (m_style == LogStyle::Lamp)
            LOG_INFO(m_logger, QStringLiteral("RETRY_HADLE"));
        else
            LOG_INFO(m_logger, QStringLiteral("RETRY_HADLE:") + QString::fromLatin1(m_buf.toHex()));
    }
}

void FrameCutter::cutFrames(QList<QByteArray> &frames)
{
    // The buffer is walked with an offset and shortened once at the end: a read full of false
    // heads costs time in proportion to its size, not to its square.
    const QByteArray head(m_head, 2);
    int at = 0;
    for (;;) {
        const int left = m_buf.size() - at;
        if (left <= 0)
            break;
        const char *p = m_buf.constData() + at;
        // A frame starts at a head; everything before one is garbage. A lone last 7B may
        // be the start of the next head and waits.
        if (left < 2 || p[0] != m_head[0] || p[1] != m_head[1]) {
            const int next = m_buf.indexOf(head, at);
            if (next < 0) {
                const int keep = m_buf.endsWith(m_head[0]) ? 1 : 0;
                if (left > keep)
                    at = drop(at, left - keep, "Not Contains Head:");
                break;
            }
            at = drop(at, next - at, "Not Contains Head:");
            continue;
        }
        if (left < 4)
            break;
        const int length = qFromBigEndian<quint16>(p + 2);
        if (length < kMinLength || length > kMaxLength) {
            // Not a frame head after all: look for the next one. The bytes shown are those of
            // the claimed frame up to that next head (the later lines show the rest), so that a
            // run of false heads logs each byte a bounded number of times.
            if (m_style == LogStyle::Lamp) {
                LOG_INFO(m_logger, QStringLiteral("LEN=:%1 FRAME LEN ERROR:").arg(length));
            } else {
                const int next = m_buf.indexOf(head, at + 1);
                const int shown = qMin(length + 4, (next < 0 ? m_buf.size() : next) - at);
                LOG_INFO(m_logger, QStringLiteral("Frame len error:%1 rec dataArray:%2")
                                       .arg(length)
                                       .arg(QString::fromLatin1(m_buf.mid(at, shown).toHex())));
            }
            ++at;
            ++m_resyncs;
            continue;
        }
        const int need = length + 4;
        if (left < need)
            break;
        const bool intact = SerialPortObj::crc32Bytes(p, length) == qFromBigEndian<quint32>(p + length);
        if (!intact) {
            // Bytes lost inside this cut make it run into the next frame: resynchronise on a
            // head that begins inside it. A head split by the cut's end needs one more byte.
            const int next = m_buf.indexOf(head, at + 1);
            if (next > at && next < at + need) {
                at = drop(at, next - at, "Frame crc error, resync:");
                continue;
            }
            if (left == need && p[need - 1] == m_head[0])
                break;
        }
        const quint16 cmd = qFromBigEndian<quint16>(p + 4);
        if (cmd != m_quietCmd || !intact)
            LOG_INFO(m_logger, QStringLiteral("R:") + spacedHex(p, need));
        frames.append(m_buf.mid(at, need));
        at += need;
    }
    m_buf.remove(0, at);
}
