/*
 * Checks the full-screen fade by starting it, advancing the app's clock and reading the alpha of
 * the overlay's Image. The overlay is a view held by UIManager, so a null view means that the fade
 * has cleaned up. FadePanel and UIManager are singletons, and the fixture resets both around each
 * test. The cases cover both directions, overlapping requests, chaining from a callback and the
 * blocking of touches.
 */
#include "WidgetTestSupport.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/FadePanel.h"
#include "framework/UIManager.h"

#include <vector>

using namespace engine;

namespace {

class FadePanelTest : public WidgetTest
{
protected:
    FadePanelTest()
    {
        FadePanel::Reset();
        UIManager::Reset();
    }
    ~FadePanelTest() override
    {
        // The time scale is global and one test sets it to 0, so it is put back here to keep later
        // tests from running with stopped time.
        Time::SetTimeScale(1);
        FadePanel::Reset();
        UIManager::Reset();
    }

    static FadePanel& fade() { return FadePanel::Instance(); }
    static GameObject* Overlay() { return UIManager::Instance().GetView("Prefabs/UI/FadePanel"); }
    // Reads through the view without a null check, so call it only while the overlay exists.
    static float OverlayAlpha() { return Overlay()->GetComponentInChildren<Image>()->GetColor().a; }
};

TEST_F(FadePanelTest, AFadeOutGoesFromClearToBlackInRealTimeThenTheOverlayGoesAndTheCallbackRuns)
{
    int done = 0;
    // The checks inside the callback fix the order at the end of a fade: the overlay is removed
    // and the fading flag cleared before the callback runs.
    fade().FadeOut(0.5f, [&] {
        ++done;
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_FALSE(fade().IsFading());
    });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->GetName(), "FadePanel");
    EXPECT_EQ(Overlay()->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
    EXPECT_TRUE(fade().IsFading());
    // With scaled time stopped, only a fade that counts real time can move on from here.
    Time::SetTimeScale(0);
    app.Advance(0.25);
    // Out-quart: most of the way at half time.
    EXPECT_NEAR(OverlayAlpha(), 1 - 0.5f * 0.5f * 0.5f * 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    app.Advance(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(fade().IsFading());
}

TEST_F(FadePanelTest, AFadeInGoesFromBlackToClearEasingIn)
{
    int done = 0;
    fade().FadeIn(0.5f, [&] { ++done; });
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1);
    app.Advance(0.25);
    // The fade in follows 1 - t^4: at half time that is 1 - 0.0625 = 0.9375, so the screen is
    // still nearly black and clears mostly in the second half.
    EXPECT_NEAR(OverlayAlpha(), 1 - 0.5f * 0.5f * 0.5f * 0.5f, 0.05f);
    app.Advance(0.3);
    EXPECT_EQ(done, 1);
}

TEST_F(FadePanelTest, AFadeAskedForWhileAnotherRunsIsDroppedWithItsCallback)
{
    std::vector<int> calls;
    fade().FadeOut(0.5f, [&] { calls.push_back(1); });
    app.Advance(0.1);
    fade().FadeOut(0.5f, [&] { calls.push_back(2); });
    fade().FadeIn(0.1f, [&] { calls.push_back(3); });
    // Long enough for all three fades to have ended, so a request that was queued instead of
    // dropped would show up in the list.
    app.Advance(1.0);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(FadePanelTest, AFadeStartedFromTheCallbackKeepsItsOwnCallback)
{
    std::vector<const char*> calls;
    fade().FadeOut(0.2f, [&] {
        calls.push_back("out");
        // The new fade is stored while the old one is still finishing, so the clean-up of the
        // first must not wipe the second's callback.
        fade().FadeIn(0.2f, [&] { calls.push_back("in"); });
    });
    // The fade out ends at 0.2, so at 0.25 the fade in has barely begun and the alpha is still
    // high. The next 0.25 reaches 0.5, past the 0.4 that both need together.
    app.Advance(0.25);
    EXPECT_EQ(calls, (std::vector<const char*>{"out"}));
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_GT(OverlayAlpha(), 0.5f);
    app.Advance(0.25);
    EXPECT_EQ(calls, (std::vector<const char*>{"out", "in"}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(FadePanelTest, TheOverlayTakesTouchesWhileItLasts)
{
    GameObject* city = Target("City", {0, 0});
    int clicks = 0;
    input().AddOnClickEvent(city, [&](GameObject*) { ++clicks; });
    fade().FadeOut(1.0f, {});
    app.RunFrame();
    // The tap lands on the middle of City, which would count a click if the overlay did not lie
    // over it.
    driver().TouchTap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(clicks, 0);
}

} // namespace
