#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// The rule that ends a live measurement run whose record stream broke. The board sends one
// record every 20 ms from the start of the run; when it starts over during the run (switched
// off, asking for a login or accepting one) or no record comes for kSilenceMs, the records
// that would give the clotting times are lost and the run must end as a failed test, never
// with times computed from what is left. Patient and QC runs use it alike; one thread only.
class RecordStreamWatch
{
public:
    static constexpr int kSilenceMs = 3000;
    // The fault code of a broken record stream.
    static QString faultCode();

    // `boardRestarts` gives the board's restart count (ElecFrame::boardRestarts); without it
    // only the silence is watched.
    explicit RecordStreamWatch(std::function<quint32()> boardRestarts = {}, int silenceMs = kSilenceMs);

    // The run begins to expect records.
    void start();
    void stop() { m_running = false; }
    void recordArrived();
    // faultCode() once the stream broke during the run, empty while it is whole (and when no
    // run is watched). `why` tells which rule found it.
    QString check(QString *why = nullptr) const;

private:
    std::function<quint32()> m_boardRestarts;
    int m_silenceMs;
    bool m_running = false;
    quint32 m_restartsAtStart = 0;
    QElapsedTimer m_sinceRecord;
};
