#pragma once

#include "Util/Production/LedBase.h"

// The LED check: all ten LEDs read with the currents the board holds, each within target +- 200.
class LedCheck : public LedBase
{
public:
    static LedCheck *getInstance();

    QString startLedChk(int target, QList<QPair<int, int>> &pairs);
    QString ledChk(int target, QList<QPair<int, int>> &pairs);
    QString loopLedChk(int target, QList<QPair<int, int>> &pairs);

private:
    LedCheck() = default;
};
