#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Time base of the measurement: a channel delivers 50 points a second, and a point's index is the
// board's sample index minus 10000. The analysis treats a point's index as its position in the
// channel's point list (SampleAlgorithm::addChannelMapData keeps it so).
constexpr int kPointsPerSecond = 50;
constexpr int kFirstSampleIndex = 10000;

// One point of one channel: (point index, pressure in Pa).
using ChannelRawData = QPair<int, float>;

// Variant of a clotting-time computation.
enum ALGO_TYPE
{
    ALGO_WAVE = 0, // the channel still oscillates
    ALGO_STOP = 1, // the oscillation has ended, or the run is over
};

// State of one channel across a run, copied by value between the analysis steps.
struct ChannelParam
{
    double thValue = 0.0;                    // jump-flag threshold while oscillating (ratio above the baseline)
    double thValueStop = 0.0;                // jump-flag threshold once stopped
    double thJumpCh = 0.0;                   // jump-point threshold
    double thResult = 0.0;                   // result level: baseline x (1 + thResult)
    QPair<int, float> startPoint{0, 0.0f};   // the next pass is counted from here
    QList<QPair<int, float>> filterDataList; // all points of the channel so far
    QList<QPair<int, float>> peakList;
    QList<QPair<int, float>> zeroUpList;   // last negative point before each peak
    QList<QPair<int, float>> zeroDownList; // first negative point after each peak
    QList<QPair<int, float>> valleyList;
    QList<QPair<int, float>> ampliList;   // (zero-crossing index, smoothed peak-to-valley size in Pa)
    bool bIsEnd = false;                  // the channel has its result or its error
    int chErrCode = 0;                    // 0, or the channel error code 1 to 3
    double timeResult = 0.0;              // clotting time in seconds, -1.0 for an error
    QString extraText;                    // kept empty
    bool bIsChannelStop = false;          // the oscillation has ended
    QPair<int, float> stopPoint{0, 0.0f}; // where the end was found
    bool extraFlag = false;               // kept false
    int stopPreCount = 0;                 // calm points since the last stillness check
    double chkPreMin = 0.0;               // lowest calm value since the last check
    double chkPreMax = 0.0;               // highest calm value since the last check
    // Pump-period calibration of the production procedures only.
    QList<double> pumpRatioList;
    QList<double> pumpPeriodList;
    int pumpV = 0;
    int pumpT = 0;
    int pumpCaliCh = 0;
    float pumpCaliPeriod = 0.0f;
};
