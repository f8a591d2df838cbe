/*
 * Blends the two screen-to-design ratios in log space after replacing degenerate inputs, then
 * derives the canvas size from the resulting scale.
 */
#include "engine/ui/CanvasScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float AtLeastOne(float v)
{
    return std::isfinite(v) && v >= 1.0f ? v : 1.0f;
}

} // namespace

CanvasScale CanvasScale::Compute(Vector2 screen, Vector2 design, float match)
{
    float sw = AtLeastOne(screen.x);
    float sh = AtLeastOne(screen.y);
    float dw = AtLeastOne(design.x);
    float dh = AtLeastOne(design.y);
    float m = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 1.0f;
    // Screen 1920x1080, design 960x1080, match 0.5: logs 1 and 0 blend to 0.5, so the scale is
    // about 1.414.
    float logScale = std::log2(sw / dw) * (1.0f - m) + std::log2(sh / dh) * m;
    CanvasScale out;
    out.scale = std::exp2(logScale);
    out.size = {sw / out.scale, sh / out.scale};
    return out;
}

} // namespace engine
