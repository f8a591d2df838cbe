#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// x * y / 255, rounded, for bytes.
inline uint32_t MulByte(uint32_t x, uint32_t y)
{
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline void Blend(Color32& dst, Color32 src)
{
    if (src.a == 255) {
        dst = src;
        return;
    }
    uint32_t a = src.a;
    uint32_t ia = 255 - a;
    dst.r = static_cast<uint8_t>(MulByte(src.r, a) + MulByte(dst.r, ia));
    dst.g = static_cast<uint8_t>(MulByte(src.g, a) + MulByte(dst.g, ia));
    dst.b = static_cast<uint8_t>(MulByte(src.b, a) + MulByte(dst.b, ia));
    dst.a = static_cast<uint8_t>(a + MulByte(dst.a, ia));
}

inline Color32 Tinted(Color32 texel, Color32 tint)
{
    return {static_cast<uint8_t>(MulByte(texel.r, tint.r)), static_cast<uint8_t>(MulByte(texel.g, tint.g)),
            static_cast<uint8_t>(MulByte(texel.b, tint.b)), static_cast<uint8_t>(MulByte(texel.a, tint.a))};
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
    const Color32* texels = textured ? tex->GetPixels32().data() : nullptr;
    float du = quad.u1 - quad.u0;
    float dv = quad.v1 - quad.v0;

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
        Color32* row = surface.Row(y);
        if (!textured) {
            for (int x = x0; x < x1; ++x) {
                Blend(row[x], quad.tint);
            }
            continue;
        }
        float ra = p.m[0][1] * cy + p.m[0][2];
        float rb = p.m[1][1] * cy + p.m[1][2];
        float rc = p.m[2][1] * cy + p.m[2][2];
        for (int x = x0; x < x1; ++x) {
            float cx = static_cast<float>(x) + 0.5f;
            float a = p.m[0][0] * cx + ra;
            float b = p.m[1][0] * cx + rb;
            float s = a;
            float t = b;
            if (!p.affine) {
                float c = p.m[2][0] * cx + rc;
                if (!(c > 0)) {
                    continue;
                }
                float ic = 1.0f / c;
                s = a * ic;
                t = b * ic;
            }
            float u = std::clamp(quad.u0 + s * du, static_cast<float>(cx0), static_cast<float>(cx1));
            float v = std::clamp(quad.v0 + t * dv, static_cast<float>(cy0), static_cast<float>(cy1));
            if (!(u == u) || !(v == v)) {
                continue;
            }
            Color32 texel = texels[static_cast<size_t>(static_cast<int>(v)) * static_cast<size_t>(tw) +
                                   static_cast<size_t>(static_cast<int>(u))];
            if (texel.a == 0) {
                continue;
            }
            Blend(row[x], Tinted(texel, quad.tint));
        }
    }
}

} // namespace engine
