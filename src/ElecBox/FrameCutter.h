#pragma once

#include <QByteArray>
#include <QList>

// Cuts a board's received byte stream into frames: head 7B <kind>, a big-endian length
// (bytes from the head to the end of the data), command, status, data and a 4-byte CRC.
//
// A partial frame (a lone trailing 7B too) is kept across reads. A cut whose CRC fails is
// looked at again: when another head begins inside it, bytes were lost and the cutter
// resynchronises on that head (one lost byte costs one frame); otherwise the cut is a whole
// frame with damaged bytes and is handed on for the parser to judge (and refuse).
class FrameCutter
{
public:
    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 2048;

    // `headKind`: second head byte (0x02 controller, 0x03 status lamp). `logger`: where the
    // cutter logs. Frames of command `quietCmd` are not dumped to the log ("R:").
    FrameCutter(char headKind, const char *logger, quint16 quietCmd = 0);

    // The log lines of a link. Controller: garbage logged with "Not Contains Head:", a bad
    // length with "Frame len error:", the rest behind a cut frame with "RETRY_HADLE:" and
    // its bytes. Lamp: garbage dropped without a line, a bad length logged "LEN=:<n> FRAME
    // LEN ERROR:", the rest behind a cut frame with "RETRY_HADLE" alone.
    enum class LogStyle
    {
        Controller,
        Lamp,
    };
    void setLogStyle(LogStyle style) { m_style = style; }

    // Appends `bytes` and appends every frame completed by them to `frames`, in order.
    void feed(const QByteArray &bytes, QList<QByteArray> &frames);
    void clear() { m_buf.clear(); }
    int pending() const { return m_buf.size(); }
    const QByteArray &pendingBytes() const { return m_buf; }
    // Cuts dropped so far (garbage, resynchronisations); for tests and the benchmark.
    int resyncs() const { return m_resyncs; }

private:
    void cutFrames(QList<QByteArray> &frames);
    // Drops the `count` bytes from `at` (logged after `why` in the controller style); returns
    // the offset after them.
    int drop(int at, int count, const char *why);

    QByteArray m_buf;
    char m_head[2];
    const char *m_logger;
    quint16 m_quietCmd;
    int m_resyncs = 0;
    LogStyle m_style = LogStyle::Controller;
};
