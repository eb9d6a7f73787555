#pragma once

#include <QDateTime>

// The wall clock of the night tasks and of the log folders: the machine's local time. Tests
// move it with setTestNow; the program never does. Any thread.
class DeviceClock
{
public:
    static QDateTime now();
    // From now on now() runs on from `when` (an invalid date-time: the machine's clock again).
    static void setTestNow(const QDateTime &when);
};
