#pragma once

#include "ElecBox/ElecParam.h"
#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class ElecFrame;

// What the LED calibration and the LED check share against the controller board: the heater
// wait, the parameter block, fresh records, stepping one LED's drive current towards a target
// reading and the checks of the heater temperature, of one LED and of all ten LEDs.
// LED i is entry i of a record's LED list and byte i of `ledCtrlCurrennt`; its current is MCU
// parameter i + 1. Every operation blocks; all waits go through ProductionTiming.
class LedBase
{
public:
    static constexpr int kLeds = 10;

    virtual ~LedBase() = default;

    // Heat start and up to 1800 polls: empty when ready, `pulledText` when the card goes,
    // "加热超时" at the end.
    QString waitHeat(const QString &pulledText);
    // The parameter request, 1000 ms, and the link's copy of the block (waiting up to 1000 ms
    // more for a fresh answer when none has arrived yet).
    ElecParam getElecParam();
    // One fresh record; false, with `err` set, when the board does not answer.
    bool getDevRawData(SampleRawData &record, QString &err);
    // Writes LED `led`'s current (MCU parameter led + 1), then 100 ms.
    void setLedCur(bool save, int led, int current);
    // The next current from reading `value`: a coarse step halfway to 60 (below target - 50) or
    // to 10 (otherwise) when the reading is more than 20 % off, else one step; written unsaved.
    void setNewLedCur(int led, int value, int target, int &current);
    // The next current without writing it.
    static int nextLedCur(int value, int target, int current);
    // `count` readings of LED `led` 500 ms apart within target +- 50; false with the first
    // reading outside in `value` (or `err` set when the board stops answering).
    bool checkLedValue(int led, int target, int count, int &value, QString &err);
    // `count` heater readings 100 ms apart: true when the highest is above 35.0 and the spread
    // below 1.0 degC.
    bool checkTemp(int count, QString &err);
    static bool tempVerdict(const QList<float> &temps);
    // Ten records; per LED the eight middle readings must lie within target +- 200. `result`
    // gets (current, mean) for every LED before the first failing one.
    QString checkAllLed(int target, QList<QPair<int, int>> &result);
    // The LED part of checkAllLed over given records; `currentOf(i)` gives LED i's current and
    // is asked only for the LEDs that add a pair.
    static QString judgeAllLed(int target, const QList<SampleRawData> &records,
                               const std::function<int(int)> &currentOf, QList<QPair<int, int>> &result);

    static int ledReading(const SampleRawData &record, int led);

    // The frame of both procedures after the heater wait: ten heater readings, then `loop` when
    // they are high and stable (else "温度不稳定"), then the report `reportPrefix`Pass|Fail_...
    QString runWhenTempSteady(const QString &reportPrefix, const std::function<QString()> &loop);

protected:
    LedBase() = default;
    static ElecFrame *board();
};
