/*
 * Projects a world-space quad into a convex screen polygon and builds the matrix that turns a
 * screen position back into the quad's (s, t) parameters. ProjectQuad takes the corners to clip
 * space, cuts them against the six view planes while carrying (s, t) along, inverts the
 * quad-to-screen mapping and only then divides by w. ParametersAt later applies that inverse at a
 * given screen position.
 */
#include "engine/render/QuadProjection.h"

#include <cmath>

namespace engine {

namespace {

// A corner before the divide by w. Clip position and parameters are both linear along an edge
// here, so one fraction interpolates both; after the divide that would fail under perspective.
struct ClipVertex
{
    Vector4 clip;
    Vector2 st;
};

using ClipPolygon = std::array<ClipVertex, ScreenPolygon::kMaxPoints>;

Vector4 Add(Vector4 a, Vector4 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Vector4 Scale(Vector4 a, float s)
{
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}

// Leaves out the translation column, as for a vector with w = 0, so a corner is the projected
// origin plus multiples of the projected axes.
Vector4 TransformDirection(const Matrix4x4& m, Vector3 d)
{
    return {m.m[0][0] * d.x + m.m[0][1] * d.y + m.m[0][2] * d.z, m.m[1][0] * d.x + m.m[1][1] * d.y + m.m[1][2] * d.z,
            m.m[2][0] * d.x + m.m[2][1] * d.y + m.m[2][2] * d.z, m.m[3][0] * d.x + m.m[3][1] * d.y + m.m[3][2] * d.z};
}

// Distance of a clip-space point inside one of the six planes -w <= x, y, z <= w (positive inside).
float PlaneDistance(const Vector4& v, int plane)
{
    switch (plane) {
    case 0:
        return v.w + v.x;
    case 1:
        return v.w - v.x;
    case 2:
        return v.w + v.y;
    case 3:
        return v.w - v.y;
    case 4:
        return v.w + v.z;
    default:
        return v.w - v.z;
    }
}

// Sutherland-Hodgman against one plane; a convex polygon of n points gains at most one point per plane.
int ClipAgainst(const ClipPolygon& in, int n, int plane, ClipPolygon& out)
{
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = PlaneDistance(a.clip, plane);
        float db = PlaneDistance(b.clip, plane);
        // A point exactly on the plane counts as inside. The size check keeps writes within the
        // fixed array.
        if (da >= 0 && m < ScreenPolygon::kMaxPoints) {
            out[m++] = a;
        }
        if ((da >= 0) != (db >= 0) && m < ScreenPolygon::kMaxPoints) {
            // The two distances lie on different sides, so the divisor is not zero. With da = 1
            // and db = -3, f is 0.25 and the new point lies a quarter of the way from a to b.
            float f = da / (da - db);
            out[m++] = ClipVertex{Add(a.clip, Scale(Add(b.clip, Scale(a.clip, -1)), f)), a.st + (b.st - a.st) * f};
        }
    }
    return m;
}

// Inverts through cofactors in double precision. Returns false and leaves r untouched when the
// determinant is nearly zero or not finite.
bool Invert3(const double a[3][3], double r[3][3])
{
    double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) {
        return false;
    }
    double id = 1.0 / det;
    r[0][0] = c00 * id;
    r[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
    r[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
    r[1][0] = c01 * id;
    r[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
    r[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
    r[2][0] = c02 * id;
    r[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
    r[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
    return true;
}

} // namespace

Vector2 ScreenPolygon::ParametersAt(float x, float y) const
{
    // The inverse yields (s / w, t / w, 1 / w) for a screen point, so dividing by the third value
    // recovers s and t with correct perspective.
    float a = m[0][0] * x + m[0][1] * y + m[0][2];
    float b = m[1][0] * x + m[1][1] * y + m[1][2];
    float c = m[2][0] * x + m[2][1] * y + m[2][2];
    return c != 0 ? Vector2{a / c, b / c} : Vector2{};
}

bool ProjectQuad(const DrawQuad& quad, const Matrix4x4& vp, const PixelRect& viewport, ScreenPolygon& out, float s0,
                 float s1, float t0, float t1)
{
    // The count stays zero until everything has succeeded, so a failed call leaves an empty
    // polygon.
    out.count = 0;
    if (viewport.IsEmpty()) {
        return false;
    }
    Vector4 c0 = vp.MultiplyPoint4(quad.origin);
    Vector4 cs = TransformDirection(vp, quad.axisS);
    Vector4 ct = TransformDirection(vp, quad.axisT);
    // The s and t ranges can select part of the quad, while the parameters are still measured
    // along its full axes.
    auto at = [&](float s, float t) { return ClipVertex{Add(c0, Add(Scale(cs, s), Scale(ct, t))), Vector2{s, t}}; };

    ClipPolygon a{};
    ClipPolygon b{};
    a[0] = at(s0, t0);
    a[1] = at(s1, t0);
    a[2] = at(s1, t1);
    a[3] = at(s0, t1);
    int n = 4;
    // Each plane cuts what the previous one left, and the loop ends early once nothing remains.
    for (int plane = 0; plane < 6 && n > 0; ++plane) {
        n = ClipAgainst(a, n, plane, b);
        a = b;
    }
    if (n < 3) {
        return false;
    }

    // Screen = viewport(ndc); B maps (s, t, 1) to (x w, y w, w), and its inverse gives the parameters back.
    double hw = viewport.width * 0.5;
    double hh = viewport.height * 0.5;
    // The centre and half size map -1..1 to pixels: with x = 100 and width 200, hw is 100 and ox
    // is 200, giving 100..300.
    double ox = viewport.x + hw;
    double oy = viewport.y + hh;
    double bm[3][3] = {{hw * cs.x + ox * cs.w, hw * ct.x + ox * ct.w, hw * c0.x + ox * c0.w},
                       {hh * cs.y + oy * cs.w, hh * ct.y + oy * ct.w, hh * c0.y + oy * c0.w},
                       {cs.w, ct.w, c0.w}};
    double inv[3][3];
    // Fails when the quad is seen edge-on or has no area, as its parameters cannot then be
    // recovered from the screen.
    if (!Invert3(bm, inv)) {
        return false;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.m[r][c] = static_cast<float>(inv[r][c]);
        }
    }
    // With no w along either axis, as in an orthographic view or a quad parallel to the view
    // plane, the parameters change linearly across the screen.
    out.affine = cs.w == 0 && ct.w == 0;
    if (out.affine && out.m[2][2] != 0) {
        // w is the same everywhere: fold 1 / c into the parameter rows.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                out.m[r][c] /= out.m[2][2];
            }
        }
        // The rest of this row is zero in the affine case, so the divisor in ParametersAt becomes
        // 1 everywhere.
        out.m[2][2] = 1;
    }
    for (int i = 0; i < n; ++i) {
        const Vector4& v = a[i].clip;
        // Clipping still lets w = 0 through, which cannot be divided by; written this way, the
        // test rejects NaN too.
        if (!(v.w > 0)) {
            return false;
        }
        out.points[i] = {static_cast<float>(ox + hw * (v.x / v.w)), static_cast<float>(oy + hh * (v.y / v.w))};
        out.st[i] = a[i].st;
    }
    out.count = n;
    return true;
}

} // namespace engine
