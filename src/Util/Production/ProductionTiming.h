#pragma once

// The waits of the long production procedures (pump runs, aging, the NTC and LED runs) in
// milliseconds, multiplied by one factor: 1 on the device. Tests shorten them with setTimeScale;
// counts of loop passes and steps stay as they are, so a run's length in program time is
// unchanged.
class ProductionTiming
{
public:
    static void setTimeScale(double scale);
    static double timeScale();
    // Config::msSleep for `realMs` times the factor (0 ms still runs the event loop once).
    static void sleep(int realMs);
};
