#pragma once

#include "ElecBox/SampleRawData.h"

#include <QtGlobal>

#include <functional>

// The controller board's thresholds that the real-time fault checks of a run read, from its
// threshold block: LED slopes that mean the sample arrives at / leaves an LED, and the pressure
// margin (Pa) of the sample-in check.
struct AlgorithmCheckThresholds
{
    qint16 c_come_pd_slope = 0;
    qint16 c_leave_pd_slope = 0;
    qint16 c_air_ps_th = 0;
};

// How the measurement host reaches the controller board: taking the oldest raw record from the
// sample queue, and stopping one channel of the running test (board numbering, 1 to 4).
struct AlgorithmBoardAccess
{
    std::function<bool(SampleRawData &)> takeRecord;
    std::function<bool(int)> stopChannel;
    // The board's current check thresholds, read at each use; all 0 when not set.
    std::function<AlgorithmCheckThresholds()> checkThresholds;
    // How often the board has started over (RecordStreamWatch); unset: never.
    std::function<quint32()> boardRestarts;

    // The controller board's frame object of the link (ElecThreadCtrl).
    static AlgorithmBoardAccess controllerBoard();
};
