#pragma once

#include "Util/Production/LedBase.h"

// The LED current calibration: each LED's current is stepped until its reading stays within
// target +- 50; then the ten currents and readings are saved on the board.
class LedCali : public LedBase
{
public:
    static LedCali *getInstance();

    // Passes over one LED before the calibration gives up, and steps per pass.
    static constexpr int kPasses = 3;
    static constexpr int kStepsPerPass = 120;

    QString startLedCali(int target, QList<QPair<int, int>> &pairs);
    QString ledCali(int target, QList<QPair<int, int>> &pairs);
    QString loopLedCali(int target, QList<QPair<int, int>> &pairs);

    static QString pulledText() { return QStringLiteral("LED校准失败,中途拔卡"); }

private:
    LedCali() = default;
};
