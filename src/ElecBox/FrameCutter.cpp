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

void FrameCutter::drop(int count, const char *why)
{
    if (m_style == LogStyle::Controller)
        LOG_INFO(m_logger, QString::fromLatin1(why) + QString::fromLatin1(m_buf.left(count).toHex()));
    m_buf.remove(0, count);
    ++m_resyncs;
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
    const QByteArray head(m_head, 2);
    for (;;) {
        if (m_buf.isEmpty())
            return;
        // A frame starts at a head; everything before one is garbage. A lone last 7B may
        // be the start of the next head and waits.
        if (m_buf.size() < 2 || m_buf.at(0) != m_head[0] || m_buf.at(1) != m_head[1]) {
            const int at = m_buf.indexOf(head);
            if (at < 0) {
                const int keep = m_buf.endsWith(m_head[0]) ? 1 : 0;
                if (m_buf.size() > keep)
                    drop(m_buf.size() - keep, "Not Contains Head:");
                return;
            }
            drop(at, "Not Contains Head:");
        }
        if (m_buf.size() < 4)
            return;
        const int length = qFromBigEndian<quint16>(m_buf.constData() + 2);
        if (length < kMinLength || length > kMaxLength) {
            if (m_style == LogStyle::Lamp)
                LOG_INFO(m_logger, QStringLiteral("LEN=:%1 FRAME LEN ERROR:").arg(length));
            else
                LOG_INFO(m_logger, QStringLiteral("Frame len error:%1 rec dataArray:%2")
                                       .arg(length)
                                       .arg(QString::fromLatin1(m_buf.left(length + 4).toHex())));
            // Not a frame head after all: look for the next one.
            m_buf.remove(0, 1);
            ++m_resyncs;
            continue;
        }
        const int need = length + 4;
        if (m_buf.size() < need)
            return;
        const char *p = m_buf.constData();
        const bool intact = SerialPortObj::crc32Bytes(p, length) == qFromBigEndian<quint32>(p + length);
        if (!intact) {
            // Bytes lost inside this cut make it run into the next frame: resynchronise on a
            // head that begins inside it. A head split by the cut's end needs one more byte.
            const int next = m_buf.indexOf(head, 1);
            if (next > 0 && next < need) {
                drop(next, "Frame crc error, resync:");
                continue;
            }
            if (m_buf.size() == need && m_buf.at(need - 1) == m_head[0])
                return;
        }
        const quint16 cmd = qFromBigEndian<quint16>(p + 4);
        if (cmd != m_quietCmd || !intact)
            LOG_INFO(m_logger, QStringLiteral("R:") + spacedHex(p, need));
        frames.append(m_buf.left(need));
        m_buf.remove(0, need);
    }
}
