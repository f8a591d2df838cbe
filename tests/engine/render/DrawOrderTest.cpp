#include "RenderFixture.h"

using namespace engine;

namespace {

// 40 x 40 pixels under an orthographic camera of size 20: one unit is one pixel, world (0, 0) is pixel (20, 20).
class DrawOrderTest : public RenderTest
{
protected:
    DrawOrderTest()
    {
        UseScreen(40, 40);
        camera = OrthoCamera(20);
    }

    Camera* camera = nullptr;
};

TEST_F(DrawOrderTest, HigherSortingOrderDrawsOnTopWhateverTheDistance)
{
    // Red is farther and made first, but its sorting order is higher.
    AddSprite("red", FlatSprite(20, 20, kRed), {-5, 0, 5}, 1);
    AddSprite("green", FlatSprite(20, 20, kGreen), {5, 0, 0}, 0);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kRed);   // the overlap
    EXPECT_EQ(Pixel(6, 20), kRed);    // red alone
    EXPECT_EQ(Pixel(33, 20), kGreen); // green alone
    EXPECT_EQ(Pixel(1, 1), kBlack);   // the background
}

TEST_F(DrawOrderTest, WithEqualSortingOrderTheNearerSpriteDrawsOnTop)
{
    AddSprite("near", FlatSprite(20, 20, kYellow), {-5, 0, 0});
    // Made after the near one, so creation order alone would put it on top.
    AddSprite("far", FlatSprite(20, 20, kBlue), {5, 0, 3});
    Draw();
    EXPECT_EQ(Pixel(20, 20), kYellow);
    EXPECT_EQ(Pixel(33, 20), kBlue);
}

TEST_F(DrawOrderTest, WithEqualSortingOrderAndDistanceTheLaterSpriteDrawsOnTop)
{
    AddSprite("first", FlatSprite(20, 20, kYellow), {-5, 0, 0});
    AddSprite("second", FlatSprite(20, 20, kBlue), {5, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlue);
}

TEST_F(DrawOrderTest, ChangingTheSortingOrderReordersTheNextFrame)
{
    auto* a = AddSprite("a", FlatSprite(20, 20, kRed), {-5, 0, 0}, 0);
    AddSprite("b", FlatSprite(20, 20, kGreen), {5, 0, 0}, 1);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen);
    a->SetSortingOrder(2);
    app.RunFrame();
    EXPECT_EQ(Pixel(20, 20), kRed);
}

TEST_F(DrawOrderTest, CamerasDrawInOrderOfDepthAndClearAsTheirFlagsSay)
{
    camera->SetBackgroundColor(Color(1, 0, 0, 1));
    auto* overlay = OrthoCamera(20, "overlay");
    overlay->SetDepth(1);
    overlay->SetClearFlags(CameraClearFlags::Depth);
    auto* sprite = AddSprite("square", FlatSprite(10, 10, kGreen), {0, 0, 0});
    sprite->GetGameObject()->SetLayer(8);
    camera->SetCullingMask(~(1 << 8));
    overlay->SetCullingMask(1 << 8);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen); // drawn by the overlay only
    EXPECT_EQ(Pixel(2, 2), kRed);     // the first camera's clear shows through

    // The overlay, drawn last, clears its own half of the screen.
    overlay->SetClearFlags(CameraClearFlags::SolidColor);
    overlay->SetBackgroundColor(Color(0, 0, 1, 1));
    overlay->SetRect(Rect{0.5f, 0, 0.5f, 1});
    Draw();
    EXPECT_EQ(Pixel(2, 2), kRed);
    EXPECT_EQ(Pixel(38, 2), kBlue);
    // In the right half the overlay's view is 20 pixels wide around its centre at pixel 30.
    EXPECT_EQ(Pixel(30, 20), kGreen);

    overlay->SetDepth(-1);
    Draw();
    EXPECT_EQ(Pixel(38, 2), kRed); // now the first camera draws last and clears everything
}

TEST_F(DrawOrderTest, TheCullingMaskHidesLayersAndInactiveOrDisabledRenderersDrawNothing)
{
    auto* r = AddSprite("square", FlatSprite(10, 10, kGreen), {0, 0, 0});
    r->GetGameObject()->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);
    camera->SetCullingMask(-1);
    r->SetEnabled(false);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);
    r->SetEnabled(true);
    r->GetGameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);
    r->GetGameObject()->SetActive(true);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen);
    Object::DestroyImmediate(r->GetGameObject());
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlack);
}

TEST_F(DrawOrderTest, ColourAndAlphaTintTheSprite)
{
    AddSprite("back", FlatSprite(20, 20, Color32{255, 255, 255, 255}), {0, 0, 0}, 0);
    auto* front = AddSprite("front", FlatSprite(20, 20, Color32{255, 255, 255, 255}), {0, 0, 0}, 1);
    front->SetColor(Color(0, 0, 1, 0.5f));
    Draw();
    Color32 p = Pixel(20, 20);
    // Alpha 0.5 is 128 of 255: blue over white keeps 127 of the white.
    EXPECT_EQ(p.r, 127);
    EXPECT_EQ(p.g, 127);
    EXPECT_EQ(p.b, 255);
    front->SetColor(Color(1, 1, 1, 0));
    Draw();
    EXPECT_EQ(Pixel(20, 20), (Color32{255, 255, 255, 255}));
}

TEST_F(DrawOrderTest, QuadsSharingAnEdgeNeverBothDrawAPixel)
{
    // Two half-transparent white sprites side by side, the pair turned by 30 degrees about an odd point: a pixel
    // drawn twice would read 191 instead of 128.
    auto* pair = GameObject::Create("pair");
    pair->GetTransform()->SetLocalPosition({0.3f, 0.17f, 0});
    pair->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    auto* left =
        AddSprite("left", FlatSprite(12, 16, Color32{255, 255, 255, 255}), {-6, 0, 0}, 0, pair->GetTransform());
    auto* right =
        AddSprite("right", FlatSprite(12, 16, Color32{255, 255, 255, 255}), {6, 0, 0}, 0, pair->GetTransform());
    left->SetColor(Color(1, 1, 1, 0.5f));
    right->SetColor(Color(1, 1, 1, 0.5f));
    Draw();
    int covered = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            uint8_t v = Pixel(x, y).r;
            EXPECT_TRUE(v == 0 || v == 128) << x << "," << y << " reads " << int(v);
            covered += v == 128;
        }
    }
    // 24 x 16 pixels of area, give or take the edges.
    EXPECT_NEAR(covered, 24 * 16, 24);
}

} // namespace
