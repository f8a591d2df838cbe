#include "battle/WarStatesRunning.h"
#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/InputTestSupport.h"

namespace {

// Runs the battle's frame step, as the battle's game state does every frame.
class BattleStepper : public engine::Component
{
protected:
    void Update() override { WarControl::Instance().Update(); }
};

// The battle running on a 1280 x 720 screen (1 pixel is 0.5 x 0.667 design units of a 640 x 480 screen), without a
// game-wide scene camera, so that the screen gives the viewport.
class WarStatesRunningTest : public InputTest
{
protected:
    WarStatesRunningTest()
    {
        WarControl::Reset();
        BattleFightingControl_CS::Reset();
        War().m_statesManager = std::make_shared<WarStatesManager>();
        War().m_statesManager->Initialize();
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
        engine::GameObject::Create("BattleStepper")->AddComponent<BattleStepper>();
    }
    ~WarStatesRunningTest() override { WarControl::Reset(); }

    static WarControl& War() { return WarControl::Instance(); }
    static engine::Vector2 AtViewport(float x, float y) { return {x * 1280, y * 720}; }

    // A press at `from`, moves to each point, a release at the last; the sub-state afterwards.
    std::string Gesture(engine::Vector2 from, std::vector<engine::Vector2> moves = {})
    {
        int frame = 0;
        driver().MouseMove(from, frame);
        driver().MouseDown(0, from, ++frame);
        engine::Vector2 at = from;
        for (engine::Vector2 to : moves) {
            driver().MouseMove(to, ++frame);
            at = to;
        }
        driver().MouseUp(0, at, ++frame);
        RunQueued();
        return War().state();
    }
};

TEST_F(WarStatesRunningTest, ATapOnTheBattlefieldOpensTheMenuButNotInTheHudsStrips)
{
    struct Case
    {
        engine::Vector2 viewport;
        bool opens;
    };
    const Case cases[] = {
        {{0.5f, 0.26f}, true},  {{0.5f, 0.24f}, false}, {{0.06f, 0.5f}, false},
        {{0.94f, 0.5f}, false}, {{0.07f, 0.9f}, true},  {{0.93f, 0.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y);
        War().m_statesManager->ChangeState("WarStatesRunning");
        EXPECT_EQ(Gesture(AtViewport(c.viewport.x, c.viewport.y)), c.opens ? "WarStatesMenu" : "WarStatesRunning");
        EXPECT_EQ(War().IsPause(), c.opens);
        War().m_statesManager->ChangeState("WarStatesRunning");
    }
}

TEST_F(WarStatesRunningTest, APressThatMovesMoreThanFiveDesignUnitsDragsTheCameraAgainstThePointerAndOpensNothing)
{
    const engine::Vector2 start = AtViewport(0.5f, 0.5f);
    // 9.8 pixels are 4.9 design units across: still a tap.
    EXPECT_EQ(Gesture(start, {{start.x + 9.8f, start.y}}), "WarStatesMenu");
    War().m_statesManager->ChangeState("WarStatesRunning");
    EXPECT_EQ(War().m_cameraPosCur, engine::Vector3(0, 0, 0));

    // 10.2 pixels make it a drag; the next 20 pixels right and 30 up move the camera 10 left and 20 nearer.
    War().SetCamearFollow(2);
    EXPECT_EQ(Gesture(start, {{start.x + 10.2f, start.y}, {start.x + 30.2f, start.y + 30}}), "WarStatesRunning");
    EXPECT_NEAR(War().m_cameraPosCur.x, -10, 1e-3);
    EXPECT_NEAR(War().m_cameraPosCur.z, -20, 1e-3);
    // Dragging stops the follow.
    EXPECT_EQ(War().m_camearFollow(), 0);
    EXPECT_FALSE(War().IsPause());
}

TEST_F(WarStatesRunningTest, NoTapCountsWhileTheBattleIsPausedOrTheCameraIsMoving)
{
    War().SetIsPause(true);
    EXPECT_EQ(Gesture(AtViewport(0.5f, 0.5f)), "WarStatesRunning");
    War().SetIsPause(false);
    War().m_isCameraMoving = true;
    EXPECT_EQ(Gesture(AtViewport(0.5f, 0.5f)), "WarStatesRunning");
    War().m_isCameraMoving = false;
    EXPECT_EQ(Gesture(AtViewport(0.5f, 0.5f)), "WarStatesMenu");
}

TEST_F(WarStatesRunningTest, APressOverAHudControlOpensNothingWithAFingerOrWithTheMouse)
{
    // A control of 400 x 400 at the centre of the screen.
    auto* control = engine::GameObject::Create("Control", UIRootCanvas()->GetTransform());
    control->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    control->AddComponent<engine::Image>();
    const engine::Vector2 over = AtViewport(0.5f, 0.5f);
    const engine::Vector2 beside = AtViewport(0.8f, 0.5f);

    driver().TouchTap(over);
    RunQueued();
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_EQ(Gesture(over), "WarStatesRunning");
    EXPECT_EQ(Gesture(beside), "WarStatesMenu");
    War().m_statesManager->ChangeState("WarStatesRunning");
    driver().TouchTap(beside);
    RunQueued();
    EXPECT_EQ(War().state(), "WarStatesMenu");
}

} // namespace
