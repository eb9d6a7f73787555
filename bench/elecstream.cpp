// Speed of the controller board's receive path (cutter and parser) against the line rate.
#include "ElecBox/ElecFrame.h"
#include "ElecBox/FrameCutter.h"
#include "ElecBox/SerialPortObj.h"
#include "TestSandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A byte takes ten bits on the line, a start bit, eight data bits and a stop bit, so 115200 baud
// carries 11520 bytes a second.
const double kLineBytesPerSecond = 115200.0 / 10.0;
const int kSeconds = 350;

// The status byte goes in front of the data as part of the payload, and the CRC is added last, to
// the packed frame.
QByteArray frame(quint16 cmd, quint8 status, const QByteArray &data)
{
    QByteArray f = ElecFrame::pack(ElecFrame::ElecCommand(cmd), QByteArray(1, char(status)) + data);
    SerialPortObj::addCrc32(f);
    return f;
}

// Bytes 1 and 2 hold the index, high byte first: 10000 is 0x2710, stored as 0x27 0x10. The largest
// index generate() uses is 27499, which still fits in 16 bits. The random rest can take any byte
// value, including the 0x02 given to the cutter.
QByteArray record(int index, QRandomGenerator &rng)
{
    QByteArray r(69, '\0');
    r[0] = char(5);
    r[1] = char(index >> 8);
    r[2] = char(index & 0xFF);
    for (int i = 3; i < 69; ++i)
        r[i] = char(rng.bounded(256));
    return r;
}

QByteArray generate()
{
    // A fixed seed, so every run measures the same stream.
    QRandomGenerator rng(410);
    QByteArray stream;
    for (int s = 0; s < kSeconds; ++s) {
        for (int k = 0; k < 50; ++k)
            stream += frame(0xCD16, 0xFF, record(10000 + s * 50 + k, rng));
        stream += frame(0xCD0E, 0xFF, QByteArray::fromHex(s % 30 == 29 ? "020EA6" : "010E74"));
        if (s % 60 == 0)
            stream += frame(0xCD0A, 0xFF, QByteArray(1, char(1)));
        if (s % 20 == 0)
            stream += frame(0xCD14, 0x00, QByteArray());
        // The length is given because the leading byte belongs to the data: 0x0b is 11, the length
        // of the text after it, 12 bytes in all.
        if (s % 45 == 0)
            stream += frame(0xCD40, 0xFF, QByteArray("\x0bstage ended", 12));
    }
    return stream;
}

} // namespace

int main(int argc, char **argv)
{
    TestSandbox sandbox;
    if (!sandbox.isReady()) {
        std::fprintf(stderr, "no device sandbox could be made\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString saveTo;
    const int save = args.indexOf("--save");
    if (save >= 0 && save + 1 < args.size()) {
        saveTo = args.at(save + 1);
        // The value goes before its option, since removing the option first would shift it. What
        // is left in front is then the input file, if one was named.
        args.removeAt(save + 1);
        args.removeAt(save);
    }
    QByteArray stream;
    if (!args.isEmpty()) {
        QFile file(args.first());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args.first()));
            return 2;
        }
        stream = file.readAll();
    } else {
        stream = generate();
    }
    if (!saveTo.isEmpty()) {
        QFile out(saveTo);
        if (out.open(QIODevice::WriteOnly))
            out.write(stream);
    }

    // Reads of the size one 10 ms tick gathers at the line rate, give or take.
    QList<int> reads;
    QRandomGenerator rng(7);
    for (int at = 0; at < stream.size();) {
        // 80 to 149 bytes, around the 115 that 10 ms bring at 11520 bytes a second. The cuts
        // ignore frame borders, so the cutter has to join frames across reads.
        const int n = qMin(stream.size() - at, 80 + int(rng.bounded(70)));
        reads << n;
        at += n;
    }

    ElecFrame elecFrame;
    elecFrame.setInFlight(0xCD14, QByteArray());
    FrameCutter cutter(0x02, "elec", 0xCD16);
    Ack ack;
    QList<QByteArray> frames;
    int parsed = 0;
    QElapsedTimer timer;
    timer.start();
    int at = 0;
    for (int n : reads) {
        // fromRawData wraps the bytes without copying them, which keeps a copy out of the timing;
        // the stream must stay alive and unchanged throughout the loop.
        cutter.feed(QByteArray::fromRawData(stream.constData() + at, n), frames);
        at += n;
        while (!frames.isEmpty()) {
            elecFrame.parseFrame(frames.takeFirst(), ack);
            ++parsed;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double lineSeconds = stream.size() / kLineBytesPerSecond;
    // Line time over processing time: 300 s of line data handled in 1.5 s gives 200. Below 100 the
    // exit code is 1, as it is for an empty input file, while 2 means the bench could not start.
    const double ratio = lineSeconds / seconds;
    std::printf("stream: %d bytes (%.1f s at 115200 baud), %d frames parsed, %d records queued\n", stream.size(),
                lineSeconds, parsed, elecFrame.dataQueueSize());
    std::printf("receive path: %.3f s, %.0f bytes/s\n", seconds, stream.size() / seconds);
    std::printf("speed / line rate: %.0f (at least 100 required)\n", ratio);
    return ratio >= 100.0 ? 0 : 1;
}
