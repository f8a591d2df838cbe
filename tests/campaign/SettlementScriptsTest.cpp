#include "campaign/WorldMapFixture.h"

#include "framework/LuaFunctionHelper.h"

namespace {

// Scripts settle fights, start the battle set-up and ask the end and escape rules through the bindings, each
// overload chosen by its arguments.
TEST_F(WorldMapTest, ScriptsReachTheSettlementsTheBattleSetUpAndTheEndThroughTheirOverloads)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    EnterMap();
    Run(R"(
import('WorldMapControl') import('ArmyControl') import('ArmyInfo') import('Vector3') import('List_string')
function Meetings() return table.concat(meetings, ",") end
meetings = {}
WorldMapState.SetWarDialogueCityToArmy = function(city, army) meetings[#meetings + 1] = city .. ":" .. army.Major end
WorldMapState.SetWarDialogueArmyToArmy = function(a, b) meetings[#meetings + 1] = a.Major .. ":" .. b.Major end
local function Army(king, city, general)
    local generals = List_string.New()
    generals:Add(general)
    return ArmyControl.New(king, city, general, general, 0, Vector3.New(0, 0, 0), generals, List_string.New())
end
local mine = Army('公孙瓒', '北平', '赵云')
local theirs = Army('袁绍', '南皮', '颜良')
local map = WorldMapControl.Instance
map:SetWarDialogue('南皮', mine.ArmyInfo)
map:SetWarDialogue(mine.ArmyInfo, theirs.ArmyInfo)
map.IsPause = false
local ok, err = pcall(function() ArmyControl.WarResult(mine.ArmyInfo, theirs.ArmyInfo, 1, 2) end)
badForm = err
noLoot = ArmyControl.GetAwardItem(0, 100)
gameOver = tostring(map:CheckIsGameOver())
escapeTo = map:GetCityEscapeTo('北平', '公孙瓒')
ArmyControl.WarResult(theirs.ArmyInfo, mine.ArmyInfo)
ArmyControl.WarResult(mine.ArmyInfo, '辽东', true)
function BadForm() return tostring(badForm) end
function Outcome()
    return tostring(theirs.ArmyInfo.State) .. " " .. tostring(mine.ArmyInfo.State) .. " " .. noLoot .. "|" .. gameOver
end
function EscapeTo() return escapeTo end
)");
    EXPECT_EQ(Eval("Meetings"), "南皮:赵云,赵云:颜良");
    EXPECT_NE(Eval("BadForm").find("invalid arguments to method: ArmyControl.WarResult"), std::string::npos)
        << Eval("BadForm");
    // The winner cheers (2); the beaten army turns back, and then takes the kingless city and goes into it (4).
    EXPECT_EQ(Eval("Outcome"), "2 4 |false");
    EXPECT_EQ(Store().GetCityInfo("辽东")->King(), "公孙瓒");
    EXPECT_FALSE(Eval("EscapeTo").empty());
}

} // namespace
