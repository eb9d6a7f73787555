// The temperature fixture's answers: byte 0 picks the awaited command (even: status, odd:
// temperature), the rest is what the port delivered after the request.

#include "FuzzSupport.h"

#include "ElecBox/SerialPortObj.h"
#include "Util/Production/NtcCali.h"

#include <cmath>

// Runs arbitrary port bytes through the fixture's decoding: checkRecData() may trim a copy,
// answerFrame() picks a frame from the untouched bytes, and decodeTemp() reads a value from that
// frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const quint16 command = (data[0] & 1) ? NtcCali::kCmdTemp : NtcCali::kCmdStatus;
    const QByteArray read = fuzz::bytes(data + 1, size - 1);
    QByteArray cut = read;
    const bool complete = NtcCali::checkRecData(cut);
    fuzz::check(read.endsWith(cut) && cut.size() <= read.size(), "cut keeps the tail from the head on");
    const QByteArray frame = NtcCali::answerFrame(read, command);
    if (frame.isEmpty())
        return 0;
    fuzz::check(complete, "an answer is a complete frame");
    const int length = (quint8(frame.at(2)) << 8) | quint8(frame.at(3));
    // The length field counts everything but the four CRC bytes: with length 9 the frame has 13
    // bytes, the CRC covers bytes 0 to 8 and stands high byte first at 9 to 12.
    fuzz::check(frame.size() == length + 4 && frame.startsWith(QByteArray("\x7B\x02", 2)), "answer bounds");
    fuzz::check((quint8(frame.at(4)) << 8 | quint8(frame.at(5))) == command, "the awaited command");
    const quint32 crc = SerialPortObj::crc32Bytes(frame.constData(), length);
    fuzz::check(quint8(frame.at(length)) == (crc >> 24) && quint8(frame.at(length + 3)) == (crc & 0xFF),
                "a correct CRC");
    // Starts outside the accepted range, so a success that leaves it unset fails the check.
    float temp = -1.0f;
    if (NtcCali::decodeTemp(frame, temp))
        fuzz::check(length >= 9 && std::isfinite(temp) && temp >= 0.0f && temp <= 6553.5f, "temperature range");
    return 0;
}
