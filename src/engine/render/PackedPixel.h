#pragma once

#include "engine/core/Color.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::PackedPixel {

static_assert(std::endian::native == std::endian::little, "pixels are packed little-endian");
static_assert(sizeof(Color32) == 4, "a pixel is one 32-bit word");

// Pixels handled as packed 32-bit words (byte order r, g, b, a in memory), two channels at a time. Every
// product is divided by 255 with rounding, so the software rasteriser's results do not depend on the path
// that computed them.

inline uint32_t Pack(Color32 c)
{
    uint32_t v;
    std::memcpy(&v, &c, 4);
    return v;
}

inline uint32_t AlphaOf(uint32_t p)
{
    return p >> 24;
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

// Channel by channel product of two pixels.
inline uint32_t Modulate(uint32_t x, uint32_t y)
{
    return MulChannel(x, y, 0) | MulChannel(x, y, 8) | MulChannel(x, y, 16) | MulChannel(x, y, 24);
}

// The same when y is white but for its alpha (fades), the common case.
inline uint32_t ModulateAlpha(uint32_t x, uint32_t y)
{
    return (x & 0x00ffffffu) | MulChannel(x, y, 24);
}

// Source-over with the source's share worked out once (flat quads): `srcPart` is MulPixel(src, a).
inline uint32_t BlendPremultiplied(uint32_t dst, uint32_t srcPart, uint32_t a)
{
    uint32_t ia = 255 - a;
    uint32_t colour = (srcPart + MulPixel(dst, ia)) & 0x00ffffffu;
    uint32_t da = (dst >> 24) * ia + 128;
    uint32_t alpha = a + (da + (da >> 8)) / 256;
    return colour | (alpha << 24);
}

// Source-over: colour src * a + dst * (1 - a), alpha a + dstA * (1 - a), with integer rounding.
inline uint32_t Blend(uint32_t dst, uint32_t src)
{
    uint32_t a = src >> 24;
    if (a == 255) {
        return src;
    }
    return BlendPremultiplied(dst, MulPixel(src, a), a);
}

} // namespace engine::PackedPixel
