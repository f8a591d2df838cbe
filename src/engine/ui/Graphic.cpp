/*
 * Gives UI graphics their geometry: hit testing, pixel snapping, building a quad from a local
 * rectangle and cutting a quad to a clip rectangle. HitTest goes from world to local space,
 * LocalQuad the other way. ClipQuad works on the finished world-space quad and adjusts its texture
 * coordinates to match.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform* Graphic::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const
{
    return Canvas::LayerOf(GetTransform());
}

bool Graphic::HitTest(Vector2 worldPoint) const
{
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        return false;
    }
    Rect r = rt->GetRect();
    // Written as negated comparisons so that NaN sizes are rejected along with zero and negative
    // ones.
    if (!(r.width > 0) || !(r.height > 0)) {
        return false;
    }
    Vector3 local = rt->InverseTransformPoint({worldPoint.x, worldPoint.y, rt->GetPosition().z});
    return std::isfinite(local.x) && std::isfinite(local.y) && r.Contains({local.x, local.y});
}

Vector3 GraphicContext::SnapToPixels(Vector3 world) const
{
    if (!alignedWithScreen || !(scale > 0) || screenWidth <= 0 || screenHeight <= 0) {
        return world;
    }
    Vector3 ndc = viewProjection.MultiplyPoint(world);
    // Maps -1..1 to 0..screenWidth. If px comes out as 100.3 at scale 2, the point moves by -0.3 /
    // 2 = -0.15 world units to land on pixel 100.
    float px = (ndc.x + 1) * 0.5f * static_cast<float>(screenWidth);
    float py = (ndc.y + 1) * 0.5f * static_cast<float>(screenHeight);
    if (!std::isfinite(px) || !std::isfinite(py)) {
        return world;
    }
    return {world.x + (std::round(px) - px) / scale, world.y + (std::round(py) - py) / scale, world.z};
}

// The corner is transformed as a point and so takes the translation; the two edges are transformed
// as vectors and take only rotation and scale. The object must have a transform.
UIQuad Graphic::LocalQuad(float x, float y, float width, float height) const
{
    UIQuad q;
    Matrix4x4 m = GetTransform()->GetLocalToWorldMatrix();
    q.quad.origin = m.MultiplyPoint({x, y, 0});
    q.quad.axisS = m.MultiplyVector({width, 0, 0});
    q.quad.axisT = m.MultiplyVector({0, height, 0});
    q.quad.tint = DrawColor();
    return q;
}

// Returns false when nothing of the quad is left to draw.
bool ClipQuad(DrawQuad& quad, const ClipRect& clip)
{
    if (!clip.active) {
        return true;
    }
    constexpr float kFlat = 1e-6f;
    bool aligned = std::fabs(quad.axisS.y) < kFlat && std::fabs(quad.axisT.x) < kFlat;
    // Rotated or nearly flat quads are not cut: they are kept whole if their bounding box overlaps
    // the clip. This also keeps near-zero axes out of the divisions below.
    if (!aligned || std::fabs(quad.axisS.x) < kFlat || std::fabs(quad.axisT.y) < kFlat) {
        Vector3 c[4] = {quad.origin, quad.origin + quad.axisS, quad.origin + quad.axisT,
                        quad.origin + quad.axisS + quad.axisT};
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vector3& p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return x1 > clip.xMin && x0 < clip.xMax && y1 > clip.yMin && y0 < clip.yMax;
    }
    // Finds the part of the edge, as fractions 0..1, that lies inside the clip. Origin 0, axis 10
    // and clip 5..20 give 0.5 and 2, limited to 0.5..1. The min and max also handle edges that run
    // backwards.
    auto range = [](float origin, float axis, float lo, float hi, float& s0, float& s1) {
        float a = (lo - origin) / axis;
        float b = (hi - origin) / axis;
        s0 = std::max(0.0f, std::min(a, b));
        s1 = std::min(1.0f, std::max(a, b));
        return s1 > s0;
    };
    float s0, s1, t0, t1;
    if (!range(quad.origin.x, quad.axisS.x, clip.xMin, clip.xMax, s0, s1) ||
        !range(quad.origin.y, quad.axisT.y, clip.yMin, clip.yMax, t0, t1)) {
        return false;
    }
    quad.origin = quad.origin + quad.axisS * s0 + quad.axisT * t0;
    quad.axisS = quad.axisS * (s1 - s0);
    quad.axisT = quad.axisT * (t1 - t0);
    float du = quad.u1 - quad.u0;
    float dv = quad.v1 - quad.v0;
    // The old starts are saved because both new ends are computed from them. Keeping 0.5..1 of a
    // quad with u from 0 to 1 leaves u from 0.5 to 1, so the image is cut rather than squeezed.
    float u0 = quad.u0;
    float v0 = quad.v0;
    quad.u0 = u0 + du * s0;
    quad.u1 = u0 + du * s1;
    quad.v0 = v0 + dv * t0;
    quad.v1 = v0 + dv * t1;
    return true;
}

} // namespace engine
