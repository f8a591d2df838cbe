#include "skills/WiseFixture.h"

namespace {

// The battle state runs with the scene scripts; two pairs of the same armies, whose strategists raise their own
// general's base MP (Left) and strength (Right), and whose second pair carry chaos and the advance.
class WiseLifetimeTest : public WiseTest
{
protected:
    WiseLifetimeTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        Run("WarState = {} function WarState.OnEnter() end function WarState.OnExit() end");
        leftNext = AddGeneral("左二");
        rightNext = AddGeneral("右二");
        for (const auto& g : {leftNext, rightNext}) {
            g->BaseMP = 100;
            g->SetCurMP(100);
        }
        ArmiesMeet({kLeft, "左二", kLeftWise}, {kRight, "右二", kRightWise});
        War().LeftArmy->Wise = kLeftWise;
        War().RightArmy->Wise = kRightWise;
        leftWise->UseWiseSkill = 13;  // level 1: a quarter of the base MP on top of a full MP
        rightWise->UseWiseSkill = 22; // level 1: strength +5
        WriteGeneralHidden({{"左二", {"15"}, {100}}, {"右二", {"23"}, {100}}});
    }

    // The next pair chosen until its chaos and advance both came out (each 50 %).
    void ChooseNextPairWithChaosAndAdvance()
    {
        for (uint32_t seed = 1; seed < 200; ++seed) {
            engine::Random::InitState(seed);
            War().SetGeneralName("左二", "右二", 0, 1, "");
            if (Wise().IsArmyChaosLeft && Wise().IsBiJinDiJunRight) {
                return;
            }
        }
        FAIL() << "no seed gives chaos and the advance";
    }

    std::shared_ptr<GeneralInfo> leftNext, rightNext;
};

// The scripts choose the next pairs while the battle state is current, then enter it again: the first duel's base
// MP and strength come back once, the pair chosen and replaced before any field gives its changes back too, and the
// pair the field is built for keeps its values.
TEST_F(WiseLifetimeTest, PairsChosenDuringTheBattleSettleEachControllerOnceAndKeepTheBuiltOnes)
{
    War().SetGeneralName(kLeft, kRight, 0, 1, "");
    States().ChangeState("WarState");
    EXPECT_EQ(left->BaseMP, 125);
    EXPECT_EQ(right->Strength, 55);

    War().SetGeneralName("左二", "右二", 0, 1, "");
    EXPECT_EQ(left->BaseMP, 100);
    EXPECT_EQ(right->Strength, 50);
    ChooseNextPairWithChaosAndAdvance();
    EXPECT_EQ(leftNext->BaseMP, 125) << "each replaced choice gave its raise back";
    EXPECT_EQ(rightNext->Strength, 55);

    States().ChangeState("WarState");
    EXPECT_TRUE(Wise().IsArmyChaosLeft);
    EXPECT_TRUE(Wise().IsBiJinDiJunRight);
    EXPECT_EQ(left->BaseMP, 100);
    EXPECT_EQ(right->Strength, 50);
    EXPECT_EQ(leftNext->BaseMP, 125);
    EXPECT_EQ(rightNext->Strength, 55);

    War().UnInitialize();
    EXPECT_EQ(leftNext->BaseMP, 100);
    EXPECT_EQ(rightNext->Strength, 50);
    EXPECT_FALSE(Wise().IsArmyChaosLeft) << "the chaos ends with the field";
    War().UnInitialize();
    EXPECT_EQ(leftNext->BaseMP, 100);
    EXPECT_EQ(rightNext->Strength, 50);
}

} // namespace
