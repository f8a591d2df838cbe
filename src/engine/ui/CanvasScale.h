#pragma once

#include "engine/core/Vector.h"

namespace engine {

// How a canvas fits its design size to the screen. The scale s (screen pixels per design unit) blends the width
// ratio and the height ratio geometrically by `match`:
//     s = (screenWidth / designWidth)^(1 - match) x (screenHeight / designHeight)^match
// match 0 fits the design width to the screen width, 1 (the default) the design height to the screen height,
// 0.5 splits the difference. The canvas then spans the screen: its size in design units is screen / s, so with
// match 1 its height is always the design height and its width grows or shrinks with the screen's aspect.
// Degenerate sizes (zero, negative, not finite) count as one pixel or one unit, so tiny windows still lay out.
struct CanvasScale
{
    float scale = 1;
    Vector2 size; // the canvas in design units

    static CanvasScale Compute(Vector2 screen, Vector2 design, float match);
};

} // namespace engine
