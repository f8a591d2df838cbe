/*
 * Draws demo sprites pixel by pixel and computes one click sound, so the demos need no asset files
 * for them. Each sprite function follows the same path: Blank gives a transparent texture, the
 * shape is written into it, Apply follows the last write, and Sprite::Create wraps the result at
 * one pixel per unit. Row 0 is the bottom of the picture, so y grows upwards. Nothing is cached: a
 * second call draws a second texture, so callers that reuse a picture should keep the pointer.
 */
#include "engine/demo/DemoArt.h"

#include "engine/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine::demo {

namespace {

std::shared_ptr<Texture> Blank(int w, int h, const std::string& name)
{
    auto t = Texture::Create(w, h, name);
    // Shapes write only the pixels they cover, so the rest must start transparent. Both factors
    // are widened before multiplying, which keeps the product out of int.
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{0, 0, 0, 0}));
    return t;
}

// The ranges are half-open: x0 11 and x1 14 fill columns 11, 12 and 13. There is no clipping here,
// so callers pass coordinates inside the texture.
void FillRect(Texture& t, int x0, int y0, int x1, int y1, Color32 c)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            t.SetPixel32(x, y, c);
        }
    }
}

} // namespace

// Later rectangles overwrite earlier ones, so the order matters: the helmet takes row 33 from the
// head, and the steel spear head covers the shaft in rows 36 and 37. The pivot {0.5, 0} is the
// bottom centre, so a soldier stands on its position.
std::shared_ptr<Sprite> Soldier(Color32 body)
{
    constexpr int w = 32;
    constexpr int h = 40;
    auto t = Blank(w, h, "demo/soldier");
    const Color32 skin{236, 196, 150, 255};
    const Color32 dark{40, 32, 28, 255};
    const Color32 steel{210, 214, 220, 255};
    FillRect(*t, 11, 0, 14, 10, dark);   // back leg
    FillRect(*t, 17, 0, 20, 10, dark);   // front leg
    FillRect(*t, 9, 10, 22, 26, body);   // coat
    FillRect(*t, 11, 26, 20, 34, skin);  // head
    FillRect(*t, 10, 33, 21, 36, dark);  // helmet
    FillRect(*t, 17, 29, 19, 31, dark);  // the eye looks right
    FillRect(*t, 22, 2, 24, 38, dark);   // spear shaft, in front
    FillRect(*t, 21, 36, 25, 40, steel); // spear head
    FillRect(*t, 4, 20, 6, 38, dark);    // pennant pole, behind
    FillRect(*t, 0, 30, 4, 38, body);    // pennant
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, w, h}, {0.5f, 0}, 1.0f);
}

std::shared_ptr<Sprite> GroundTile(int side)
{
    auto t = Blank(side, side, "demo/ground");
    // A side of 64 gives cells of 8 pixels, eight to a row. Below 8 the division yields 0, and the
    // lower bound of 1 keeps the divisions in the loop valid.
    int cell = std::max(1, side / 8);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool light = ((x / cell) + (y / cell)) % 2 == 0;
            t->SetPixel32(x, y, light ? Color32{96, 140, 72, 255} : Color32{80, 120, 60, 255});
        }
    }
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, float(side), float(side)}, {0.5f, 0.5f}, 1.0f);
}

std::shared_ptr<Sprite> GemFrame(int frame, int frames)
{
    constexpr int side = 24;
    auto t = Blank(side, side, "demo/gem" + std::to_string(frame));
    // The gem narrows and widens as it turns, and its colour walks round the hues.
    float turn = static_cast<float>(frame) / static_cast<float>(std::max(1, frames));
    // With 8 frames the width goes from 12 at frame 0 to 2 at frame 4 and back. Frame 8 would
    // equal frame 0 in width and hue, so frames 0 to 7 loop without a jump.
    float width = 2 + 10 * std::fabs(std::cos(turn * std::numbers::pi_v<float>));
    float hue = turn * 6;
    // Turns a position on a six-step hue circle into one channel between 55 and 255. Hue 0 gives
    // (255, 55, 55), a red; hue 3, halfway round, gives (55, 255, 255), a cyan.
    auto channel = [hue](float offset) {
        float d = std::fabs(std::fmod(hue + offset, 6.0f) - 3.0f);
        return static_cast<uint8_t>(std::clamp(d - 1.0f, 0.0f, 1.0f) * 200 + 55);
    };
    Color32 c{channel(0), channel(4), channel(2), 255};
    for (int y = 0; y < side; ++y) {
        // The half width shrinks linearly away from the middle rows, which makes a diamond. At
        // width 2 the outer three rows at top and bottom get no pixel, since the nearest column
        // centre is 0.5 away.
        float half = width * (1.0f - std::fabs(static_cast<float>(y) - 11.5f) / 12.0f);
        for (int x = 0; x < side; ++x) {
            if (std::fabs(static_cast<float>(x) - 11.5f) <= half) {
                t->SetPixel32(x, y, c);
            }
        }
    }
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, side, side}, {0.5f, 0.5f}, 1.0f);
}

std::shared_ptr<Sprite> Spark()
{
    constexpr int side = 16;
    auto t = Blank(side, side, "demo/spark");
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float dx = static_cast<float>(x) - 7.5f;
            float dy = static_cast<float>(y) - 7.5f;
            // Alpha falls linearly with distance and reaches 0 at 8 pixels. The four middle pixels
            // get 232, and the clamp keeps the corners, about 10.6 away, from going negative.
            float f = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) / 8.0f, 0.0f, 1.0f);
            t->SetPixel32(x, y, Color32{255, 255, 255, static_cast<uint8_t>(f * 255)});
        }
    }
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, side, side}, {0.5f, 0.5f}, 1.0f);
}

std::vector<uint8_t> ClickWav()
{
    constexpr int rate = 44100;
    // A twelfth of a second: 3675 samples. The decay leaves about 3.6% of the amplitude at the
    // end, so the cut is quiet, and the peak of 12000 fits int16_t.
    std::vector<int16_t> samples(rate / 12);
    for (size_t i = 0; i < samples.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float v = std::sin(2 * std::numbers::pi_v<float> * 880 * t) * std::exp(-t * 40);
        samples[i] = static_cast<int16_t>(v * 12000);
    }
    return EncodeWav(samples, rate);
}

std::shared_ptr<Sprite> RoundedBox(int side, int radius)
{
    auto t = Blank(side, side, "demo/box");
    float r = static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance outside the rounded rectangle's inner core, measured from pixel centres.
            float cx = std::clamp(static_cast<float>(x) + 0.5f, r, static_cast<float>(side) - r);
            float cy = std::clamp(static_cast<float>(y) + 0.5f, r, static_cast<float>(side) - r);
            float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Coverage fades over one pixel at the edge to smooth it. For side 32 and radius 8,
            // the corner pixel is 10.6 from the core and gets 0, while the pixel at the middle of
            // the left side is 7.5 away and gets full alpha.
            float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            auto shade = static_cast<uint8_t>(d > r - 2.0f ? 200 : 255);
            t->SetPixel32(x, y, Color32{shade, shade, shade, static_cast<uint8_t>(coverage * 255.0f + 0.5f)});
        }
    }
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, static_cast<float>(side), static_cast<float>(side)}, {0.5f, 0.5f}, 1.0f);
}

std::shared_ptr<Sprite> CheckMark(int side)
{
    auto t = Blank(side, side, "demo/check");
    float s = static_cast<float>(side);
    // Two strokes: down from the left to the low point, then up to the upper right.
    auto stroke = [&](float x0, float y0, float x1, float y1) {
        float width = s * 0.09f;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                float px = static_cast<float>(x) + 0.5f;
                float py = static_cast<float>(y) + 0.5f;
                float dx = x1 - x0;
                float dy = y1 - y0;
                // Projects the pixel centre onto the stroke and clamps to its ends, so the
                // distance below is to the segment and the ends come out round.
                float u = std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                float d = std::hypot(px - (x0 + u * dx), py - (y0 + u * dy));
                float a = std::clamp(width - d + 0.5f, 0.0f, 1.0f);
                // Keeps the stronger alpha where the strokes meet, so the soft edge of the second
                // cannot cut into the first.
                if (a > 0 && a * 255.0f > static_cast<float>(t->GetPixel32(x, y).a)) {
                    t->SetPixel32(x, y, Color32{255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)});
                }
            }
        }
    };
    stroke(s * 0.18f, s * 0.52f, s * 0.42f, s * 0.25f);
    stroke(s * 0.42f, s * 0.25f, s * 0.84f, s * 0.78f);
    t->Apply();
    return Sprite::Create(t, Rect{0, 0, s, s}, {0.5f, 0.5f}, 1.0f);
}

} // namespace engine::demo
