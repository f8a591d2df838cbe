#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

static_assert(std::endian::native == std::endian::little, "pixels are packed little-endian");

namespace {

// Pixels are handled as packed 32-bit words (byte order r, g, b, a in memory), two channels at a time.
inline uint32_t Pack(Color32 c)
{
    uint32_t v;
    std::memcpy(&v, &c, 4);
    return v;
}

// Each 16-bit lane of x (two channels 0..255) times f (0..255), divided by 255 with rounding.
inline uint32_t MulLanes(uint32_t x, uint32_t f)
{
    uint32_t t = (x & 0x00ff00ffu) * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline uint32_t MulPixel(uint32_t x, uint32_t f)
{
    return MulLanes(x, f) | (MulLanes(x >> 8, f) << 8);
}

inline uint32_t MulChannel(uint32_t x, uint32_t y, int shift)
{
    uint32_t t = ((x >> shift) & 0xffu) * ((y >> shift) & 0xffu) + 128;
    return (((t + (t >> 8)) >> 8) & 0xffu) << shift;
}

// Channel by channel product of two pixels, each divided by 255 with rounding.
inline uint32_t Modulate(uint32_t x, uint32_t y)
{
    return MulChannel(x, y, 0) | MulChannel(x, y, 8) | MulChannel(x, y, 16) | MulChannel(x, y, 24);
}

// The same when y is white but for its alpha (fades), the common case.
inline uint32_t ModulateAlpha(uint32_t x, uint32_t y)
{
    return (x & 0x00ffffffu) | MulChannel(x, y, 24);
}

// Source-over: colour src * a + dst * (1 - a), alpha a + dstA * (1 - a), with integer rounding.
inline uint32_t Blend(uint32_t dst, uint32_t src)
{
    uint32_t a = src >> 24;
    if (a == 255) {
        return src;
    }
    uint32_t ia = 255 - a;
    uint32_t colour = (MulPixel(src, a) + MulPixel(dst, ia)) & 0x00ffffffu;
    uint32_t alpha = a + ((dst >> 24) * ia + 128 + (((dst >> 24) * ia + 128) >> 8)) / 256;
    return colour | (alpha << 24);
}

// The covered span [first, last) of row centre cy, from the edges that cross it (half-open in y).
bool RowSpan(const ScreenPolygon& p, float cy, float& left, float& right)
{
    bool any = false;
    left = 0;
    right = 0;
    for (int i = 0; i < p.count; ++i) {
        Vector2 a = p.points[i];
        Vector2 b = p.points[(i + 1) % p.count];
        if (a.y == b.y) {
            continue;
        }
        // The same edge seen from either polygon gives the same x: always go from its lower end.
        if (a.y > b.y) {
            std::swap(a, b);
        }
        if (cy < a.y || cy >= b.y) {
            continue;
        }
        float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
        if (!any) {
            left = right = x;
            any = true;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return any && right > left;
}

int FirstCentreAtOrAfter(float x)
{
    return static_cast<int>(std::ceil(x - 0.5f));
}

} // namespace

void SoftwareRasterizer::DrawFrame(const FrameDrawList& frame, Surface& surface)
{
    if (surface.GetWidth() != frame.width || surface.GetHeight() != frame.height) {
        surface.Resize(frame.width, frame.height);
    } else {
        surface.Fill({0, 0, frame.width, frame.height}, Color32{0, 0, 0, 255});
    }
    for (const auto& pass : frame.passes) {
        DrawPass(pass, surface);
    }
}

void SoftwareRasterizer::DrawPass(const engine::DrawPass& pass, Surface& surface)
{
    PixelRect clip = pass.viewport;
    if (clip.IsEmpty()) {
        return;
    }
    if (pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox) {
        surface.Fill(clip, pass.background);
    }
    ScreenPolygon polygon;
    for (const auto& quad : pass.quads) {
        if (ProjectQuad(quad, pass.viewProjection, pass.viewport, polygon)) {
            DrawQuad(quad, polygon, clip, surface);
        }
    }
}

void SoftwareRasterizer::DrawQuad(const engine::DrawQuad& quad, const ScreenPolygon& p, const PixelRect& clip,
                                  Surface& surface)
{
    if (quad.tint.a == 0) {
        return;
    }
    const Texture* tex = quad.texture;
    int tw = tex != nullptr ? tex->GetWidth() : 0;
    int th = tex != nullptr ? tex->GetHeight() : 0;
    bool textured = tex != nullptr;
    if (textured && (tw == 0 || th == 0)) {
        return; // a texture whose pixels were released shows nothing
    }
    // Sampling stays inside the quad's texel rectangle and inside the texture.
    int cx0 = std::clamp(quad.clampX0, 0, std::max(0, tw - 1));
    int cy0 = std::clamp(quad.clampY0, 0, std::max(0, th - 1));
    int cx1 = std::clamp(quad.clampX1 - 1, cx0, std::max(0, tw - 1));
    int cy1 = std::clamp(quad.clampY1 - 1, cy0, std::max(0, th - 1));
    const auto* texels = textured ? reinterpret_cast<const uint32_t*>(tex->GetPixels32().data()) : nullptr;
    const size_t stride = static_cast<size_t>(tw);
    const float u0 = quad.u0;
    const float v0 = quad.v0;
    const float du = quad.u1 - quad.u0;
    const float dv = quad.v1 - quad.v0;
    const float umin = static_cast<float>(cx0);
    const float umax = static_cast<float>(cx1);
    const float vmin = static_cast<float>(cy0);
    const float vmax = static_cast<float>(cy1);
    const uint32_t tint = Pack(quad.tint);
    const bool white = tint == 0xffffffffu;
    const bool alphaOnly = (tint & 0x00ffffffu) == 0x00ffffffu;
    const bool affine = p.affine;
    const float m00 = p.m[0][0], m01 = p.m[0][1], m02 = p.m[0][2];
    const float m10 = p.m[1][0], m11 = p.m[1][1], m12 = p.m[1][2];
    const float m20 = p.m[2][0], m21 = p.m[2][1], m22 = p.m[2][2];

    float minY = p.points[0].y;
    float maxY = p.points[0].y;
    for (int i = 1; i < p.count; ++i) {
        minY = std::min(minY, p.points[i].y);
        maxY = std::max(maxY, p.points[i].y);
    }
    int rowBegin = std::max(clip.y, std::max(0, FirstCentreAtOrAfter(minY)));
    int rowEnd = std::min({clip.y + clip.height, surface.GetHeight(), FirstCentreAtOrAfter(maxY)});
    int colMin = std::max(0, clip.x);
    int colMax = std::min(clip.x + clip.width, surface.GetWidth());

    for (int y = rowBegin; y < rowEnd; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        float left = 0;
        float right = 0;
        if (!RowSpan(p, cy, left, right)) {
            continue;
        }
        int x0 = std::max(colMin, FirstCentreAtOrAfter(left));
        int x1 = std::min(colMax, FirstCentreAtOrAfter(right));
        if (x0 >= x1) {
            continue;
        }
        uint32_t* row = reinterpret_cast<uint32_t*>(surface.Row(y));
        if (!textured) {
            for (int x = x0; x < x1; ++x) {
                row[x] = Blend(row[x], tint);
            }
            continue;
        }
        // Everything the loop reads lives in locals: the byte stores below could otherwise alias it.
        const float ra = m01 * cy + m02;
        const float rb = m11 * cy + m12;
        const float rc = m21 * cy + m22;
        for (int x = x0; x < x1; ++x) {
            float cx = static_cast<float>(x) + 0.5f;
            float s = m00 * cx + ra;
            float t = m10 * cx + rb;
            if (!affine) {
                float c = m20 * cx + rc;
                if (!(c > 0)) {
                    continue;
                }
                float ic = 1.0f / c;
                s *= ic;
                t *= ic;
            }
            float u = u0 + s * du;
            float v = v0 + t * dv;
            // Clamped in floats first, so no value out of int range is ever converted (NaN fails both tests).
            u = u > umin ? (u < umax ? u : umax) : umin;
            v = v > vmin ? (v < vmax ? v : vmax) : vmin;
            uint32_t texel =
                texels[static_cast<size_t>(static_cast<int>(v)) * stride + static_cast<size_t>(static_cast<int>(u))];
            if (texel < 0x01000000u) {
                continue; // alpha 0
            }
            texel = white ? texel : alphaOnly ? ModulateAlpha(texel, tint) : Modulate(texel, tint);
            row[x] = Blend(row[x], texel);
        }
    }
}

} // namespace engine
