#include "Widget/Detect/DetectTiming.h"

#include <cmath>

namespace {

double &scaleValue()
{
    static double scale = 1.0;
    return scale;
}

} // namespace

void DetectTiming::setTimeScale(double scale)
{
    scaleValue() = scale > 0 ? scale : 1.0;
}

double DetectTiming::timeScale()
{
    return scaleValue();
}

int DetectTiming::ms(int realMs)
{
    const long scaled = std::lround(realMs * scaleValue());
    return scaled < 1 ? 1 : int(scaled);
}
