#include "Util/result/ErrorCodeInterface.h"

#include <cmath>

namespace {

constexpr int kWindow = 5;

// True when some position of a record group is out of range in each of the five newest records.
// The positions are those of the oldest of the five; a record without that position is in range.
template <typename Group, typename OutOfRange>
bool windowFault(const QList<SampleRawData> &records, Group group, OutOfRange outOfRange)
{
    const int n = records.size();
    if (n < kWindow)
        return false;
    const int first = n - kWindow;
    const int positions = group(records.at(first)).size();
    for (int i = 0; i < positions; ++i) {
        bool all = true;
        for (int r = first; r < n && all; ++r) {
            const auto &values = group(records.at(r));
            all = i < values.size() && outOfRange(values.at(i));
        }
        if (all)
            return true;
    }
    return false;
}

} // namespace

bool ErrorCodeInterface::isPumpVotFault(QList<SampleRawData> records)
{
    return windowFault(
        records, [](const SampleRawData &r) -> const QList<double> & { return r.pumpVolList; },
        [](double v) { return float(v) > 12.0f; });
}

bool ErrorCodeInterface::isLedFault(QList<SampleRawData> records, int low, int high)
{
    return windowFault(
        records, [](const SampleRawData &r) -> const QList<int> & { return r.ledList; },
        [low, high](int v) { return v < low || v > high; });
}

bool ErrorCodeInterface::isPressureFault(QList<SampleRawData> records)
{
    return windowFault(
        records, [](const SampleRawData &r) -> const QList<QPair<int, double>> & { return r.pressureList; },
        [](const QPair<int, double> &p) { return std::fabs(float(p.second)) > 2900.0f; });
}
