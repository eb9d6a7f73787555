#pragma once

// The long waits of the patient-test pages (heating time-out, add-sample and testing ticks) in
// milliseconds, multiplied by one factor: 1 on the device. Tests shorten them with setTimeScale;
// the counts of ticks stay as they are. GUI thread only.
class DetectTiming
{
public:
    static void setTimeScale(double scale);
    static double timeScale();
    // `realMs` times the factor, at least 1 ms.
    static int ms(int realMs);
};
