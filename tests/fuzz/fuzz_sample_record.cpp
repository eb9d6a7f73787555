// The decoder of the controller board's raw sample record (69 bytes, more are ignored).

#include "FuzzSupport.h"

#include "ElecBox/ElecFrame.h"

#include <cmath>

// Hands the input as one record to a new ElecFrame, takes the result back from its queue and
// checks list sizes and values; the new object keeps earlier inputs out of the counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ElecFrame frame;
    frame.parseSampleData(fuzz::bytes(data, size));
    SampleRawData record;
    const bool decoded = frame.getDataFromQueue(record);
    // Holds both ways: a shorter input must queue nothing.
    fuzz::check(decoded == (size >= size_t(ElecFrame::kSampleRecordSize)), "a record for every whole record");
    if (!decoded)
        return 0;
    fuzz::check(record.pressureList.size() == 5 && record.pwmList.size() == 5 && record.ledList.size() == 11 &&
                    record.statusList.size() == 5 && record.pumpVolList.size() == 5,
                "record lists");
    for (const auto &pressure : qAsConst(record.pressureList))
        fuzz::check(std::isfinite(pressure.second), "pressure finite");
    for (double volts : qAsConst(record.pumpVolList))
        fuzz::check(std::isfinite(volts) && volts >= 0, "pump voltage");
    // Taking the record off the queue must leave its entry in this list.
    fuzz::check(frame.testDataList().size() == 1, "whole-test list");
    return 0;
}
