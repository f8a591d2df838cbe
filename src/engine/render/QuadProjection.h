#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"

#include <array>

namespace engine {

// A quad (or a part of it) clipped to the view volume and mapped to screen pixels (y up). Inside it the quad's
// parameters s and t (0..1 along axisS and axisT) follow from the screen point: with (a, b, c) = M (x, y, 1),
// s = a / c and t = b / c, where c is 1 / w (constant for orthographic views).
struct ScreenPolygon
{
    static constexpr int kMaxPoints = 12;
    int count = 0;
    std::array<Vector2, kMaxPoints> points;
    std::array<Vector2, kMaxPoints> st;
    float m[3][3] = {};
    bool affine = true;

    // The quad's parameters at a screen point.
    Vector2 ParametersAt(float x, float y) const;
};

// Projects the part s0..s1, t0..t1 of the quad through viewProjection into the viewport. False when nothing of
// it is visible or the quad is seen edge-on.
bool ProjectQuad(const DrawQuad& quad, const Matrix4x4& viewProjection, const PixelRect& viewport, ScreenPolygon& out,
                 float s0 = 0, float s1 = 1, float t0 = 0, float t1 = 1);

} // namespace engine
