#pragma once

#include "ElecBox/SampleRawData.h"

#include <QList>

// The program's fault functions: static, no state of their own.
class ErrorCodeInterface
{
public:
    // Raw-data fault tests on the five newest records of a list (oldest first). A fault needs the
    // same pump, LED or channel out of range in all five; fewer than five records are no fault.
    // Pure functions, callable from any thread; the caller turns a fault into its own code.

    // A pump voltage above 12.0 V.
    static bool isPumpVotFault(QList<SampleRawData> records);
    // An LED reading below low or above high (the bounds themselves are in range).
    static bool isLedFault(QList<SampleRawData> records, int low, int high);
    // A channel pressure beyond 2900 Pa either way.
    static bool isPressureFault(QList<SampleRawData> records);
};
