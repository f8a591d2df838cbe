#include "engine/tween/PropertyTween.h"

#include <cmath>

namespace engine::tween_detail {

int RoundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    double r = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        r = 2.0 * std::round(value / 2.0);
    }
    return static_cast<int>(r);
}

float ShortestAngleDelta(float from, float to)
{
    // remainder gives -180..180; a half turn keeps the sign of the plain difference.
    float d = std::remainder(to - from, 360.0f);
    return std::fabs(d) == 180.0f ? std::copysign(180.0f, to - from) : d;
}

} // namespace engine::tween_detail
