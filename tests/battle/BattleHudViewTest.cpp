/*
 * Checks what the HUD view makes of the battle's data: gauges, minimap, scenery, bars, clock and
 * aide panels. A test usually sets a number in the battle, the control or the view, runs a frame
 * and compares an object's place, width, colour or text; a few calls take effect at once and need
 * no frame. Many expected values lie on straight lines between fixed ends, so a changed end shifts
 * the values in between as well.
 */
#include "battle/BattleHudFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "battle/TestMan.h"

#include <tuple>

namespace {

using BattleHudViewTest = BattleHudTest;

TEST_F(BattleHudViewTest, AGaugesClipPanelGrowsFromThirtyToTwoHundredNinetyTwo)
{
    Field();
    EXPECT_EQ(Width(View().m_swordLeftClipPanel), 161);
    // The width is 30 + 262 times the share: 0.5 gives 30 + 131 = 161, which is also the width
    // found at the start.
    for (const auto& [percent, width] : {std::pair{0.0f, 30.0f}, {0.5f, 161.0f}, {1.0f, 292.0f}}) {
        Hud().SetLeftSword(percent);
        Hud().SetRightSword(percent);
        EXPECT_EQ(Width(View().m_swordLeftClipPanel), width) << percent;
        EXPECT_EQ(Width(View().m_swordRightClipPanel), width) << percent;
    }
}

TEST_F(BattleHudViewTest, AFullGaugesSwordFadesOutAndInTwiceASecondUntilTheCast)
{
    Field();
    const float frame = 1.0f / 60;
    Hud().m_rightGeneralSword = 100;
    // The alpha falls evenly from 1 to 0 over a quarter of a second and climbs back over the next:
    // at 0.125 s it is half way down, at 0.5.
    for (const auto& [clock, alpha] : {std::pair{0.0f, 1.0f}, {0.125f, 0.5f}, {0.25f, 0.0f}, {0.375f, 0.5f}, {0.5f, 1.0f}}) {
        // Set one frame early, because the frame's own step brings the clock to the wanted value.
        View().m_rightSwordTime = clock - frame;
        app.RunFrame();
        EXPECT_NEAR(Alpha(View().m_swordRightSword), alpha, 1e-3) << clock;
    }
    // One step past half a second the clock starts again at 0, without carrying over the extra
    // sixtieth.
    View().m_rightSwordTime = 0.5f;
    app.RunFrame();
    EXPECT_NEAR(View().m_rightSwordTime, 0, 1e-6);
    // Brings the sword to its invisible point first, so that the reset has an alpha to restore.
    View().m_rightSwordTime = 0.25f - frame;
    app.RunFrame();
    Hud().SetRightSwordReset();
    EXPECT_EQ(View().m_swordRightSword->GetComponent<engine::Image>()->GetColor(), engine::Color(1, 1, 1, 1));
    // Below full the clock holds.
    const float held = View().m_rightSwordTime;
    app.RunFrame();
    EXPECT_EQ(View().m_rightSwordTime, held);
}

TEST_F(BattleHudViewTest, TheMinimapsDotsArePooledAndHiddenWhenTheArmyShrinks)
{
    Field();
    WarControl::ManList& soldiers = *War().leftSoliders;
    // Drops the battle's own men, so that the dots counted are those of the men made here.
    soldiers.clear();
    // Holds the full set of 30, from which soldiers is refilled with 30, 20 and again 30 men.
    std::vector<WarControl::ManPtr> men;
    for (int i = 0; i < 30; ++i) {
        men.push_back(TestMan::Make(1, {1100.0f - 100.0f * static_cast<float>(i), 0, 200}));
    }
    const auto shown = [this] {
        size_t n = 0;
        for (const auto& dot : View().m_listRedPoint) {
            n += dot->IsActiveSelf();
        }
        return n;
    };
    for (const size_t count : {30u, 20u, 30u}) {
        soldiers.assign(men.begin(), men.begin() + static_cast<std::ptrdiff_t>(count));
        app.RunFrame();
        // The pool keeps its 30 dots when 20 men are left: ten are switched off, and the third
        // pass shows them again.
        EXPECT_EQ(View().m_listRedPoint.size(), 30u);
        EXPECT_EQ(shown(), count);
    }
    // An x of 1100 on the field maps to 71 and a z of 200 to 14. Height plays no part, as the 5 in
    // the point converted below shows.
    EXPECT_EQ(At(View().m_listRedPoint[0]), engine::Vector3(71, 14, 0));
    EXPECT_EQ(View().m_listRedPoint[0]->GetTransform()->GetParent(), View().m_MinimapRoot->GetTransform());
    EXPECT_EQ(BattleFightingView_CS::GetMinimapPoint({-1100, 5, -200}), engine::Vector3(-71, -14, 0));
    ASSERT_NE(View().m_leftGeneralPoint.Get(), nullptr);
    EXPECT_TRUE(View().m_leftGeneralPoint->IsActiveSelf());
    // Outside the fight's sub-states the dots stand still.
    soldiers.clear();
    // The list is empty by now, so an update would hide the 30 dots; their staying visible proves
    // that none took place.
    War().m_statesManager->ChangeState("WarStatesEnd");
    app.RunFrame();
    EXPECT_EQ(shown(), 30u);
    soldiers.clear();
}

TEST_F(BattleHudViewTest, ATapOnTheMinimapMovesTheCameraWithinTheField)
{
    Field();
    struct Case
    {
        engine::Vector2 pointer;
        float cameraX, cameraZ;
    };
    // The far right edge at the minimap's middle row, 36 pixels up (216 design units below the centre at 1.5
    // pixels each), then its top edge at the centre; the pointer counts up from the bottom.
    for (const Case c : {Case{{1250, 36}, 1000, 0}, Case{{640, 100}, 0, 180}}) {
        engine::Input::Driver().MouseMove(c.pointer);
        // The frame takes in the new pointer position, which the handler uses, as its argument is
        // null.
        app.RunFrame();
        Hud().OnMinimapButton(nullptr);
        const engine::Vector3 place = camera->GetGameObject()->GetTransform()->GetLocalPosition();
        // Both taps point past the camera's range, which ends at 1000 in x and 180 in z. The
        // second is 64 pixels, or about 42.7 design units, above the middle row, where 14 units
        // already stand for the field's 200.
        EXPECT_NEAR(place.x, c.cameraX, 1e-3);
        EXPECT_NEAR(place.z, c.cameraZ, 1e-3);
        app.RunFrame();
        // The marker follows the camera in the next frame, by 65/1100 in x and 7/200 in z: 1000
        // gives about 59.1 and 180 gives 6.3.
        EXPECT_NEAR(At(View().m_MinimapFrame).x, c.cameraX * 65 / 1100, 1e-3);
        EXPECT_NEAR(At(View().m_MinimapFrame).y, c.cameraZ * 7 / 200, 1e-3);
    }
    EXPECT_NEAR(At(View().m_MinimapFrame).y, 6.3, 1e-3);
    // Not while paused in the menu.
    Menu();
    engine::Input::Driver().MouseMove({0, 30});
    app.RunFrame();
    Hud().OnMinimapButton(nullptr);
    EXPECT_NEAR(camera->GetGameObject()->GetTransform()->GetLocalPosition().z, 180, 1e-3);
}

TEST_F(BattleHudViewTest, TheSceneryLayersSlideByTheirWidthBeyondTheScreen)
{
    Field();
    engine::GameObject* layers[3];
    const float widths[3] = {1440, 1040, 640};
    for (int i = 0; i < 3; ++i) {
        layers[i] = engine::GameObject::Create("Layer");
        layers[i]->GetTransform()->SetLocalPosition({7, 3, 2});
    }
    View().m_foreground = layers[0];
    View().m_frontSize = {widths[0], 100};
    View().m_midground = layers[1];
    View().m_midSize = {widths[1], 100};
    // A missing layer is left alone; the others still move.
    View().m_background = nullptr;
    // A layer moves against the camera by (width - 640) / 2 for 1000 units of camera x. For 1440
    // that is 400, so a camera at 500 gives -200; for 1040 it is 200, which gives -100.
    for (const auto& [cameraX, front, mid] : {std::tuple{0.0f, 0.0f, 0.0f}, {500.0f, -200.0f, -100.0f}, {-1000.0f, 400.0f, 200.0f}}) {
        War().SetCameraPosition({cameraX, 0, 0});
        View().UpdateBackground();
        EXPECT_EQ(layers[0]->GetTransform()->GetLocalPosition(), engine::Vector3(front, 3, 2)) << cameraX;
        EXPECT_EQ(layers[1]->GetTransform()->GetLocalPosition().x, mid) << cameraX;
    }
    // The third object was not handed to the view, so it keeps its x of 7.
    EXPECT_EQ(layers[2]->GetTransform()->GetLocalPosition().x, 7);
}

TEST_F(BattleHudViewTest, ABarsMaskSitsAtItsOriginForNoHpOrNoBase)
{
    Field();
    engine::GameObject* mask = View().m_leftHPBar->GetTransform()->Find("Blood/Mask")->GetGameObject();
    // A full bar has its mask shifted by the mask's own width, so the expected places are shares
    // of it: 50 of 100 HP gives half.
    const float width = Width(mask);
    struct Case
    {
        int hp, base;
        float x;
    };
    // A base of 0 cannot be divided by: the mask goes to 0 while the text still reads 30/0.
    for (const Case c : {Case{100, 100, width}, Case{50, 100, width / 2}, Case{0, 100, 0}, Case{30, 0, 0}}) {
        left->SetCurHP(c.hp);
        left->BaseHP = c.base;
        app.RunFrame();
        EXPECT_EQ(mask->GetTransform()->GetLocalPosition().x, c.x) << c.hp << "/" << c.base;
        EXPECT_EQ(TextOf(View().m_l_VitInt), std::to_string(c.hp) + "/" + std::to_string(c.base));
    }
    right->SetCurMP(25);
    app.RunFrame();
    // The player's bar is mirrored: a quarter of the MP puts the mask at minus a quarter of the
    // width.
    EXPECT_EQ(View().m_rightMPBar->GetTransform()->Find("Magic/Mask")->GetLocalPosition().x, -width / 4);
    EXPECT_EQ(TextOf(View().m_r_Soldier), "15人");
}

TEST_F(BattleHudViewTest, TheBattleTimeCountsOnlyWhileTheFightRuns)
{
    Field();
    // 186 frames make 3.1 s, and whole seconds are counted, so 3.
    RunFor(3.1);
    EXPECT_EQ(View().m_timeLeft, 3);
    EXPECT_EQ(TextOf(View().m_TimeInt), "3");
    for (const char* state : {"WarStatesMenu", "WarStatesMagic", "WarStatesBeginning"}) {
        War().m_statesManager->ChangeState(state);
        // The pause is lifted so that the state by itself has to hold the count.
        War().SetIsPause(false);
        RunFor(2);
        EXPECT_EQ(View().m_timeLeft, 3) << state;
    }
}

TEST_F(BattleHudViewTest, AnAidesPanelShowsWhileHeIsOnTheField)
{
    Field(1, 1, "左副", "右副");
    EXPECT_TRUE(View().m_aideLeftRoot->IsActiveSelf());
    EXPECT_TRUE(View().m_aideRightRoot->IsActiveSelf());
    EXPECT_EQ(TextOf(View().m_aideRightName), "右副");
    EXPECT_FALSE(View().m_aideButtonRoot->IsActiveSelf());
    Hud().OnButtonAideFace(nullptr);
    EXPECT_TRUE(View().m_aideButtonRoot->IsActiveSelf());
    Hud().OnButtonAideStandby(nullptr);
    EXPECT_FALSE(View().m_aideButtonRoot->IsActiveSelf());
    // The panels follow the battle's aide pointers from frame to frame, so clearing the right one
    // hides that side alone.
    War().m_aideRight = nullptr;
    app.RunFrame();
    EXPECT_FALSE(View().m_aideRightRoot->IsActiveSelf());
    EXPECT_TRUE(View().m_aideLeftRoot->IsActiveSelf());
}

} // namespace
