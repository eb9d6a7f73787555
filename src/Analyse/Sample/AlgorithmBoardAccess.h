#pragma once

#include "ElecBox/SampleRawData.h"

#include <functional>

// How the measurement host reaches the controller board: taking the oldest raw record from the
// sample queue, and stopping one channel of the running test (board numbering, 1 to 4).
struct AlgorithmBoardAccess
{
    std::function<bool(SampleRawData &)> takeRecord;
    std::function<bool(int)> stopChannel;

    // The controller board's frame object of the link (ElecThreadCtrl).
    static AlgorithmBoardAccess controllerBoard();
};
