/*
 * Checks the timing of the HUD's floating tip against a hand-built HUD that holds nothing but the
 * tip. TipOnlyHud has to run before a test reads tip or text, which are null until then. RunFor
 * moves the frames on, and the tip's height tells its phase: 400 is the resting place, 200 the
 * shown one.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleFightingView_CS.h"
#include "engine/ui/Text.h"

namespace {

class BattleFloatTipTest : public BattleTest
{
protected:
    BattleFightingControl_CS& Hud() { return BattleFightingControl_CS::Instance(); }

    // A HUD of only the tip: its root and its text.
    void TipOnlyHud()
    {
        engine::GameObject* hud = engine::GameObject::Create("BattleFighting");
        engine::GameObject* ui = engine::GameObject::Create("BattleUI", hud->GetTransform());
        tip = engine::GameObject::Create("FloatTips", ui->GetTransform());
        tip->GetTransform()->SetLocalPosition({0, 400, 0});
        text = engine::GameObject::Create("Message", tip->GetTransform())->AddComponent<engine::Text>();
        auto* view = hud->AddComponent<BattleFightingView_CS>();
        view->Initialize(hud);
        Hud().m_view = view;
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 2.1 s gives 126.5, cut to 126
    // frames.
    void RunFor(double seconds) { app.RunFrames(static_cast<int64_t>(seconds * 60 + 0.5)); }
    float TipY() const { return tip->GetTransform()->GetLocalPosition().y; }

    engine::GameObject* tip = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(BattleFloatTipTest, ATipDropsInAndRisesAwayAfterThreeSecondsOfRealTime)
{
    TipOnlyHud();
    // With game time stopped, a tip driven by scaled time would stay at 400.
    engine::Time::SetTimeScale(0);
    Hud().ShowFloatTips("敌方必杀技: 火计");
    EXPECT_TRUE(tip->IsActiveSelf());
    EXPECT_EQ(text->GetText(), "敌方必杀技: 火计");
    RunFor(1);
    EXPECT_EQ(TipY(), 200);
    RunFor(2.1);
    EXPECT_GT(TipY(), 200);
    RunFor(1);
    EXPECT_EQ(TipY(), 400);
    EXPECT_TRUE(tip->IsActiveSelf());
}

TEST_F(BattleFloatTipTest, ASecondTipTakesTheTextAndStartsTheWaitAgain)
{
    TipOnlyHud();
    Hud().ShowFloatTips("敌方必杀技: 火计");
    RunFor(2);
    Hud().ShowFloatTips("我方必杀技: 落石");
    EXPECT_EQ(text->GetText(), "我方必杀技: 落石");
    // 4.5 s after the first tip but 2.5 s after the second: the first one's wait would be over by
    // now.
    RunFor(2.5);
    EXPECT_EQ(TipY(), 200);
    RunFor(1.2);
    EXPECT_EQ(TipY(), 400);
}

TEST_F(BattleFloatTipTest, WithoutAHudATipIsDropped)
{
    Hud().ShowFloatTips("敌方必杀技: 火计");
    RunFor(4);
    SUCCEED();
}

} // namespace
