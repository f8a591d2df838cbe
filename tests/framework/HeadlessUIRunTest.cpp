/*
 * Plays one longer session over the UI with real drawing into an offscreen surface: a fade out and
 * in, a floating tip, then a tap on a menu button. The fade is judged by the colour of the pixel
 * in the middle of the screen, the tip by its view in UIManager, and the tap by its click event
 * and its sound. The steps share one app and one menu, and the error log must be empty at the end
 * of them all.
 */
#include "WidgetTestSupport.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/FadePanel.h"
#include "framework/FloatTipsControl.h"
#include "framework/UIManager.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The root's anchors span its whole parent with no size offset, so its Image covers the middle of
// the screen; red 0.9 is about 230 of 255. NewGame is 60 high and anchored 120 away from the
// centre, so it does not cover the pixel that is read.
constexpr const char* kStartMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="StartMenu" layer="5">
    <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
    <Image color="0.9,0.8,0.6,1"/>
    <GameObject name="NewGame" layer="5">
        <RectTransform sizeDelta="240,60" anchoredPosition="0,-120"/>
        <Text text="新游戏" fontSize="32" alignment="4" color="0.2,0.1,0,1"/>
        <Button/>
        <UIButton/>
    </GameObject>
</GameObject>
)";

// A headless run of the UI over the demo content, drawn offscreen: the screen fades out and in, a floating tip
// shows and goes, and a button tapped through the input driver plays its click sound on the silent mixer.
class HeadlessUIRunTest : public WidgetTest
{
protected:
    HeadlessUIRunTest()
    {
        RenderSystem::Get().UseOffscreen(1280, 720);
        UIManager::Reset();
        FadePanel::Reset();
    }
    ~HeadlessUIRunTest() override
    {
        UIManager::Reset();
        FadePanel::Reset();
    }

    // The middle of the 1280 x 720 surface set up in the constructor; the two have to change
    // together.
    static Color32 CentrePixel() { return RenderSystem::Get().GetSurface()->GetPixel(640, 360); }
};

TEST_F(HeadlessUIRunTest, TheScreenFadesOutAndInATipComesAndGoesAndAButtonClicksWithItsSound)
{
    Build(kStartMenu);
    app.RunFrame();
    const Color32 menu = CentrePixel();
    EXPECT_GT(menu.r, 150);

    // Out to black, then the scene would change, then in again.
    std::vector<std::string> steps;
    FadePanel::Instance().FadeOut(0.5f, [&] {
        steps.push_back("black");
        FadePanel::Instance().FadeIn(0.5f, [&] { steps.push_back("clear"); });
    });
    // At 0.45 of 0.5 the fade has 0.1 of its time left, and 1 - 0.1^4 = 0.9999 is black to within
    // a colour step.
    app.Advance(0.45);
    EXPECT_LT(CentrePixel().r, 20);
    // At 0.55 the fade out has ended and the fade in has only just begun. It starts slowly, so the
    // pixel is still dark.
    app.Advance(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"black"}));
    EXPECT_LT(CentrePixel().r, 20);
    app.Advance(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"black", "clear"}));
    // One more frame draws the scene without the overlay, so the pixel can be compared for exact
    // equality with the menu's first colour.
    app.RunFrame();
    EXPECT_EQ(CentrePixel(), menu);
    EXPECT_EQ(UIManager::Instance().GetView("Prefabs/UI/FadePanel"), nullptr);

    FloatTipsControl::Show("新的一月");
    app.Advance(0.6);
    GameObject* tip = UIManager::Instance().GetView("Prefabs/UI/FloatTips");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetComponentInChildren<Text>()->GetText(), "新的一月");
    FloatTipsControl::Hide();
    // Longer than the hide slide, at whose end the view is destroyed.
    app.Advance(0.6);
    EXPECT_EQ(UIManager::Instance().GetView("Prefabs/UI/FloatTips"), nullptr);

    GameObject* newGame = GameObject::Find("UI Root/StartMenu/NewGame");
    int clicks = 0;
    input().AddOnClickEvent(newGame, [&](GameObject*) { ++clicks; });
    // No accept sound may exist before the tap, so the one found playing below must come from it.
    EXPECT_FALSE(AcceptMade());
    // The returned 2 matches the two frames run next, after which the click has arrived.
    EXPECT_EQ(driver().TapObject("UI Root/StartMenu/NewGame"), 2);
    app.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(AcceptPlays());
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

} // namespace
