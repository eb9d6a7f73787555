// The status-lamp link's receive side: the frame cutter (head 7B 03, the lamp's log lines) cuts
// the board's byte stream into frames and the lamp's protocol object handles each of them.
//
// Input: byte 0 picks the modes (bit 7 frame mode, bit 6 one read), byte 1 seeds the sizes of
// the reads (1..64 bytes); the rest is the stream. Frame mode: the rest is a series of frame
// bodies, each a size byte n and n bytes (command, status, data), made into whole frames with
// their head, length and CRC here.

#include "FuzzSupport.h"

#include "ElecBox/FrameCutter.h"
#include "ElecBox/SerialPortObj.h"
#include "LedBox/LedFrame.h"

#include <QList>

namespace {

quint16 be16(const QByteArray &b, int at)
{
    return quint16((quint8(b.at(at)) << 8) | quint8(b.at(at + 1)));
}

void checkOutgoing(const QByteArray &frame)
{
    fuzz::check(frame.size() >= 7 && frame.size() <= SerialPortObj::kMaxSendFrame, "outgoing frame size");
    fuzz::check(quint8(frame.at(0)) == 0x7B && frame.at(1) == 0x03, "outgoing frame head");
    fuzz::check(be16(frame, 2) == frame.size(), "outgoing frame length field");
}

QByteArray framesOf(const QByteArray &bodies)
{
    QByteArray stream;
    int at = 0;
    while (at < bodies.size()) {
        const int n = quint8(bodies.at(at++));
        const QByteArray body = bodies.mid(at, n);
        at += n;
        if (body.size() < 3)
            break;
        QByteArray frame = LedFrame::pack(LedFrame::LedElecCommand(be16(body, 0)), body.mid(2));
        SerialPortObj::addCrc32(frame);
        stream += frame;
    }
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::requireSandbox();
    if (size < 2)
        return 0;
    const bool frameMode = (data[0] & 0x80) != 0;
    const bool oneRead = (data[0] & 0x40) != 0;
    quint32 seed = data[1];
    QByteArray stream = fuzz::bytes(data + 2, size - 2);
    if (frameMode)
        stream = framesOf(stream);
    {
        LedFrame lamp;
        QObject::connect(&lamp, &LedFrame::sendDataSig, [](QByteArray out, bool, quint32) { checkOutgoing(out); });
        FrameCutter cutter(char(0x03), "led");
        cutter.setLogStyle(FrameCutter::LogStyle::Lamp);
        Ack ack;
        int at = 0;
        while (at < stream.size()) {
            seed = seed * 1103515245u + 12345u;
            const int read = oneRead ? stream.size() : qMin(int((seed >> 16) % 64) + 1, stream.size() - at);
            QList<QByteArray> frames;
            cutter.feed(stream.mid(at, read), frames);
            at += read;
            fuzz::check(cutter.pending() <= FrameCutter::kMaxLength + 4, "cutter keeps more than one frame");
            for (const QByteArray &cut : qAsConst(frames)) {
                fuzz::check(cut.size() >= FrameCutter::kMinLength + 4, "cut frame too short");
                fuzz::check(quint8(cut.at(0)) == 0x7B && cut.at(1) == 0x03, "cut frame head");
                fuzz::check(be16(cut, 2) + 4 == cut.size(), "cut frame length");
                ack.state = 1;
                lamp.parseFrame(cut, ack);
            }
        }
        lamp.getLEDVersion();
    }
    fuzz::settle();
    return 0;
}
