/*
 * Detects a broken record stream by comparing the board's restart count with the one noted at
 * start() and by timing the gap since the last record.
 */
#include "Analyse/Sample/RecordStreamWatch.h"

#include <utility>

QString RecordStreamWatch::faultCode()
{
    return QStringLiteral("E001.5");
}

RecordStreamWatch::RecordStreamWatch(std::function<quint32()> boardRestarts, int silenceMs)
    : m_boardRestarts(std::move(boardRestarts)), m_silenceMs(silenceMs)
{
}

void RecordStreamWatch::start()
{
    m_running = true;
    m_restartsAtStart = m_boardRestarts ? m_boardRestarts() : 0;
    m_sinceRecord.start();
}

void RecordStreamWatch::recordArrived()
{
    m_sinceRecord.start();
}

QString RecordStreamWatch::check(QString *why) const
{
    if (!m_running)
        return QString();
    // Any difference counts, so a restart stays reported until start() takes a new reference
    // count.
    if (m_boardRestarts && m_boardRestarts() != m_restartsAtStart) {
        if (why)
            *why = QStringLiteral("the board started over during the run");
        return faultCode();
    }
    // With the default limit, a gap of exactly 3000 ms is already a fault.
    if (m_sinceRecord.elapsed() >= m_silenceMs) {
        if (why)
            *why = QStringLiteral("no record for %1 ms").arg(m_sinceRecord.elapsed());
        return faultCode();
    }
    return QString();
}
