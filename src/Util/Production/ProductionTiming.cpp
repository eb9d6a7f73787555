/*
 * Scales waits by one shared atomic factor, so threads can read it while another sets it; 500 ms
 * at 0.25 becomes 125 ms.
 */
#include "Util/Production/ProductionTiming.h"

#include "Config/Config.h"

#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
}

void ProductionTiming::setTimeScale(double scale)
{
    g_scale = scale < 0.0 ? 0.0 : scale;
}

double ProductionTiming::timeScale()
{
    return g_scale;
}

void ProductionTiming::sleep(int realMs)
{
    // Rounds halves up; a negative wait becomes 0 before the unsigned cast.
    const double scaled = std::floor(double(realMs) * g_scale + 0.5);
    Config::msSleep(unsigned(scaled < 0.0 ? 0.0 : scaled));
}
