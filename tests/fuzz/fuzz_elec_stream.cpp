// The controller-board link's receive side as the board's bytes reach it: the frame cutter cuts
// the byte stream into frames and the protocol object judges and handles each of them.
//
// Input: byte 0 picks the command in flight (low 5 bits, so that answers take their handlers'
// roads) and the modes (bits 6, 7), byte 1 seeds the sizes of the reads (1..64 bytes, as a
// serial line hands bytes over; with bit 6 the whole stream is one read, as when the link
// thread was held up); the rest is the stream.
// Raw mode: the rest is the stream as it is. Frame mode: the rest is a series of frame bodies,
// each a size byte n and n bytes (command, status, data), made into whole frames with their
// head, length and CRC here, so that the fuzzer reaches what follows an intact frame.

#include "FuzzSupport.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/FrameCutter.h"
#include "ElecBox/SerialPortObj.h"

#include <QList>

namespace {

const quint16 kInFlight[] = {
    0,
    ElecFrame::CmdLogin,
    ElecFrame::CmdVersion,
    ElecFrame::CmdHWSelfCheck,
    ElecFrame::CmdCardReport,
    ElecFrame::CmdCardState,
    ElecFrame::CmdCheckCard,
    ElecFrame::CmdHeatStart,
    ElecFrame::CmdHeatReport,
    ElecFrame::CmdTestStart,
    ElecFrame::CmdTestStop,
    ElecFrame::CmdSampleData,
    ElecFrame::CmdSampleStop,
    ElecFrame::CmdGetParam,
    ElecFrame::CmdSetParam,
    ElecFrame::CmdUpdateStart,
    ElecFrame::CmdUpdateReady,
    ElecFrame::CmdUpdateTran,
    ElecFrame::CmdUpdateReport,
    ElecFrame::CmdMcuText,
    ElecFrame::CmdGetThParam,
    ElecFrame::CmdGetSample,
};
const int kInFlightCount = int(sizeof kInFlight / sizeof kInFlight[0]);

quint16 be16(const QByteArray &b, int at)
{
    return quint16((quint8(b.at(at)) << 8) | quint8(b.at(at + 1)));
}

// A frame the program hands to the link: head 7B 02, its length field equal to its size, and
// room for the CRC.
void checkOutgoing(const QByteArray &frame)
{
    fuzz::check(frame.size() >= 7 && frame.size() <= SerialPortObj::kMaxSendFrame, "outgoing frame size");
    fuzz::check(quint8(frame.at(0)) == 0x7B && frame.at(1) == 0x02, "outgoing frame head");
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
        QByteArray frame = ElecFrame::pack(ElecFrame::ElecCommand(be16(body, 0)), body.mid(2));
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
    const quint16 inFlight = kInFlight[(data[0] & 0x1F) % kInFlightCount];
    const bool frameMode = (data[0] & 0x80) != 0;
    const bool oneRead = (data[0] & 0x40) != 0;
    quint32 seed = data[1];
    QByteArray stream = fuzz::bytes(data + 2, size - 2);
    if (frameMode)
        stream = framesOf(stream);
    {
        ElecFrame frame;
        QObject::connect(&frame, &ElecFrame::sendDataSig, [](QByteArray out, bool, quint32) { checkOutgoing(out); });
        QByteArray sent = ElecFrame::pack(ElecFrame::ElecCommand(inFlight), QByteArray(1, char(ElecFrame::kRequest)));
        SerialPortObj::addCrc32(sent);
        frame.setInFlight(inFlight, sent);
        // A firmware image of three chunks, so that the upgrade reports have something to send.
        frame.setUpdateImage(QByteArray(2500, char(0x5A)), 3);

        FrameCutter cutter(char(0x02), "elec", ElecFrame::CmdSampleData);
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
                fuzz::check(quint8(cut.at(0)) == 0x7B && cut.at(1) == 0x02, "cut frame head");
                fuzz::check(be16(cut, 2) + 4 == cut.size(), "cut frame length");
                ack.state = 1;
                frame.parseFrame(cut, ack);
            }
        }
    }
    fuzz::settle();
    return 0;
}
