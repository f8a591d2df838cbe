/*
 * Checks how a canvas turns design units into screen pixels, and in what order canvases and their
 * children are drawn and hit. The scale rule is tested alone as a plain computation. The other
 * tests build canvases and elements with the fixture's helpers, run frames so that layout and
 * drawing catch up, then read pixels of the captured frame or ask the event and physics systems
 * what lies at a point. Where drawing and hits are both checked, they are checked at the same
 * point, because the topmost image has to be the first hit as well.
 */
#include "UiFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Surface.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <cmath>

using namespace engine;

namespace {

// Inputs and results of the scale rule. A match of 0 takes the width ratio, 1 the height ratio,
// and values between blend the two; size is the screen divided by the scale.
struct ScaleCase
{
    Vector2 screen;
    Vector2 design;
    float match;
    float scale;
    Vector2 size;
};

TEST(CanvasScaleTest, TheMatchRuleBlendsWidthAndHeight)
{
    // The blend is geometric: with a width ratio of 1.5 and a height ratio of 1, a match of 0.5
    // gives sqrt(1.5), about 1.225, where a plain average would give 1.25. A design size of zero
    // counts as one unit, hence the scale of 720. In the NaN case both ratios are 1, so the result
    // shows that the NaN does not spread into the scale or the size.
    const ScaleCase cases[] = {
        {{1280, 720}, {1280, 720}, 1, 1, {1280, 720}},
        {{640, 360}, {1280, 720}, 1, 0.5f, {1280, 720}},
        {{960, 720}, {1280, 720}, 1, 1, {960, 720}},      // 4:3 by height: narrower canvas
        {{960, 720}, {1280, 720}, 0, 0.75f, {1280, 960}}, // by width: taller canvas
        {{1920, 720}, {1280, 720}, 0.5f, std::sqrt(1.5f), {1920 / std::sqrt(1.5f), 720 / std::sqrt(1.5f)}},
        {{640, 480}, {640, 480}, 1, 1, {640, 480}},
        {{1, 1}, {1280, 720}, 1, 1.0f / 720, {720, 720}},
        {{0, -5}, {1280, 720}, 1, 1.0f / 720, {720, 720}}, // nonsense sizes count as one pixel
        {{1280, 720}, {0, 0}, 1, 720, {1280.0f / 720, 1}},
        {{1280, 720}, {1280, 720}, std::nanf(""), 1, {1280, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        CanvasScale s = CanvasScale::Compute(c.screen, c.design, c.match);
        // The scales run from 1/720 to 720, so the tolerance is relative; a fixed one that suits
        // the large scale would let a wrong small one pass.
        EXPECT_NEAR(s.scale, c.scale, 1e-4f * c.scale);
        EXPECT_NEAR(s.size.x, c.size.x, 1e-2f);
        EXPECT_NEAR(s.size.y, c.size.y, 1e-2f);
    }
}

class CanvasTest : public UiTest
{
};

TEST_F(CanvasTest, TheRootCanvasSpansTheScreenInDesignUnits)
{
    UseOffscreen(960, 720);
    Canvas* canvas = MakeCanvas();
    canvas->SetDesignSize({1280, 720});
    app.RunFrame();
    // Height decides here: 720 / 720 is a scale of 1, so the canvas is 960 wide. Matching the
    // width would give 1280 x 960.
    EXPECT_EQ(canvas->GetRectTransform()->GetSize(), (Vector2{960, 720}));
    Camera* camera = canvas->GetUICamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->IsEnabled()); // the scene's passes leave it out
    EXPECT_TRUE(camera->IsOrthographic());
    // An orthographic size is half the visible height, so 720 units give 360.
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 360);
    // Anchored to the top right corner and moved in by half its size, so at a scale of 1 its
    // centre lies at 960 - 5 and 720 - 5. Screen y grows upwards.
    RectTransform* corner = Element("Corner", canvas->GetTransform(), {-5, -5}, {10, 10}, {1, 1}, {1, 1});
    Vector2 screen = UIGeometry::ScreenCenter(*corner);
    EXPECT_NEAR(screen.x, 955, 0.01);
    EXPECT_NEAR(screen.y, 715, 0.01);
}

TEST_F(CanvasTest, TheCanvasFollowsTheWindowSize)
{
    UseOffscreen(1280, 720);
    Canvas* canvas = MakeCanvas();
    app.RunFrame();
    UseOffscreen(640, 480);
    app.RunFrame();
    // The design height stays 720 while the window shrinks, so the scale is 2/3 and the width in
    // units is 640 / (2/3) = 960.
    EXPECT_NEAR(canvas->GetScaleFactor(), 480.0f / 720, 1e-5);
    EXPECT_NEAR(canvas->GetRectTransform()->GetSize().x, 960, 0.01);
}

TEST_F(CanvasTest, ACanvasWithAHigherSortOrderDrawsAboveUIRootAndTakesTheRaycast)
{
    UseOffscreen(64, 64);
    // Made first, outside "UI Root", but with a higher sort order.
    Canvas* overlay = MakeCanvas("GrayPanel", 10);
    Image* top = Panel("Top", overlay->GetTransform(), {0, 0}, {20, 20}, Color(0, 0, 1, 1));
    Canvas* root = MakeCanvas("UI Root", 0);
    // Both panels share the centre. A point 15 to the right is past the half width of 10 of Top
    // but within the 20 of Under, so the lower canvas shows there.
    Image* under = Panel("Under", root->GetTransform(), {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    app.RunFrame();
    Surface frame = RenderSystem::Get().CaptureLastFrame();
    EXPECT_EQ(frame.GetPixel(32, 32), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(frame.GetPixel(32 + 15, 32), (Color32{255, 0, 0, 255}));

    // Hits from all canvases come in one list, topmost first, in line with the pixels above.
    auto hits = Events().RaycastAll({32, 32});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, top);
    EXPECT_EQ(hits[1].graphic, under);
    // Asking one canvas leaves out the other, even where the other covers it.
    auto rootOnly = Events().Raycast(root, {32, 32});
    ASSERT_EQ(rootOnly.size(), 1u);
    EXPECT_EQ(rootOnly[0].graphic, under);
    EXPECT_TRUE(Events().Raycast(overlay, {5, 5}).empty());

    // Lowering the sort order puts it under again.
    overlay->SetSortOrder(-1);
    // The captured picture belongs to the last frame, so the new order can be seen only after
    // another one has run.
    app.RunFrame();
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Events().RaycastAll({32, 32})[0].graphic, under);
}

TEST_F(CanvasTest, WithinACanvasLaterSiblingsDrawOnTop)
{
    UseOffscreen(64, 64);
    Canvas* root = MakeCanvas();
    Panel("Back", root->GetTransform(), {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    Image* front = Panel("Front", root->GetTransform(), {0, 0}, {20, 20}, Color(0, 1, 0, 1));
    app.RunFrame();
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{0, 255, 0, 255}));
    // Siblings are drawn from first to last. As first sibling the smaller green panel goes under
    // the 40 x 40 red one, which hides it completely.
    front->GetTransform()->SetAsFirstSibling();
    app.RunFrame();
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{255, 0, 0, 255}));
}

TEST_F(CanvasTest, ANestedCanvasThatOverridesSortingDrawsAsALayerOfItsOwn)
{
    UseOffscreen(64, 64);
    Canvas* root = MakeCanvas();
    Image* popupImage = Panel("Popup", root->GetTransform(), {0, 0}, {20, 20}, Color(0, 0, 1, 1));
    auto* popup = popupImage->GetGameObject()->AddComponent<Canvas>();
    popup->SetOverrideSorting(true);
    popup->SetSortOrder(5);
    // A later sibling that is larger than the popup, so it would cover the popup if sibling order
    // decided. The popup's own sort order lifts it above.
    Panel("Cover", root->GetTransform(), {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    app.RunFrame();
    // Overriding the sorting gives the canvas a layer of its own, but it is still nested and does
    // not become a root.
    EXPECT_FALSE(popup->IsRootCanvas());
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Events().RaycastAll({32, 32})[0].graphic, popupImage);
    // Without the override it draws in its parent's order, under the later sibling.
    popup->SetOverrideSorting(false);
    app.RunFrame();
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{255, 0, 0, 255}));
}

TEST_F(CanvasTest, UIElementsWithCollidersAreHitInUICameraSpaceInDrawOrder)
{
    Canvas* root = MakeCanvas();
    root->GetTransform()->SetPosition({5000, 0, 0}); // far from the scene's own colliders
    RectTransform* back = Element("Back", root->GetTransform(), {0, 0}, {200, 200});
    back->GetGameObject()->AddComponent<BoxCollider2D>()->SetSize({200, 200});
    RectTransform* front = Element("Front", root->GetTransform(), {0, 0}, {50, 50});
    front->GetGameObject()->AddComponent<BoxCollider2D>()->SetSize({50, 50});
    front->GetTransform()->SetAsFirstSibling(); // drawn first, so under Back
    app.RunFrame();

    // The centre of the 1280 x 720 screen maps to the canvas position at x = 5000, where both
    // boxes overlap. Going through the scene camera would miss them.
    Camera* ui = root->GetUICamera();
    Vector3 world = ui->ScreenToWorldPoint({640, 360, 0});
    EXPECT_NEAR(world.x, 5000, 0.01);
    auto hits = Physics2D::Instance().OverlapPointAll({world.x, world.y});
    ASSERT_EQ(hits.size(), 2u);
    // The order follows the drawing and not age or size: Back was made first, yet comes first in
    // the hits because Front was moved beneath it.
    EXPECT_EQ(hits[0]->GetGameObject(), back->GetGameObject());
    EXPECT_EQ(Physics2D::Instance().Raycast({world.x, world.y}).collider->GetGameObject(), back->GetGameObject());
    // The scene camera's world does not reach it.
    EXPECT_EQ(Physics2D::Instance().OverlapPoint({0, 0}), nullptr);
}

TEST_F(CanvasTest, TinyAndEmptyScreensDoNotBreakTheUI)
{
    Canvas* root = MakeCanvas();
    Panel("Panel", root->GetTransform(), {0, 0}, {300, 100});
    auto* text = Element("Text", root->GetTransform(), {0, 0}, {200, 50})->GetGameObject()->AddComponent<Text>();
    text->SetText("天下大势");
    // The sizes cover a single pixel, a height far beyond the width, and no pixels at all. The tap
    // sends input through the UI at each size, so hit testing meets these screens as well as
    // layout.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 900}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        UseOffscreen(w, h);
        Driver().Tap({0, 0});
        RunQueued();
        // The canvas size is the screen divided by this factor, so a zero or a NaN would spread to
        // the elements on the canvas.
        EXPECT_TRUE(std::isfinite(root->GetScaleFactor()));
        EXPECT_GT(root->GetScaleFactor(), 0);
    }
}

TEST_F(CanvasTest, DisablingACanvasStopsItsDrawingAndItsEvents)
{
    UseOffscreen(64, 64);
    Canvas* root = MakeCanvas();
    Panel("Panel", root->GetTransform(), {0, 0}, {40, 40}, Color(1, 0, 0, 1));
    app.RunFrame();
    EXPECT_EQ(UISystem::Get().GetLayers().size(), 1u);
    // The whole game object is switched off, not just the canvas component; its layer has to be
    // gone after the next frame, and with it both pixels and hits.
    root->GetGameObject()->SetActive(false);
    app.RunFrame();
    EXPECT_TRUE(UISystem::Get().GetLayers().empty());
    EXPECT_TRUE(Events().RaycastAll({32, 32}).empty());
    // With no layer left, the pixel is the opaque black of the empty frame.
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(32, 32), (Color32{0, 0, 0, 255}));
}

} // namespace
