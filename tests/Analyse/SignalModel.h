#pragma once

// Synthetic channel pressure signals for the clot-detection tests and the benchmark.

#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QPair>

#include <cmath>
#include <functional>

namespace signalmodel {

// A signal drawn through corner points (point index, Pa) with straight lines between them. Before
// the first corner it is 0; after the last one it follows `tail` (argument: points after it).
struct Wave
{
    QList<QPair<int, double>> corners;
    std::function<double(int)> tail = [](int) { return 0.0; };

    double at(int i) const
    {
        if (corners.isEmpty() || i < corners.first().first)
            return 0.0;
        if (i > corners.last().first)
            return tail(i - corners.last().first);
        int lo = 0;
        int hi = corners.size() - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (corners.at(mid).first <= i ? lo : hi) = mid;
        }
        const auto &a = corners.at(lo);
        const auto &b = corners.at(hi);
        return a.second + (b.second - a.second) * (i - a.first) / double(b.first - a.first);
    }
    int lastCorner() const { return corners.isEmpty() ? 0 : corners.last().first; }
};

// Symmetric triangle oscillation from `start` (value 0, heading for `firstSign`), `halves` half
// periods of `half` points each, the corner heights given by height(corner index).
inline Wave triangle(int start, int half, int halves, std::function<double(int)> height, int firstSign = 1)
{
    Wave w;
    w.corners.append({start, 0.0});
    int sign = firstSign;
    int x = start + half / 2;
    for (int k = 0; k < halves; ++k) {
        w.corners.append({x, sign * height(x)});
        sign = -sign;
        x += half;
    }
    return w;
}

// The board simulator's test-run channel (its documented construction): from point 300 a lead-in
// valley at 340 and zero at 380, then 4k-1 quarter periods whose lengths add up so that the last
// valley lies at V = 379 + 50 t - 100, then 40 points back to 0, and then either 0 for good (calm)
// or, 80 points after V, a step to 1800 Pa in four points (block).
struct SimChannel
{
    enum Mode
    {
        Block,
        Calm
    };
    static constexpr int kStart = 300;
    static constexpr int kLead = 40;

    // Quarter lengths for a clotting time in seconds: 4k-1 quarters summing to 50 t - 101.
    static QList<int> quarters(double seconds)
    {
        const int total = int(std::lround(seconds * 50)) - 100 - 1;
        int k = int(std::lround((total / 40.0 + 1) / 4.0));
        if (k < 2)
            k = 2;
        const int n = 4 * k - 1;
        const int base = total / n;
        const int rem = total % n;
        QList<int> q;
        for (int j = 0; j < n; ++j)
            q.append(base + (j < rem ? 1 : 0));
        return q;
    }

    static Wave make(Mode mode, double seconds, double amplitude)
    {
        Wave w;
        w.corners = {{kStart, 0.0}, {kStart + kLead, -amplitude}, {kStart + 2 * kLead, 0.0}};
        const double levels[4] = {amplitude, 0.0, -amplitude, 0.0};
        int x = kStart + 2 * kLead;
        const QList<int> q = quarters(seconds);
        for (int n = 0; n < q.size(); ++n) {
            x += q.at(n);
            w.corners.append({x, levels[n % 4]});
        }
        w.tail = [mode, amplitude](int d) {
            if (d <= 40)
                return -amplitude + amplitude * d / 40.0;
            if (mode == Block && d >= 80)
                return std::min(1800.0, 1800.0 * (d - 80 + 1) / 4.0);
            return 0.0;
        };
        return w;
    }
    static int zeroUp() { return kStart + 2 * kLead - 1; }
};

// Board records of a run: `count` records with sample indexes from 10000, channels 1 to 4 from the
// waves (missing waves are 0 Pa), channel 5 at 0 Pa.
inline QList<SampleRawData> records(const QList<Wave> &waves, int count, int firstIndex = 10000)
{
    QList<SampleRawData> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        SampleRawData r;
        r.status = 5;
        for (int ch = 0; ch < 5; ++ch)
            r.pressureList.append({firstIndex + i, ch < waves.size() ? waves.at(ch).at(i) : 0.0});
        out.append(r);
    }
    return out;
}

} // namespace signalmodel
