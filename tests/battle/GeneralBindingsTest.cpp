/*
 * Drives generals and the war from Lua and reads the outcome back through script globals. Field()
 * has to run before the scripts, because they reach both generals through WarControl.Instance.
 * Draws queued in BattleDraw fix the random rolls.
 */
#include "battle/GeneralFixture.h"

namespace {

class GeneralBindingsTest : public GeneralTest
{
protected:
    GeneralBindingsTest() { Run("import('WarControl') import('GeneralControl') import('Vector3')"); }
    engine::Value Global(const char* name) { return Lua().Globals().Get(name); }
};

TEST_F(GeneralBindingsTest, AScriptDamagesAGeneralAndReadsHisStateAndFields)
{
    Field();
    BattleDraw::Queue({99});
    // The roll of 99 lets the soldier's hit (kind 1) land for 1 point although it carries 0, so
    // 100 becomes 99. Of the two skill hits (kind -1) the second is refused while the first is not
    // cleared, which makes the whole "and" false. A write to m_isEscape is read back through
    // isEscape.
    Run(R"(
local war = WarControl.Instance
local right = war.rightGeneral
Speed = GeneralControl.RUN_SPEED
Landed = right:OnDamage(0, 1, false)
State = right.state
Hp = right.m_generalInfo.CurHP
Name = right.m_generalName
right.m_isEscape = true
Escape = right.isEscape
Refused = right:OnDamage(5, -1) and right:OnDamage(5, -1)
Assault = right:GetArmyAssaultFlag()
)");
    EXPECT_EQ(Global("Speed").AsNumber(), 80);
    EXPECT_TRUE(Global("Landed").AsBool());
    EXPECT_EQ(Global("State").AsText(), "StatesHit");
    EXPECT_EQ(Global("Hp").AsNumber(), 99);
    EXPECT_EQ(Global("Name").AsText(), "右将");
    EXPECT_TRUE(Global("Escape").AsBool());
    EXPECT_FALSE(Global("Refused").AsBool());
    EXPECT_FALSE(Global("Assault").AsBool());
}

TEST_F(GeneralBindingsTest, AScriptMakesAGeneralOnASideAndGivesTheNewOrders)
{
    Field();
    Run(R"(
local made = GeneralControl.New("右副", WarControl.Side.Right, Vector3.New(80, 0, 0))
Made = made.state
MadeSide = made.manType == WarControl.ManType.General
local war = WarControl.Instance
war:SetGeneralAssault(1)
LeftState = war.leftGeneral.state
war:SetArmyEscape(2)
RightState = war.rightGeneral.state
Skills = #war:GetAideGroupSkill(2)
war:OnWarResult(2, true)
Result = war.WarResult
)");
    EXPECT_EQ(Global("Made").AsText(), "StatesIdle");
    EXPECT_TRUE(Global("MadeSide").AsBool());
    EXPECT_EQ(Global("LeftState").AsText(), "StatesRun");
    EXPECT_EQ(Global("RightState").AsText(), "StatesEscape");
    EXPECT_EQ(Global("Skills").AsNumber(), 0);
    // The result is told from the Right side's view: naming side 2 gives Lose, as when the Right
    // general leaves the field.
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Lose);
}

} // namespace
