#include "RenderFixture.h"

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/SoftwareRasterizer.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Frames put together by hand: one pass whose world units are screen pixels (origin at the lower left).
class SoftwareRasterizerTest : public RenderTest
{
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    static FrameDrawList Frame(CameraClearFlags clear = CameraClearFlags::SolidColor,
                               PixelRect viewport = {0, 0, kWidth, kHeight})
    {
        FrameDrawList frame;
        frame.width = kWidth;
        frame.height = kHeight;
        DrawPass& pass = frame.passes.emplace_back();
        pass.viewport = viewport;
        pass.clearFlags = clear;
        pass.background = Color32{10, 20, 30, 255};
        pass.viewProjection = Matrix4x4::Orthographic(
            static_cast<float>(viewport.x), static_cast<float>(viewport.x + viewport.width),
            static_cast<float>(viewport.y), static_cast<float>(viewport.y + viewport.height), -10, 10);
        return frame;
    }

    // A texture of w x h whose texels all differ, with a transparent column at x = 1.
    static std::shared_ptr<Texture> Numbered(int w, int h, FilterMode filter = FilterMode::Point)
    {
        auto t = Texture::Create(w, h, "numbered");
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                auto a = static_cast<uint8_t>(x == 1 ? 0 : 128 + 16 * y);
                t->SetPixel32(x, y, Color32{static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30), 77, a});
            }
        }
        t->SetFilterMode(filter);
        t->Apply();
        return t;
    }

    static DrawQuad Quad(const std::shared_ptr<Texture>& t, Vector3 origin, Vector3 axisS, Vector3 axisT,
                         Color32 tint = Color32{255, 255, 255, 255})
    {
        DrawQuad q;
        q.origin = origin;
        q.axisS = axisS;
        q.axisT = axisT;
        q.texture = t.get();
        q.u1 = static_cast<float>(t->GetWidth());
        q.v1 = static_cast<float>(t->GetHeight());
        q.clampX1 = t->GetWidth();
        q.clampY1 = t->GetHeight();
        q.tint = tint;
        return q;
    }

    static Surface Drawn(FrameDrawList frame, const std::vector<DrawQuad>& quads)
    {
        for (const DrawQuad& q : quads) {
            frame.passes.front().quads.push_back(q);
        }
        Surface surface;
        SoftwareRasterizer::DrawFrame(frame, surface);
        return surface;
    }

    static int Differences(const Surface& a, const Surface& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.GetPixels().size(); ++i) {
            n += a.GetPixels()[i] == b.GetPixels()[i] ? 0 : 1;
        }
        return n;
    }
};

// Upright quads take a path of their own; a quad turned by a whole turn goes through the general one, since its
// axes are no longer exactly straight. Away from ties between two texels both give the same pixels, for every
// scale, mirror, tint and translucency.
TEST_F(SoftwareRasterizerTest, AnUprightQuadDrawsAsTheGeneralPathDoes)
{
    auto texture = Numbered(6, 5);
    struct Case
    {
        float scale;
        bool mirrored;
        Color32 tint;
    };
    const Case cases[] = {
        {1.0f, false, {255, 255, 255, 255}}, {2.0f, false, {255, 255, 255, 255}}, {0.5f, false, {255, 255, 255, 255}},
        {1.7f, true, {255, 255, 255, 255}},  {3.0f, false, {255, 255, 255, 100}}, {1.0f, true, {200, 100, 50, 255}},
        {2.5f, false, {90, 255, 30, 140}},
    };
    for (const Case& c : cases) {
        float w = 6 * c.scale;
        float h = 5 * c.scale;
        Vector3 origin{c.mirrored ? 20.25f + w : 20.25f, 10.25f, 0};
        Vector3 s{c.mirrored ? -w : w, 0, 0};
        Vector3 t{0, h, 0};
        Surface upright = Drawn(Frame(), {Quad(texture, origin, s, t, c.tint)});
        Matrix4x4 turn = Matrix4x4::TRS({}, Quaternion::Euler({0, 0, 360}), Vector3::one());
        ASSERT_NE(turn.MultiplyVector(s).y, 0.0f);
        Surface turned =
            Drawn(Frame(), {Quad(texture, origin, turn.MultiplyVector(s), turn.MultiplyVector(t), c.tint)});
        EXPECT_EQ(Differences(upright, turned), 0) << "scale " << c.scale << (c.mirrored ? " mirrored" : "");
        EXPECT_NE(upright.GetPixel(20, 11), (Color32{10, 20, 30, 255})) << "scale " << c.scale;
    }
}

TEST_F(SoftwareRasterizerTest, OneTexelAPixelCopiesTheTexelsAndSkipsTransparentOnes)
{
    auto texture = Numbered(6, 5);
    Surface s = Drawn(Frame(), {Quad(texture, {8, 4, 0}, {6, 0, 0}, {0, 5, 0})});
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            Color32 texel = texture->GetPixel32(x, y);
            Color32 pixel = s.GetPixel(8 + x, 4 + y);
            if (texel.a == 0) {
                EXPECT_EQ(pixel, (Color32{10, 20, 30, 255})) << x << "," << y;
                continue;
            }
            // Over the opaque background: colour texel * a + background * (1 - a), rounded.
            auto mix = [&](int c, int bg) {
                return static_cast<uint8_t>((c * texel.a + bg * (255 - texel.a) + 127) / 255);
            };
            EXPECT_NEAR(pixel.r, mix(texel.r, 10), 1) << x << "," << y;
            EXPECT_NEAR(pixel.g, mix(texel.g, 20), 1) << x << "," << y;
            EXPECT_NEAR(pixel.b, mix(texel.b, 30), 1) << x << "," << y;
            EXPECT_EQ(pixel.a, 255);
        }
    }
    EXPECT_EQ(s.GetPixel(7, 4), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(s.GetPixel(14, 4), (Color32{10, 20, 30, 255}));
}

TEST_F(SoftwareRasterizerTest, FlatQuadsFillOpaqueAndBlendTranslucent)
{
    DrawQuad opaque;
    opaque.origin = {2, 2, 0};
    opaque.axisS = {10, 0, 0};
    opaque.axisT = {0, 3, 0};
    opaque.tint = Color32{200, 0, 0, 255};
    DrawQuad translucent = opaque;
    translucent.origin = {6, 3, 0};
    translucent.tint = Color32{0, 0, 255, 128};
    Surface s = Drawn(Frame(), {opaque, translucent});
    EXPECT_EQ(s.GetPixel(2, 2), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(s.GetPixel(11, 4), (Color32{100, 0, 128, 255})); // half of each
    EXPECT_EQ(s.GetPixel(15, 4), (Color32{5, 10, 143, 255}));  // over the background
    EXPECT_EQ(s.GetPixel(12, 2), (Color32{10, 20, 30, 255}));  // right edge out
    EXPECT_EQ(s.GetPixel(2, 5), (Color32{10, 20, 30, 255}));   // top edge out
}

// The frame is cleared to black once; a first pass that clears the whole screen paints over it anyway, and
// every other frame still starts black wherever no pass clears.
TEST_F(SoftwareRasterizerTest, EveryFrameStartsFromBlackOrTheFirstPassesClear)
{
    auto texture = Numbered(6, 5);
    Surface surface;
    FrameDrawList whole = Frame();
    whole.passes.front().quads.push_back(Quad(texture, {0, 0, 0}, {64, 0, 0}, {0, 48, 0}));
    SoftwareRasterizer::DrawFrame(whole, surface);
    ASSERT_EQ(surface.GetWidth(), kWidth);

    FrameDrawList inset = Frame(CameraClearFlags::SolidColor, {10, 10, 20, 20});
    SoftwareRasterizer::DrawFrame(inset, surface);
    EXPECT_EQ(surface.GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(surface.GetPixel(15, 15), (Color32{10, 20, 30, 255}));

    SoftwareRasterizer::DrawFrame(whole, surface);
    FrameDrawList none = Frame(CameraClearFlags::Nothing);
    SoftwareRasterizer::DrawFrame(none, surface);
    EXPECT_EQ(surface.GetPixel(40, 30), (Color32{0, 0, 0, 255}));
    FrameDrawList empty;
    empty.width = kWidth;
    empty.height = kHeight;
    SoftwareRasterizer::DrawFrame(empty, surface);
    EXPECT_EQ(surface.GetPixel(40, 30), (Color32{0, 0, 0, 255}));
}

// A two-texel picture, black then white, stretched to 16 pixels: nearest shows two halves, linear a ramp that
// holds the edge texels past their centres.
TEST_F(SoftwareRasterizerTest, LinearFilteringBlendsNeighboursAndPointStaysCrisp)
{
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        auto t = Texture::Create(2, 1, "ramp");
        t->SetPixel32(0, 0, Color32{0, 0, 0, 255});
        t->SetPixel32(1, 0, Color32{255, 255, 255, 255});
        t->SetFilterMode(filter);
        t->Apply();
        Surface s = Drawn(Frame(), {Quad(t, {0, 0, 0}, {16, 0, 0}, {0, 4, 0})});
        std::vector<int> row;
        for (int x = 0; x < 16; ++x) {
            row.push_back(s.GetPixel(x, 1).r);
        }
        if (filter == FilterMode::Point) {
            EXPECT_EQ(row, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255}));
            continue;
        }
        // Texel centres at pixels 4 and 12; between them a step of 1/8 a pixel.
        EXPECT_EQ(row[0], 0);
        EXPECT_EQ(row[3], 0);
        EXPECT_EQ(row[12], 255);
        EXPECT_EQ(row[15], 255);
        EXPECT_EQ(row[4], 16);  // pixel 4's centre lies 1/16 of the way from the first texel's centre
        EXPECT_EQ(row[8], 143); // and pixel 8's 9/16
        for (int x = 4; x < 12; ++x) {
            EXPECT_LT(row[x], row[x + 1]) << x;
        }
    }
}

TEST_F(SoftwareRasterizerTest, LinearFilteringAtOneTexelAPixelChangesNothing)
{
    auto point = Numbered(6, 5, FilterMode::Point);
    auto linear = Numbered(6, 5, FilterMode::Bilinear);
    for (Vector3 origin : {Vector3{8, 4, 0}, Vector3{30, 20, 0}}) {
        Surface a = Drawn(Frame(), {Quad(point, origin, {6, 0, 0}, {0, 5, 0}, Color32{255, 200, 100, 200})});
        Surface b = Drawn(Frame(), {Quad(linear, origin, {6, 0, 0}, {0, 5, 0}, Color32{255, 200, 100, 200})});
        EXPECT_EQ(Differences(a, b), 0);
    }
}

// Linear taps never leave the quad's texel rectangle: a sprite cut from an atlas does not bleed its
// neighbour in.
TEST_F(SoftwareRasterizerTest, LinearFilteringStaysInsideTheSpritesTexels)
{
    auto atlas = Texture::Create(4, 1, "atlas");
    atlas->SetPixel32(0, 0, Color32{255, 0, 0, 255});
    atlas->SetPixel32(1, 0, Color32{255, 0, 0, 255});
    atlas->SetPixel32(2, 0, Color32{0, 0, 255, 255});
    atlas->SetPixel32(3, 0, Color32{0, 0, 255, 255});
    atlas->SetFilterMode(FilterMode::Bilinear);
    atlas->Apply();
    DrawQuad q = Quad(atlas, {0, 0, 0}, {20, 0, 0}, {0, 4, 0});
    q.u1 = 2;
    q.clampX1 = 2;
    Surface s = Drawn(Frame(), {q});
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(s.GetPixel(x, 2), (Color32{255, 0, 0, 255})) << x;
    }
}

} // namespace
