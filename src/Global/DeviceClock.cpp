/*
 * Keeps one atomic millisecond offset to the machine's clock: setTestNow() sets it, now() adds it,
 * zero means real time.
 */
#include "Global/DeviceClock.h"

#include <atomic>

namespace {
std::atomic<qint64> offsetMs{0};
}

QDateTime DeviceClock::now()
{
    const qint64 offset = offsetMs.load();
    const QDateTime real = QDateTime::currentDateTime();
    return offset == 0 ? real : real.addMSecs(offset);
}

void DeviceClock::setTestNow(const QDateTime &when)
{
    offsetMs = when.isValid() ? QDateTime::currentDateTime().msecsTo(when) : 0;
}
