/*
 * Checks the tweens that move a general's HP and MP to a new value over one second. The target is
 * worked out and kept within bounds when the call is made; the value then changes as RunFor plays
 * frames. Running reads the tween manager's count, which shows whether a call started something.
 * The fixture's general begins with HP 80 of 100 and MP 10 of 50, leaving room both ways.
 */
#include "support/EngineFixture.h"

#include "data/GeneralInfo.h"
#include "engine/tween/TweenManager.h"
#include "framework/Utility.h"

#include <cmath>
#include <memory>

namespace {

class UtilityGeneralTweensTest : public EngineTest
{
protected:
    UtilityGeneralTweensTest() : general(std::make_shared<GeneralInfo>())
    {
        general->BaseHP = 100;
        general->SetCurHP(80);
        general->BaseMP = 50;
        general->SetCurMP(10);
    }

    // Frames of 0.05 s until `seconds` have passed.
    void RunFor(double seconds)
    {
        // Rounds because the division can come out just under a whole number, and a plain cast
        // would then lose a frame. One second gives 20 frames.
        for (int frames = static_cast<int>(std::lround(seconds / 0.05)); frames > 0; --frames) {
            app.RunFrame(0.05);
        }
    }
    static int Running() { return engine::TweenManager::Instance().ActiveCount(); }

    std::shared_ptr<GeneralInfo> general;
};

TEST_F(UtilityGeneralTweensTest, HPRisesOverASecondUpToItsBase)
{
    // 80 + 50 would be 130, so the target is cut to the base of 100. Halfway the value lies
    // between the two.
    Utility::AddGeneralHP(general, 50);
    EXPECT_EQ(Running(), 1);
    RunFor(0.5);
    EXPECT_GT(general->CurHP(), 80);
    EXPECT_LT(general->CurHP(), 100);
    RunFor(0.5);
    EXPECT_EQ(general->CurHP(), 100);
    // Two more frames, so that the finished tween has left the manager's count.
    RunFor(0.1);
    EXPECT_EQ(Running(), 0);
}

TEST_F(UtilityGeneralTweensTest, HPFallsWithANegativeAdd)
{
    Utility::AddGeneralHP(general, -30);
    RunFor(1);
    EXPECT_EQ(general->CurHP(), 50);
}

TEST_F(UtilityGeneralTweensTest, NothingStartsWhenTheTargetIsTheCurrentValue)
{
    Utility::AddGeneralHP(general, 0);
    general->SetCurHP(100);
    Utility::AddGeneralHP(general, 20); // lowered to the base, which he has
    general->SetCurMP(0);
    Utility::ReduceGeneralMP(general, 5); // raised to 0, which he has
    Utility::ReduceAddGeneralHP(general, 0);
    EXPECT_EQ(Running(), 0);
}

TEST_F(UtilityGeneralTweensTest, MPFallsToZeroAtTheLowest)
{
    // 10 - 30 would be -20, so the target is raised to 0.
    Utility::ReduceGeneralMP(general, 30);
    EXPECT_EQ(Running(), 1);
    RunFor(1);
    EXPECT_EQ(general->CurMP(), 0);
}

TEST_F(UtilityGeneralTweensTest, AReductionThatWouldRaiseMPAboveItsBaseDoesNothing)
{
    // 10 + 60 is 70, above the base of 50. The call is refused, not cut to 50 as adding HP would
    // be.
    Utility::ReduceGeneralMP(general, -60);
    EXPECT_EQ(Running(), 0);
    Utility::ReduceGeneralMP(general, -20); // 30 is within the base
    RunFor(1);
    EXPECT_EQ(general->CurMP(), 30);
}

TEST_F(UtilityGeneralTweensTest, TheScriptsHPChangeStaysWithinZeroAndTheBase)
{
    // A positive number takes HP away here, the reverse of AddGeneralHP: 80 - 30 = 50, then 50 -
    // 500 stops at 0, and 0 + 500 stops at 100.
    Utility::ReduceAddGeneralHP(general, 30);
    RunFor(1);
    EXPECT_EQ(general->CurHP(), 50);
    Utility::ReduceAddGeneralHP(general, 500);
    RunFor(1);
    EXPECT_EQ(general->CurHP(), 0);
    Utility::ReduceAddGeneralHP(general, -500);
    RunFor(1);
    EXPECT_EQ(general->CurHP(), 100);
}

TEST_F(UtilityGeneralTweensTest, TheTweenKeepsTheGeneralUntilItEnds)
{
    std::weak_ptr<GeneralInfo> watched = general;
    Utility::AddGeneralHP(general, 10);
    // Drops the fixture's own reference, so from here on only the tween keeps the general alive.
    // Tests that use `general` afterwards would meet a null pointer.
    general.reset();
    ASSERT_FALSE(watched.expired());
    RunFor(1.1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(UtilityGeneralTweensTest, ANullGeneralStartsNothing)
{
    Utility::AddGeneralHP(nullptr, 10);
    Utility::ReduceGeneralMP(nullptr, 10);
    Utility::ReduceAddGeneralHP(nullptr, 10);
    EXPECT_EQ(Running(), 0);
}

} // namespace
