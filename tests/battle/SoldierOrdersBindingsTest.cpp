/*
 * Lets a Lua script command the Right side through the bound battle objects and checks what it can
 * read back. C++ places both armies and sets the strategist value first; the script then gives its
 * orders one after another and stores state names, run states or run centres as text in globals,
 * which C++ compares at the end. Each order acts on the men as the previous one left them, so the
 * sequence in the script matters.
 */
#include "battle/SoldierFixture.h"
#include "battle/SolidersCreator.h"

namespace {

class SoldierOrdersBindingsTest : public SoldierTest
{
protected:
    SoldierOrdersBindingsTest() { Run("import('SoldierControl') import('WarControl') import('Vector3')"); }
    engine::Value Global(const char* name) { return Lua().Globals().Get(name); }
};

TEST_F(SoldierOrdersBindingsTest, AScriptGivesTheRightSideItsOrdersInTurnAndReadsWhereTheyRun)
{
    SolidersCreator::Instance().SoldiersCreate("方", kRight, "Foot", 4, 0);
    SolidersCreator::Instance().SoldiersCreate("方", kLeft, "Foot", 10, 0);
    // The strategist values are set by the strategist skills, which the scripts do not reach.
    WiseControl::Instance().HeZhuDiJunRight = 1;
    Run(R"(
local war = WarControl.Instance
local function centres()
    local text = ""
    for i = 0, war.rightSoliders.Length - 1 do
        local man = war.rightSoliders[i]
        text = text .. man.randomRunPos.x .. "," .. man.randomRunPos.z .. ";"
    end
    return text
end
local function states()
    local text = ""
    for i = 0, war.rightSoliders.Length - 1 do
        local man = war.rightSoliders[i]
        text = text .. man:GetStateName() .. man.runState .. ";"
    end
    return text
end
war:SetFrontArmyRun(2)
Forward = states()
war:SetFrontArmyBack(2)
Back = states()
war:SetArmyDisperse()
Disperse = centres()
war:SetArmyFallIn()
FallIn = centres()
war:SetArmyProtectGeneral()
Protect = centres()
war:SetArmyIdle()
Stand = states()
war:SetFrontArmyRun(1)
LeftRuns = war.leftSoliders[0]:GetStateName()
war:SetHeZhuDiJunRun()
war:WaitforMagicMoveToGeneral()
LeftFleeing = 0
for i = 0, war.leftSoliders.Length - 1 do
    if war.leftSoliders[i].isEscape then LeftFleeing = LeftFleeing + 1 end
end
)");
    // The square's four: three in front, one behind.
    EXPECT_EQ(Global("Forward").AsText(), "StatesRun0;StatesRun0;StatesRun0;StatesIdle0;");
    // runState is 0 on the way forward and 1 on the way back. The man behind also reads 0 while
    // idle, so the number needs the state name beside it.
    EXPECT_EQ(Global("Back").AsText(), "StatesRun1;StatesRun1;StatesRun1;StatesIdle0;");
    EXPECT_EQ(Global("Disperse").AsText(), "200,140;200,-140;188,140;188,-140;");
    // The men line up at depth 0, each 6 nearer the middle than the one before.
    EXPECT_EQ(Global("FallIn").AsText(), "588,0;582,0;576,0;570,0;");
    EXPECT_EQ(Global("Protect").AsText(), Global("FallIn").AsText());
    EXPECT_EQ(Global("Stand").AsText(), "StatesIdle2;StatesIdle2;StatesIdle2;StatesIdle2;");
    EXPECT_EQ(Global("LeftRuns").AsText(), "StatesRun");
    // With the Right's value at 1, one of the Left's ten men flees.
    EXPECT_EQ(Global("LeftFleeing").AsNumber(), 1);
}

} // namespace
