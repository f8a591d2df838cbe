/*
 * Moves soldiers through the running state frame by frame and checks where they stand and how they
 * run. A test places a runner and mostly a target, calls SetRun before naming the target, and then
 * lets time pass. The expected numbers rest on a speed of 80 a second, sixty frames a second and a
 * fight point 36 short of the target. In runState, 0 is the normal run and 2 is milling about.
 */
#include "battle/SoldierFixture.h"

namespace {

using StatesRunTest = SoldierTest;

engine::Vector3 PlaceOf(const HumanEntity& man)
{
    return man.GetEntityObject()->GetTransform()->GetLocalPosition();
}

TEST_F(StatesRunTest, ATargetFarAheadIsAdvancedOnAndANearOneRunToThirtySixShort)
{
    struct Case
    {
        float targetX;
        engine::Vector3 afterOneFrame;
    };
    const float step = 80.0f / 60;
    // 150 ahead: straight on along x. 90 ahead: toward the fight point (54, 0, 16).
    const engine::Vector3 toFightPoint = engine::Vector3(54, 0, 16).Normalized() * step;
    // The target stands 16 off the runner's row. At 150 the runner keeps to his row; at 90 he
    // heads for a point about 56.3 away, so one frame's 1.33 splits into about 1.28 along x and
    // 0.38 along z.
    for (const Case& c : {Case{150, {step, 0, 0}}, Case{90, toFightPoint}}) {
        SCOPED_TRACE(c.targetX);
        auto runner = Soldier("Foot", kLeft, 0, 0);
        auto target = Soldier("Foot", kRight, c.targetX, 16);
        runner->SetRun();
        runner->SetTargetEnemy(target, false);
        Step();
        EXPECT_NEAR(PlaceOf(*runner).x, c.afterOneFrame.x, 1e-3f);
        EXPECT_NEAR(PlaceOf(*runner).z, c.afterOneFrame.z, 1e-3f);
        // Takes the pair off the field, so that the next case meets only its own two men.
        War().leftSoliders->clear();
        War().rightSoliders->clear();
    }
    // At the fight point, with the target in his row and reach, he strikes.
    auto runner = Soldier("Foot", kLeft, 0, 0);
    auto target = Soldier("Foot", kRight, 90, 16);
    runner->SetRun();
    runner->SetTargetEnemy(target, false);
    // A second covers 80, more than the 56.3 to the fight point, which leaves time to arrive and
    // change state. The exact comparison below shows that he does not overshoot.
    StepSeconds(1);
    EXPECT_EQ(PlaceOf(*runner), engine::Vector3(54, 0, 16));
    EXPECT_EQ(runner->GetStateName(), "StatesAttack");
}

TEST_F(StatesRunTest, TheSecondSoldierAtATakenFightPointMillsAboutAndADestroyedTargetIsDropped)
{
    auto first = Soldier("Foot", kLeft, 40, 0);
    auto second = Soldier("Foot", kLeft, -5, 0);
    auto target = Soldier("Foot", kRight, 90, 0);
    for (const auto& man : {first, second}) {
        man->SetRun();
        man->SetTargetEnemy(target, false);
    }
    // The fight point is 90 - 36 = 54. In half a second a man covers 40: the first needs only 14,
    // while the second would get no further than 35, so he gives up the point while still on his
    // way.
    StepSeconds(0.5f);
    EXPECT_EQ(PlaceOf(*first).x, 54);
    EXPECT_EQ(second->runState, 2);
    // The flag stays down while he mills about, so it cannot be used in place of runState.
    EXPECT_FALSE(second->isOnRandomRun);
    // He mills about his own place, not the fight point: he was within 200 of it.
    EXPECT_LE(std::abs(second->targetPosition.x - second->randomRunPos.x), 100);
    EXPECT_LT(second->randomRunPos.x, 30);

    auto runner = Soldier("Foot", kLeft, -500, 0);
    auto doomed = Soldier("Foot", kRight, -420, 0);
    runner->SetRun();
    runner->SetTargetEnemy(doomed, false);
    doomed->Destroy();
    Step();
    EXPECT_EQ(runner->targetEnemy, nullptr);
    // Losing the target costs him no time: in that same frame he still makes a full step straight
    // ahead.
    EXPECT_NEAR(PlaceOf(*runner).x, -500 + 80.0f / 60, 1e-3f);
}

TEST_F(StatesRunTest, WhileAMainGeneralFallsRunningSoldiersOnlyMillAbout)
{
    auto runner = Soldier("Foot", kLeft, -300, 0);
    auto target = Soldier("Foot", kRight, -250, 0);
    runner->SetRun();
    runner->SetTargetEnemy(target, false);
    // The target was set before this change and is only 50 away, so it is the war's state that
    // keeps him from chasing it.
    War().m_statesManager->ChangeState("WarStatesDead");
    Step();
    EXPECT_EQ(runner->runState, 2);
    EXPECT_FALSE(runner->isOnRandomRun);
    EXPECT_EQ(runner->randomRunPos, engine::Vector3(-300, 0, 0));
    // The goal may lie up to 100 to either side of his own place at -300 and up to 50 across, so
    // ranges are checked, not one point.
    EXPECT_GE(runner->targetPosition.x, -400);
    EXPECT_LE(runner->targetPosition.x, -200);
    EXPECT_GE(runner->targetPosition.z, -50);
    EXPECT_LE(runner->targetPosition.z, 50);
}

TEST_F(StatesRunTest, AMovingBackSoldierWithdrawsAndARandomRunEndsInTheNormalRun)
{
    auto man = Soldier("Foot", kRight, 995, 0);
    man->SetMovingBack();
    EXPECT_TRUE(man->FacesPositiveX());
    // He starts 5 short of 1000 and has time to get there; the exact value shows that he stops at
    // that edge.
    StepSeconds(1);
    EXPECT_EQ(PlaceOf(*man).x, 1000);
    man->SetRandomRun(PlaceOf(*man), false);
    StepSeconds(3);
    EXPECT_EQ(man->runState, 0);
    EXPECT_EQ(man->GetStateName(), "StatesRun");
}

} // namespace
