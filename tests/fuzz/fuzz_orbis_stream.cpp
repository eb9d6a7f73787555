// The hub link's receive side: the bytes of the TCP connection as the receive poll reads them,
// and the UDP announcement datagrams.
//
// Input: byte 0 picks the mode (bit 0: the rest is one announcement datagram; bit 1: the rest is
// a series of frame payloads, each a size byte n and n bytes, made into whole frames here so
// that the fuzzer reaches the command handlers), byte 1 seeds the sizes of the reads (1..64
// bytes; with bit 6 the whole stream is one read); the rest is the stream.

#include "FuzzSupport.h"

#include "Orbis/Thread/OrbisObj.h"

namespace {

QByteArray framesOf(const QByteArray &series)
{
    QByteArray stream;
    int at = 0;
    while (at < series.size()) {
        const int n = quint8(series.at(at++));
        QByteArray payload = series.mid(at, n);
        at += n;
        stream += OrbisObj::packetCmd(payload.data(), payload.size(), 1, 1);
    }
    return stream;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    if (input.size() < 2)
        return 0;
    const quint8 mode = quint8(input.at(0));
    const quint8 seed = quint8(input.at(1));
    QByteArray rest = input.mid(2);

    if (mode & 0x01) {
        QString ip;
        int port = -1;
        if (OrbisObj::readAnnouncement(rest, ip, port)) {
            fuzz::check(ip.count(QLatin1Char('.')) == 3, "dotted address");
            fuzz::check(port >= 0 && port <= 65535, "port range");
        }
        return 0;
    }
    if (mode & 0x02)
        rest = framesOf(rest);
    {
        OrbisObj obj;
        const int chunk = (seed & 0x40) ? qMax(1, rest.size()) : 1 + (seed & 0x3F);
        for (int at = 0; at < rest.size(); at += chunk)
            obj.receiveBytes(rest.mid(at, chunk));
    }
    fuzz::settle();
    return 0;
}
