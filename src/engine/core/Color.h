/*
 * Colour arithmetic works on float channels without clamping, so results may leave 0..1 until a
 * channel is turned into a byte. Color32 holds the byte form and converts through the same two
 * channel helpers, so a byte survives the trip to float and back.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// RGBA with float channels in 0..1, as the game and its scripts pass colours.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // Alpha takes part like the other channels: adding two opaque colours gives alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // t is not clamped, so values outside 0..1 extrapolate: from 0.2 to 0.6, t = 0.5 gives 0.4 and
    // t = 2 gives 1.
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }

    // 0..1 to 0..255 with rounding; channels outside 0..1 are clamped.
    static constexpr uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
    static constexpr float FromByte(uint8_t v) { return v / 255.0f; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Color32
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
    constexpr Color ToColor() const
    {
        return {Color::FromByte(r), Color::FromByte(g), Color::FromByte(b), Color::FromByte(a)};
    }
    // Out-of-range channels saturate: 1.5 becomes 255 and -0.2 becomes 0, while 0.5 becomes 128.
    static constexpr Color32 FromColor(Color c)
    {
        return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    }
};

} // namespace engine
