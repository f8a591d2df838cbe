#include "battle/GeneralFixture.h"
#include "battle/SoldierFixture.h"
#include "data/XMLReadWise.h"
#include "engine/core/Random.h"

namespace {

// A field whose strategists (the aides' records, named by the armies) hold skills of the test's own rows.
class WiseBattleTest : public GeneralTest
{
protected:
    WiseBattleTest()
    {
        LuaDataManager::Wise = std::make_shared<XMLReadWise>(
            SheetText{"Config/kq02/Wise", "<root><RECORD Sequence=\"59\" WiseLevel=\"1\" NAME=\"封\"/>"
                                          "<RECORD Sequence=\"79\" WiseLevel=\"1\" NAME=\"生\"/></root>"});
        LuaDataManager::Magic = std::make_shared<XMLReadMagic>(
            SheetText{"Config/kq02/Magic", "<root><RECORD Sequence=\"501\" NAME=\"火计\" MP=\"10\"/></root>"});
        War().LeftArmy->Wise = "左副";
        War().RightArmy->Wise = "右副";
        left->Skill = {501};
        left->SkillLevel = {0};
    }

    // The field of the pair, built once the strategist skills came out as `wanted` (the draws of the pair's
    // choice and of the skills vary with the seed).
    void FieldWhere(const std::function<bool()>& wanted)
    {
        for (uint32_t seed = 1; seed < 200; ++seed) {
            engine::Random::InitState(seed);
            if (War().m_warScene) {
                War().UnInitialize();
            }
            War().SetGeneralName("左将", "右将", 1, 1, "");
            if (wanted()) {
                War().Initialize();
                for (const auto& g : {left, right}) {
                    g->SetCurHP(std::min(g->CurHP(), g->BaseHP));
                }
                BattleFightingControl_CS::Instance().Initialize();
                War().m_statesManager->ChangeState("WarStatesRunning");
                War().SetIsPause(false);
                return;
            }
        }
        FAIL() << "no seed gives the wanted skills";
    }
    static WiseControl& Wise() { return WiseControl::Instance(); }
};

// The Right strategist seals the Left side: its general never casts, however full his gauge and MP.
TEST_F(WiseBattleTest, ASealedLeftSideNeverCasts)
{
    rightAide->UseWiseSkill = 59;
    FieldWhere([] { return Wise().IsSealMagicLeft; });
    for (int i = 0; i < 3; ++i) {
        left->SetCurMP(100);
        BattleFightingControl_CS::Instance().m_leftGeneralSword = 100;
        Left().CheckLeftGeneralMagicRelease();
        EXPECT_EQ(MagicControl::Instance().RunningCount(), 0u);
    }
}

// The Right strategist's rebirth, won at low HP, restores the general's HP once; the next fall ends the duel.
TEST_F(WiseBattleTest, ARebirthRestoresTheGeneralsHPOnce)
{
    rightAide->UseWiseSkill = 79;
    right->SetCurHP(0); // the choice of the pair gives him 10: a chance of 45 %
    FieldWhere([] { return Wise().IsRebornRight; });
    right->SetCurHP(20);
    EXPECT_TRUE(Right().OnDamage(150, 2, false));
    EXPECT_EQ(right->CurHP(), 100);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_TRUE(Right().OnDamage(150, 2, false));
    EXPECT_EQ(right->CurHP(), 0);
    EXPECT_EQ(War().state(), "WarStatesDead");
}

// The Left strategist's chaos scatters the Right soldiers over the Right half when the field is built.
class WiseChaosTest : public SoldierTest
{
};

TEST_F(WiseChaosTest, AStrategistsChaosScattersTheEnemySoldiersAtSetUp)
{
    LuaDataManager::Wise = std::make_shared<XMLReadWise>(
        SheetText{"Config/kq02/Wise", "<root><RECORD Sequence=\"15\" WiseLevel=\"1\" NAME=\"乱\"/></root>"});
    AddGeneral("左师")->UseWiseSkill = 15;
    War().LeftArmy->Wise = "左师";
    left->UseForce = "Foot";
    right->UseForce = "Foot";
    bool chaos = false;
    for (uint32_t seed = 1; seed < 200 && !chaos; ++seed) {
        engine::Random::InitState(seed);
        War().UnInitialize();
        War().SetGeneralName("左将", "右将", 0, 1, "");
        chaos = WiseControl::Instance().IsArmyChaosLeft;
    }
    ASSERT_TRUE(chaos);
    War().Initialize();
    ASSERT_FALSE(War().rightSoliders->empty());
    for (const auto& man : *War().rightSoliders) {
        const engine::Vector3 p = std::dynamic_pointer_cast<SoldierControl>(man)->LocalPosition();
        EXPECT_TRUE(p.x >= 100 && p.x < 800 && p.z >= -150 && p.z < 150) << p.x << "," << p.z;
    }
    EXPECT_EQ(left->Morale(), 100) << "the enemy general of the chaos is the Right one";
    EXPECT_LT(right->Morale(), 100);
}

} // namespace
