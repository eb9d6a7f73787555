#include "Analyse/Sample/AlgorithmBoardAccess.h"

#include "log/log.h"

AlgorithmBoardAccess AlgorithmBoardAccess::controllerBoard()
{
    AlgorithmBoardAccess access;
    // Until the controller-board link is part of the program there is no queue and no board.
    access.takeRecord = [](SampleRawData &) { return false; };
    access.stopChannel = [](int channel) {
        LOG_INFO("algo", QString("no controller-board link: channel %1 not stopped").arg(channel));
        return false;
    };
    return access;
}
