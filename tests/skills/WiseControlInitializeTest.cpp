#include "skills/WiseFixture.h"

#include "skills/Wise020.h"
#include "skills/Wise024.h"
#include "skills/Wise030.h"
#include "skills/Wise032.h"
#include "skills/Wise071.h"
#include "skills/Wise074.h"
#include "skills/Wise079.h"
#include "skills/WiseBaseRaise.h"
#include "skills/WiseChanceItems.h"
#include "skills/WiseLevelItems.h"
#include "skills/WiseRegeneration.h"
#include "skills/WiseStrengthItems.h"

#include <typeindex>

namespace {

using WiseInitializeTest = WiseTest;

// Left dissolves: the Right side gets neither its strategist's skill nor its general's hidden skills, and the
// Right side is never tested (its test would draw again).
TEST_F(WiseInitializeTest, ALeftDissolvingLeavesTheRightSideWithoutSkillsAndUntested)
{
    leftWise->UseWiseSkill = 24;
    rightWise->UseWiseSkill = 24;
    right->Weapon = "青釭剑";
    WriteGeneralHidden({{kRight, {"1"}, {100}}});
    WriteObjectHidden({{"青釭剑", {"24"}, {100}}});
    // Equal intellect: each strategist's roll below 80 dissolves. The Left one fails, the Right one passes.
    const uint32_t seed = ScriptRolls({AtLeast(80), Below(80)});
    Initialize();
    EXPECT_TRUE(Wise().IsHuajieSuccessLeft);
    EXPECT_FALSE(Wise().IsHuajieSuccessRight);
    EXPECT_TRUE(Wise().IsWiseSkillSuccessLeft);
    EXPECT_FALSE(Wise().IsWiseSkillSuccessRight);
    EXPECT_TRUE(Wise().m_wiseItemRight.empty());
    EXPECT_TRUE(Wise().m_HiddenAttributesWords.empty());
    EXPECT_EQ(right->Morale(), 50);
    engine::RandomGenerator probe(seed);
    probe.Range(0, 100);
    probe.Range(0, 100);
    EXPECT_EQ(engine::Random::Range(0, 100), probe.Range(0, 100)) << "only the Left test drew";
}

// Both strategists dissolve: the Left side is tested first, and the Right side only after it failed; the Right
// success then takes the Left side's skills away.
TEST_F(WiseInitializeTest, BothStrategistsDissolvingAreTestedLeftFirst)
{
    leftWise->UseWiseSkill = 24;
    rightWise->UseWiseSkill = 24;
    rightWise->Intellect = 80; // the Left one is the less clever: 50 % for him, 80 % for the Right one
    WriteGeneralHidden({{kLeft, {"1"}, {100}}});
    ScriptRolls({AtLeast(80), AtLeast(80), Below(80), Below(80)});
    Initialize();
    EXPECT_FALSE(Wise().IsHuajieSuccessLeft);
    EXPECT_TRUE(Wise().IsHuajieSuccessRight);
    EXPECT_FALSE(Wise().IsWiseSkillSuccessLeft);
    EXPECT_TRUE(Wise().IsWiseSkillSuccessRight);
    EXPECT_TRUE(Wise().m_wiseItemLeft.empty());
    EXPECT_EQ(left->Morale(), 50) << "no hidden skill on the dissolved side";
}

// The dissolving test: 80 % for a strategist at least as clever as the other one, 50 % otherwise; a side without a
// strategist counts with intellect 0. The item's own side and level do not enter it.
TEST_F(WiseInitializeTest, TheDissolvingTestFavoursTheClevererStrategist)
{
    struct Case
    {
        int leftIntellect, rightIntellect;
        bool rightHasStrategist;
        int roll;
        bool dissolves;
    };
    const Case cases[] = {
        {50, 50, true, 79, true}, {50, 50, true, 80, false}, {40, 60, true, 49, true}, {40, 60, true, 50, false},
        {10, 60, false, 79, true},
    };
    leftWise->UseWiseSkill = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftIntellect) + " " + std::to_string(c.roll));
        leftWise->Intellect = c.leftIntellect;
        rightWise->Intellect = c.rightIntellect;
        War().RightArmy->Wise = c.rightHasStrategist ? kRightWise : "";
        for (int side : {1, 2}) {
            ScriptRolls({[&c](int r) { return r == c.roll; }});
            EXPECT_EQ(Wise024(side, 7).IsSuccess(), c.dissolves);
        }
    }
}

// The factory over every id from 0 to 82: the class it makes and whether a list keeps it.
TEST_F(WiseInitializeTest, TheFactoryMakesTheClassOfEveryIdAndListsOnlyRealItems)
{
    struct Class
    {
        std::vector<int> ids;
        std::type_index type;
    };
    const std::vector<Class> classes = {
        {{1, 18, 38}, typeid(Wise001)},  {{2, 19, 39}, typeid(Wise002)},
        {{4, 25, 51}, typeid(Wise004)},  {{5, 27, 50}, typeid(Wise005)},
        {{6, 34, 55}, typeid(Wise006)},  {{7, 35, 53}, typeid(Wise007)},
        {{8, 36, 56}, typeid(Wise008)},  {{9, 37, 52}, typeid(Wise009)},
        {{10}, typeid(Wise010)},         {{11, 40, 57}, typeid(Wise011)},
        {{12, 41, 58}, typeid(Wise012)}, {{13, 42, 60}, typeid(Wise013)},
        {{14, 43, 61}, typeid(Wise014)}, {{15, 28, 44, 62}, typeid(Wise015)},
        {{16, 45, 63}, typeid(Wise016)}, {{17, 46, 64}, typeid(Wise017)},
        {{20, 48, 66}, typeid(Wise020)}, {{21, 47, 65}, typeid(Wise021)},
        {{22, 49, 67}, typeid(Wise022)}, {{23}, typeid(Wise023)},
        {{24}, typeid(Wise024)},         {{26, 54}, typeid(Wise026)},
        {{29}, typeid(Wise029)},         {{30}, typeid(Wise030)},
        {{31}, typeid(Wise031)},         {{32}, typeid(Wise032)},
        {{33}, typeid(Wise033)},         {{59}, typeid(Wise059)},
        {{68}, typeid(Wise068)},         {{69}, typeid(Wise069)},
        {{70}, typeid(Wise070)},         {{71}, typeid(Wise071)},
        {{72}, typeid(Wise072)},         {{73}, typeid(Wise073)},
        {{74}, typeid(Wise074)},         {{75}, typeid(Wise075)},
        {{76}, typeid(Wise076)},         {{77}, typeid(Wise077)},
        {{78}, typeid(Wise078)},         {{79}, typeid(Wise079)},
        {{80}, typeid(Wise080)},         {{81}, typeid(Wise081)},
    };
    std::map<int, std::type_index> expected;
    for (const Class& c : classes) {
        for (int id : c.ids) {
            expected.emplace(id, c.type);
        }
    }
    EXPECT_EQ(expected.size(), 80u) << "every id from 1 to 81 but 3";
    for (int id = 0; id <= 82; ++id) {
        for (int side : {1, 2}) {
            SCOPED_TRACE("id " + std::to_string(id) + " side " + std::to_string(side));
            WiseControl::Reset();
            std::shared_ptr<WiseItemBase> item = Wise().GetWiseItem(side, id);
            ASSERT_NE(item, nullptr);
            const auto& list = side == 1 ? Wise().m_wiseItemLeft : Wise().m_wiseItemRight;
            const auto& other = side == 1 ? Wise().m_wiseItemRight : Wise().m_wiseItemLeft;
            EXPECT_TRUE(other.empty());
            auto it = expected.find(id);
            if (it == expected.end()) {
                EXPECT_EQ(std::type_index(typeid(*item)), std::type_index(typeid(WiseItemBase)));
                EXPECT_TRUE(item->IsSuccess());
                EXPECT_EQ(item->Level, 1);
                EXPECT_TRUE(list.empty());
            } else {
                EXPECT_EQ(std::type_index(typeid(*item)), it->second);
                ASSERT_EQ(list.size(), 1u);
                EXPECT_EQ(list.front(), item);
            }
            EXPECT_EQ(item->Side, side);
        }
    }
    // An id without its row is a plain item too.
    WriteWise({11});
    WiseControl::Reset();
    EXPECT_EQ(std::type_index(typeid(*Wise().GetWiseItem(1, 12))), std::type_index(typeid(WiseItemBase)));
    EXPECT_TRUE(Wise().m_wiseItemLeft.empty());
}

// The level comes from the id's row, not from the id.
TEST_F(WiseInitializeTest, AnItemTakesTheLevelOfItsRow)
{
    UseWiseRows("<root><RECORD Sequence=\"38\" WiseLevel=\"3\" NAME=\"振\"/>"
                "<RECORD Sequence=\"18\" WiseLevel=\"x2\" NAME=\"振\"/></root>");
    EXPECT_EQ(Wise().GetWiseItem(2, 38)->Level, 3);
    EXPECT_EQ(right->Morale(), 90);
    EXPECT_EQ(Wise().GetWiseItem(2, 18)->Level, 0) << "the tolerant parser reads no number as 0";
}

// A side without a strategist counts as one with a plain skill.
TEST_F(WiseInitializeTest, ASideWithoutAStrategistHasAPlainSkill)
{
    War().LeftArmy->Wise.clear();
    War().RightArmy->Wise = "无名";
    rightWise->UseWiseSkill = 1;
    Initialize();
    EXPECT_EQ(Wise().GetWiseSkill(1), 0);
    EXPECT_EQ(Wise().GetWiseSkill(2), 0);
    EXPECT_TRUE(Wise().IsWiseSkillSuccessLeft);
    EXPECT_TRUE(Wise().IsWiseSkillSuccessRight);
    EXPECT_TRUE(Wise().m_wiseItemLeft.empty());
    EXPECT_TRUE(Wise().m_wiseItemRight.empty());
}

// Each side's strategist skill and its outcome.
TEST_F(WiseInitializeTest, EachSideAppliesItsStrategistsSkill)
{
    leftWise->UseWiseSkill = 7;   // slows the Right gauge
    rightWise->UseWiseSkill = 23; // the Right soldiers advance on a roll of 50 or more
    ScriptRolls({Below(50)});
    Initialize();
    EXPECT_EQ(Wise().ReduceSwordRight, -1);
    EXPECT_TRUE(Wise().IsWiseSkillSuccessLeft);
    EXPECT_FALSE(Wise().IsWiseSkillSuccessRight);
    EXPECT_FALSE(Wise().IsBiJinDiJunRight);
    EXPECT_EQ(Wise().m_wiseItemLeft.size(), 1u);
    EXPECT_EQ(Wise().m_wiseItemRight.size(), 1u);
}

} // namespace
