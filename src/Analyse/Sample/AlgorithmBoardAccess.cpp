/*
 * Binds the board callbacks to the link's frame object, so that their users need not know the
 * link.
 */
#include "Analyse/Sample/AlgorithmBoardAccess.h"

#include "ElecBox/ElecThreadCtrl.h"

AlgorithmBoardAccess AlgorithmBoardAccess::controllerBoard()
{
    AlgorithmBoardAccess access;
    // The callbacks hold this plain pointer, so the frame must outlive every copy of the returned
    // struct.
    ElecFrame *frame = ElecThreadCtrl::getInstance()->elecFrame();
    access.takeRecord = [frame](SampleRawData &record) { return frame->getDataFromQueue(record); };
    access.stopChannel = [frame](int channel) { return frame->elecTestStopCmd(channel); };
    access.checkThresholds = [frame] {
        const ElecThParam th = frame->elecThParam();
        AlgorithmCheckThresholds thresholds;
        thresholds.c_come_pd_slope = th.c_come_pd_slope;
        thresholds.c_leave_pd_slope = th.c_leave_pd_slope;
        thresholds.c_air_ps_th = th.c_air_ps_th;
        return thresholds;
    };
    access.boardRestarts = [frame] { return frame->boardRestarts(); };
    return access;
}
