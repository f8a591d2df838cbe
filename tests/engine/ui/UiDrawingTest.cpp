/*
 * Draws small UI trees into a 100 x 100 offscreen picture and checks single pixels for fill,
 * clipping, slicing, tinting and draw order. Each test adds elements to the shared canvas, runs a
 * frame and then reads that frame back, so a change to an element shows only after another
 * RunFrame. The canvas is centred on the screen and one design unit is one pixel, so an element at
 * offset (x, y) has its centre at pixel (50 + x, 50 + y).
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Surface.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

class UiDrawingTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The size must be set before MakeCanvas, which copies the screen size into the canvas's
        // design size. In the other order design units would no longer equal pixels.
        UseOffscreen(100, 100);
        canvas = MakeCanvas();
    }

    Color32 At(int x, int y) { return RenderSystem::Get().CaptureLastFrame().GetPixel(x, y); }

    Canvas* canvas = nullptr;
};

TEST_F(UiDrawingTest, AnImageWithoutASpriteFillsItsRectangleWithItsColour)
{
    Panel("Box", canvas->GetTransform(), {10, 0}, {20, 40}, Color(0, 1, 0, 1));
    app.RunFrame();
    // The box is centred at (60, 50), so it covers x 50..70 and y 30..70. The low edge belongs to
    // it and the high edge does not: x 50 is green, while x 49 and y 70 stay black.
    EXPECT_EQ(At(60, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(50, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(49, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(60, 70), (Color32{0, 0, 0, 255}));
}

TEST_F(UiDrawingTest, ARectMaskClipsWhatLiesBelowIt)
{
    Image* mask = Panel("Mask", canvas->GetTransform(), {0, 0}, {40, 40}, Color(0, 0, 1, 1));
    mask->GetGameObject()->AddComponent<RectMask>();
    // Big is placed from the mask's centre: its own centre is at (70, 50) and it spans x 30..110,
    // y 40..60. The mask spans 30..70 both ways, so x 65 shows Big, x 75 is cut off, and y 35 lies
    // outside Big but inside the mask.
    Image* big = Panel("Big", mask->GetTransform(), {20, 0}, {80, 20}, Color(1, 0, 0, 1));
    app.RunFrame();
    EXPECT_EQ(At(65, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(75, 50), (Color32{0, 0, 0, 255}));   // past the mask's right edge (70)
    EXPECT_EQ(At(40, 35), (Color32{0, 0, 255, 255})); // the mask's own image, under Big
    // Clipped parts take no pointer either.
    EXPECT_EQ(Events().RaycastAll({65, 50})[0].graphic, big);
    EXPECT_TRUE(Events().RaycastAll({75, 50}).empty());
}

TEST_F(UiDrawingTest, ASlicedImageKeepsItsCornersAndStretchesItsMiddle)
{
    // A 6 x 6 picture: 2-pixel red corners, green edges, a blue middle.
    auto tex = Texture::Create(6, 6, "nine");
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            bool edgeX = x < 2 || x >= 4;
            bool edgeY = y < 2 || y >= 4;
            tex->SetPixel32(x, y,
                            edgeX && edgeY   ? Color32{255, 0, 0, 255}
                            : edgeX || edgeY ? Color32{0, 255, 0, 255}
                                             : Color32{0, 0, 255, 255});
        }
    }
    tex->Apply();
    Image* image = Panel("Sliced", canvas->GetTransform(), {0, 0}, {60, 20});
    image->SetSprite(Sprite::Create(tex, Rect{0, 0, 6, 6}));
    image->SetType(Image::Type::Sliced);
    // The borders match the 2-pixel corners of the picture, so the slices fall exactly on its
    // colour changes.
    image->SetBorderMin({2, 2});
    image->SetBorderMax({2, 2});
    app.RunFrame();
    // The rectangle covers x 20..80, y 40..60.
    EXPECT_EQ(At(20, 40), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(21, 41), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(79, 59), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 40), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(20, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(50, 50), (Color32{0, 0, 255, 255}));
    // x 23 is the fourth column of the rectangle, just past the 2-pixel border, so it shows the
    // blue middle. The same pixel is read again below, where only the image type has changed.
    EXPECT_EQ(At(23, 50), (Color32{0, 0, 255, 255}));

    image->SetType(Image::Type::Simple);
    app.RunFrame();
    EXPECT_EQ(At(23, 50), (Color32{0, 255, 0, 255})); // stretched whole: the edge is 20 pixels wide now
}

TEST_F(UiDrawingTest, TheUIDrawsAfterTheSceneCameras)
{
    auto* go = GameObject::Create("Scene Camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(1, 1, 0, 1));
    // A high depth would put this camera after others of lower depth, yet the UI must still come
    // last.
    camera->SetDepth(100);
    Panel("Box", canvas->GetTransform(), {0, 0}, {10, 10}, Color(0, 0, 1, 1));
    app.RunFrame();
    EXPECT_EQ(At(50, 50), (Color32{0, 0, 255, 255}));
    // This pixel lies outside the box. It stays yellow only if the UI pass leaves the camera's
    // picture in place, which the clear flags checked below confirm.
    EXPECT_EQ(At(5, 5), (Color32{255, 255, 0, 255}));
    const FrameDrawList& frame = RenderSystem::Get().GetLastFrame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes.back().clearFlags, CameraClearFlags::Nothing);
}

TEST_F(UiDrawingTest, ColoursTintSprites)
{
    auto tex = Texture::Create(1, 1, "white");
    tex->SetPixel32(0, 0, Color32{255, 255, 255, 255});
    tex->Apply();
    Image* image = Panel("Tinted", canvas->GetTransform(), {0, 0}, {10, 10}, Color(1, 0.5f, 0, 1));
    image->SetSprite(Sprite::Create(tex, Rect{0, 0, 1, 1}));
    app.RunFrame();
    // The texel is white, so the product is the tint itself; 0.5 x 255 = 127.5 comes out as 128.
    EXPECT_EQ(At(50, 50), (Color32{255, 128, 0, 255}));
    image->SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(At(50, 50), (Color32{0, 0, 0, 255}));
}

} // namespace
