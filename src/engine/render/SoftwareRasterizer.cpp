#include "engine/render/SoftwareRasterizer.h"

#include "engine/render/PackedPixel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

using namespace PackedPixel;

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

// Whether every edge runs straight across or straight up: a convex polygon like that is a rectangle, and every
// row covers the same columns (the span RowSpan would find on each row: its left and right edges).
bool IsScreenRectangle(const ScreenPolygon& p, float& left, float& right)
{
    left = p.points[0].x;
    right = p.points[0].x;
    for (int i = 0; i < p.count; ++i) {
        Vector2 a = p.points[i];
        Vector2 b = p.points[(i + 1) % p.count];
        if (a.x != b.x && a.y != b.y) {
            return false;
        }
        left = std::min(left, a.x);
        right = std::max(right, a.x);
    }
    return right > left;
}

// A span of a flat colour: whole words when it is opaque, else the colour's share worked out once.
void FillSpan(uint32_t* row, int x0, int x1, uint32_t colour)
{
    uint32_t a = AlphaOf(colour);
    if (a == 255) {
        std::fill(row + x0, row + x1, colour);
        return;
    }
    uint32_t part = MulPixel(colour, a);
    for (int x = x0; x < x1; ++x) {
        row[x] = BlendPremultiplied(row[x], part, a);
    }
}

// One texel onto a pixel: transparent texels leave it, opaque ones replace it.
inline void Put(uint32_t& pixel, uint32_t texel, uint32_t tint, bool white, bool alphaOnly)
{
    if (texel < 0x01000000u) {
        return; // alpha 0
    }
    if (white) {
        pixel = texel >= 0xff000000u ? texel : Blend(pixel, texel);
        return;
    }
    if ((texel & 0x00ffffffu) == 0x00ffffffu) {
        // A white texel (text) takes the tint's colour as it is: 255 x c / 255 rounds back to c.
        texel = (tint & 0x00ffffffu) | MulChannel(texel, tint, 24);
    } else {
        texel = alphaOnly ? ModulateAlpha(texel, tint) : Modulate(texel, tint);
    }
    pixel = Blend(pixel, texel);
}

// A row whose texels follow one another (drawn at one texel a pixel, as text is): transparent pairs of texels,
// the gaps between glyphs, are passed over two at a time.
void PutRun(uint32_t* pixels, const uint32_t* texels, int count, uint32_t tint, bool white, bool alphaOnly)
{
    int i = 0;
    while (i < count) {
        if (i + 1 < count) {
            uint64_t two;
            std::memcpy(&two, texels + i, sizeof two);
            if ((two & 0xff000000ff000000ull) == 0) {
                i += 2;
                continue;
            }
        }
        Put(pixels[i], texels[i], tint, white, alphaOnly);
        ++i;
    }
}

// Two neighbouring texels of one axis and the second one's share (0..256) for linear filtering.
struct Tap
{
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
};

// a towards b by w / 256, each channel rounded; two channels at a time (w <= 256 keeps every lane in 16 bits).
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w)
{
    if (w == 0 || a == b) {
        return a;
    }
    uint32_t iw = 256 - w;
    uint32_t even = (((a & 0x00ff00ffu) * iw + (b & 0x00ff00ffu) * w + 0x00800080u) >> 8) & 0x00ff00ffu;
    uint32_t odd = ((((a >> 8) & 0x00ff00ffu) * iw + ((b >> 8) & 0x00ff00ffu) * w + 0x00800080u) >> 8) & 0x00ff00ffu;
    return even | (odd << 8);
}

// Where the quad's texels are and how the screen maps onto them.
struct Sampling
{
    const uint32_t* texels = nullptr;
    size_t stride = 0;
    bool linear = false;
    float u0 = 0, v0 = 0, du = 0, dv = 0;
    float umin = 0, umax = 0, vmin = 0, vmax = 0;

    // Nearest: the texel the coordinate falls in. Clamped in floats first, so no value out of int range is ever
    // converted (NaN fails both tests).
    int Column(float s) const { return Nearest(u0 + s * du, umin, umax); }
    int Row(float t) const { return Nearest(v0 + t * dv, vmin, vmax); }
    // Linear: the texels whose centres lie either side of the coordinate, to 1/256 of a texel; past the outer
    // texels' centres the edge texel holds.
    Tap ColumnTap(float s) const { return Linear(u0 + s * du, umin, umax); }
    Tap RowTap(float t) const { return Linear(v0 + t * dv, vmin, vmax); }

    const uint32_t* TexelRow(int row) const { return texels + static_cast<size_t>(row) * stride; }

    uint32_t Filtered(const Tap& column, const Tap& row) const
    {
        const uint32_t* lower = TexelRow(row.first);
        const uint32_t* upper = TexelRow(row.second);
        uint32_t a = Lerp(lower[column.first], lower[column.second], column.weight);
        if (row.weight == 0) {
            return a;
        }
        return Lerp(a, Lerp(upper[column.first], upper[column.second], column.weight), row.weight);
    }

    uint32_t At(float s, float t) const
    {
        if (linear) {
            return Filtered(ColumnTap(s), RowTap(t));
        }
        return TexelRow(Row(t))[Column(s)];
    }

    static int Nearest(float c, float lo, float hi)
    {
        c = c > lo ? (c < hi ? c : hi) : lo;
        return static_cast<int>(c);
    }

    static Tap Linear(float c, float lo, float hi)
    {
        c -= 0.5f;
        c = c > lo ? (c < hi ? c : hi) : lo;
        int fixed = static_cast<int>(std::floor(c * 256.0f + 0.5f));
        Tap tap{fixed >> 8, std::min((fixed >> 8) + 1, static_cast<int>(hi)), static_cast<uint32_t>(fixed & 255)};
        if (tap.second == tap.first) {
            tap.weight = 0;
        }
        return tap;
    }
};

// Whole pixels [first, last).
struct Span
{
    int first = 0;
    int last = 0;
};

// Whether the first pass paints over every pixel, so the frame needs no clearing of its own.
bool ClearsWholeSurface(const FrameDrawList& frame)
{
    if (frame.passes.empty()) {
        return false;
    }
    const engine::DrawPass& first = frame.passes.front();
    const PixelRect& v = first.viewport;
    bool clears = first.clearFlags == CameraClearFlags::SolidColor || first.clearFlags == CameraClearFlags::Skybox;
    return clears && v.x <= 0 && v.y <= 0 && v.x + v.width >= frame.width && v.y + v.height >= frame.height;
}

void DrawUpright(const ScreenPolygon& p, const Sampling& sampling, Span rows, Span span, uint32_t tint,
                 Surface& surface)
{
    const bool white = tint == 0xffffffffu;
    const bool alphaOnly = (tint & 0x00ffffffu) == 0x00ffffffu;
    const int count = span.last - span.first;
    // The same arithmetic as the general loop, so either path gives the same pixels.
    thread_local std::vector<int> texelColumns;
    thread_local std::vector<Tap> columnTaps;
    texelColumns.resize(static_cast<size_t>(count));
    columnTaps.resize(static_cast<size_t>(count));
    const float ra = p.m[0][1] * (static_cast<float>(rows.first) + 0.5f) + p.m[0][2];
    // Linear filtering at one texel a pixel, texel centres on pixel centres (text), takes single texels.
    bool exactColumns = true;
    for (int i = 0; i < count; ++i) {
        float s = p.m[0][0] * (static_cast<float>(span.first + i) + 0.5f) + ra;
        if (sampling.linear) {
            Tap& tap = columnTaps[static_cast<size_t>(i)];
            tap = sampling.ColumnTap(s);
            texelColumns[static_cast<size_t>(i)] = tap.first;
            exactColumns = exactColumns && tap.weight == 0;
        } else {
            texelColumns[static_cast<size_t>(i)] = sampling.Column(s);
        }
    }
    bool consecutive = true;
    for (int i = 1; i < count && consecutive; ++i) {
        consecutive = texelColumns[static_cast<size_t>(i)] == texelColumns[0] + i;
    }
    const float cx0 = static_cast<float>(span.first) + 0.5f;
    for (int y = rows.first; y < rows.last; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        float t = p.m[1][0] * cx0 + (p.m[1][1] * cy + p.m[1][2]);
        uint32_t* row = reinterpret_cast<uint32_t*>(surface.Row(y)) + span.first;
        int texelRow = 0;
        if (sampling.linear) {
            Tap rowTap = sampling.RowTap(t);
            if (!exactColumns || rowTap.weight != 0) {
                for (int i = 0; i < count; ++i) {
                    Put(row[i], sampling.Filtered(columnTaps[static_cast<size_t>(i)], rowTap), tint, white, alphaOnly);
                }
                continue;
            }
            texelRow = rowTap.first;
        } else {
            texelRow = sampling.Row(t);
        }
        const uint32_t* texels = sampling.TexelRow(texelRow);
        if (consecutive) {
            PutRun(row, texels + texelColumns[0], count, tint, white, alphaOnly);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            Put(row[i], texels[texelColumns[static_cast<size_t>(i)]], tint, white, alphaOnly);
        }
    }
}

// Any projected polygon: each row's span from its edges, each pixel's texel through the full mapping.
void DrawGeneral(const ScreenPolygon& p, const Sampling& sampling, Span rows, Span columns, uint32_t tint,
                 Surface& surface)
{
    const bool white = tint == 0xffffffffu;
    const bool alphaOnly = (tint & 0x00ffffffu) == 0x00ffffffu;
    const bool affine = p.affine;
    const float m00 = p.m[0][0], m01 = p.m[0][1], m02 = p.m[0][2];
    const float m10 = p.m[1][0], m11 = p.m[1][1], m12 = p.m[1][2];
    const float m20 = p.m[2][0], m21 = p.m[2][1], m22 = p.m[2][2];
    for (int y = rows.first; y < rows.last; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        float left = 0;
        float right = 0;
        if (!RowSpan(p, cy, left, right)) {
            continue;
        }
        int x0 = std::max(columns.first, FirstCentreAtOrAfter(left));
        int x1 = std::min(columns.last, FirstCentreAtOrAfter(right));
        if (x0 >= x1) {
            continue;
        }
        uint32_t* row = reinterpret_cast<uint32_t*>(surface.Row(y));
        // Everything the loop reads lives in locals: the stores below could otherwise alias it.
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
            Put(row[x], sampling.At(s, t), tint, white, alphaOnly);
        }
    }
}

} // namespace

void SoftwareRasterizer::DrawFrame(const FrameDrawList& frame, Surface& surface)
{
    if (surface.GetWidth() != frame.width || surface.GetHeight() != frame.height) {
        surface.Resize(frame.width, frame.height);
    } else if (!ClearsWholeSurface(frame)) {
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
    Sampling sampling;
    sampling.texels = textured ? reinterpret_cast<const uint32_t*>(tex->GetPixels32().data()) : nullptr;
    sampling.stride = static_cast<size_t>(tw);
    sampling.linear = textured && tex->GetFilterMode() == FilterMode::Bilinear;
    sampling.u0 = quad.u0;
    sampling.v0 = quad.v0;
    sampling.du = quad.u1 - quad.u0;
    sampling.dv = quad.v1 - quad.v0;
    sampling.umin = static_cast<float>(cx0);
    sampling.umax = static_cast<float>(cx1);
    sampling.vmin = static_cast<float>(cy0);
    sampling.vmax = static_cast<float>(cy1);
    const uint32_t tint = Pack(quad.tint);

    float minY = p.points[0].y;
    float maxY = p.points[0].y;
    for (int i = 1; i < p.count; ++i) {
        minY = std::min(minY, p.points[i].y);
        maxY = std::max(maxY, p.points[i].y);
    }
    Span rows{std::max(clip.y, std::max(0, FirstCentreAtOrAfter(minY))),
              std::min({clip.y + clip.height, surface.GetHeight(), FirstCentreAtOrAfter(maxY)})};
    Span columns{std::max(0, clip.x), std::min(clip.x + clip.width, surface.GetWidth())};
    if (rows.first >= rows.last || columns.first >= columns.last) {
        return;
    }

    float left = 0;
    float right = 0;
    bool rectangle = IsScreenRectangle(p, left, right);
    Span span{std::max(columns.first, FirstCentreAtOrAfter(left)), std::min(columns.last, FirstCentreAtOrAfter(right))};
    if (!textured) {
        for (int y = rows.first; y < rows.last; ++y) {
            if (!rectangle) {
                if (!RowSpan(p, static_cast<float>(y) + 0.5f, left, right)) {
                    continue;
                }
                span = {std::max(columns.first, FirstCentreAtOrAfter(left)),
                        std::min(columns.last, FirstCentreAtOrAfter(right))};
            }
            if (span.first < span.last) {
                FillSpan(reinterpret_cast<uint32_t*>(surface.Row(y)), span.first, span.last, tint);
            }
        }
        return;
    }
    // Not turned on screen: the texel column depends on x only and the texel row on y only.
    if (rectangle && p.affine && p.m[0][1] == 0 && p.m[1][0] == 0) {
        if (span.first < span.last) {
            DrawUpright(p, sampling, rows, span, tint, surface);
        }
        return;
    }
    DrawGeneral(p, sampling, rows, columns, tint, surface);
}

} // namespace engine
