#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldTextRenderer.h"

#include <algorithm>

using namespace engine;

namespace {

// A 200 x 100 screen looked at by one orthographic scene camera along +z, no canvas anywhere: at size 50 a world
// unit is a pixel and the world origin is the screen point (100, 50).
class WorldTextRendererTest : public UiTest
{
protected:
    void SetUp() override
    {
        UseOffscreen(200, 100);
        auto* go = GameObject::Create("SceneCamera");
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
    }

    // A red, centred label in the world at `centre`, drawn there when `inWorld`.
    static Text* Label(Vector2 centre, bool inWorld)
    {
        auto* go = GameObject::Create("Label");
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({60, 40});
        go->GetTransform()->SetPosition({centre.x, centre.y, 0});
        auto* text = go->AddComponent<Text>();
        text->SetText("田");
        text->SetFontSize(30);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color(1, 0, 0, 1));
        if (inWorld) {
            go->AddComponent<WorldTextRenderer>();
        }
        return text;
    }

    // The screen box of the red pixels; empty (x0 > x1) when there are none.
    struct Ink
    {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        int Width() const { return x1 - x0 + 1; }
        bool Empty() const { return x1 < x0; }
    };
    Ink Drawn()
    {
        app.RunFrame();
        Surface frame = RenderSystem::Get().CaptureLastFrame();
        Ink ink;
        for (int y = 0; y < frame.GetHeight(); ++y) {
            for (int x = 0; x < frame.GetWidth(); ++x) {
                if (frame.GetPixel(x, y).r > 128) {
                    ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y)};
                }
            }
        }
        return ink;
    }

    Camera* camera = nullptr;
};

TEST_F(WorldTextRendererTest, ATextOutsideAnyCanvasDrawsOnlyWithTheRenderer)
{
    Label({40, 0}, false);
    EXPECT_TRUE(Drawn().Empty());
    Label({-40, 0}, true);
    const Ink ink = Drawn();
    ASSERT_FALSE(ink.Empty());
    // Around the screen point (60, 50), about 30 pixels across.
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 60, 3);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 50, 3);
    EXPECT_GT(ink.Width(), 20);
    EXPECT_LT(ink.Width(), 32);
}

TEST_F(WorldTextRendererTest, TheTextPansAndZoomsWithTheSceneCamera)
{
    Label({40, 20}, true);
    const Ink still = Drawn();
    ASSERT_FALSE(still.Empty());
    EXPECT_NEAR((still.x0 + still.x1) / 2.0, 140, 3);
    EXPECT_NEAR((still.y0 + still.y1) / 2.0, 70, 3);

    camera->GetTransform()->SetPosition({40, 20, -10});
    const Ink panned = Drawn();
    EXPECT_NEAR((panned.x0 + panned.x1) / 2.0, 100, 3);
    EXPECT_NEAR((panned.y0 + panned.y1) / 2.0, 50, 3);
    EXPECT_EQ(panned.Width(), still.Width());

    // Twice the size shows twice the world: the label is half as wide on screen.
    camera->SetOrthographicSize(100);
    const Ink zoomed = Drawn();
    ASSERT_FALSE(zoomed.Empty());
    EXPECT_NEAR(zoomed.Width(), still.Width() / 2.0, 3);
}

TEST_F(WorldTextRendererTest, ADisabledTextOrRendererDrawsNothing)
{
    Text* text = Label({0, 0}, true);
    text->SetEnabled(false);
    EXPECT_TRUE(Drawn().Empty());
    text->SetEnabled(true);
    text->GetGameObject()->GetComponent<WorldTextRenderer>()->SetEnabled(false);
    EXPECT_TRUE(Drawn().Empty());
}

} // namespace
