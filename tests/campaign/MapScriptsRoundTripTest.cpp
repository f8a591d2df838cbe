/*
 * Drives the world map from Lua and checks the outcome on both sides of the binding. Each test
 * starts a scenario, runs a chunk that defines global Lua functions, then calls those functions by
 * name with Eval or CallFunction. Frames have to be run between the order and the questions
 * wherever the map has to act, because the build callback and the army's walk happen over time.
 * C++ reads of the store, the input manager and the map confirm that scripts changed the live
 * objects.
 */
#include "campaign/WorldMapFixture.h"

#include "data/GeneralInfo.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"

namespace {

// A script builds the map, sends an army of the player's king along the road to another of his cities and reads
// the army's state every frame from the map's own per-frame hook.
TEST_F(WorldMapTest, AScriptBuildsTheMapOrdersAnArmyAndWatchesItWalkIntoItsGoal)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    // army, record and firstCtrl are globals so that the hook and the query functions can reach
    // what the build callback made. The guard on record covers frames before that callback has
    // run. A state is appended only when it differs from the last one, so 1,1,1,4 is kept as 1,4;
    // with an empty list seen[0] is nil and the first state always goes in.
    Run(R"(
import('WorldMapControl') import('ArmyControl') import('ArmyInfo') import('Vector3') import('List_string')
seen = {}
WorldMapControl.Instance:BuildLua(function()
    local generals = List_string.New()
    generals:Add('赵云')
    generals:Add('田楷')
    army = ArmyControl.New('公孙瓒', '北平', '赵云', '田楷', 50, Vector3.New(1880, 260, 0), generals, List_string.New())
    record = army.ArmyInfo
    army:MoveToCity('代郡')
    firstCtrl = record.ArmyCtrl == army
end)
WorldMapState.OnUpdate = function()
    if record then
        local state = tostring(record.State)
        if seen[#seen] ~= state then seen[#seen + 1] = state end
    end
end
function Seen() return table.concat(seen, ",") end
function FirstCtrl() return tostring(firstCtrl) end
function CtrlNow() return tostring(record.ArmyCtrl) end
function Where() return record.CityTo .. " " .. math.floor(record.Position.x) .. "," .. math.floor(record.Position.y) end
)");
    RunFrames(90);
    ASSERT_EQ(CurrentStateName(), "WorldMapState")
        << testing::PrintToString(log.Texts(engine::LogType::Exception));
    EXPECT_EQ(Eval("FirstCtrl"), "true");
    // These 2400 frames have to cover the whole walk from 1880,260 to the goal, as the next checks
    // expect the army to have arrived.
    RunFrames(60 * 40);
    EXPECT_EQ(Eval("Where"), "代郡 1450,320");
    // The script still holds the record after the army is gone, but the record no longer points to
    // a control.
    EXPECT_EQ(Eval("CtrlNow"), "nil");
    // Running (1) from the first frame on the map to the goal, then Destroy (4) once emptied into the city.
    EXPECT_EQ(Eval("Seen"), "1,4");
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->City(), "代郡");
    EXPECT_EQ(Store().GetGeneralInfo("田楷")->City(), "代郡");
}

TEST_F(WorldMapTest, ScriptsMakeArmiesFromOneRecordOrEightValuesAndResumeTheMapThroughIsPause)
{
    StartScenario(2560);
    EnterMap();
    Run("import('WorldMapControl') import('ArmyControl') import('ArmyInfo') import('Vector3') "
        "function TwoArguments() return pcall(ArmyControl.New, 'a', 'b') end "
        "function FromRecord() local r = ArmyInfo.New() r.King = '公孙瓒' r.Major = '赵云' "
        "r.Position = Vector3.New(1880, 260, 0) local a = ArmyControl.New(r) return r.ArmyCtrl == a end "
        "function Resume() WorldMapControl.Instance.IsPause = false return WorldMapControl.Instance.IsPause end");
    auto failed = LuaFunctionHelper::CallFunction("TwoArguments");
    // pcall returns a status and a message, hence two values; a pair of strings fits neither the
    // one-record nor the eight-value form of New.
    ASSERT_TRUE(failed && failed->size() == 2);
    EXPECT_FALSE((*failed)[0].AsBool());
    EXPECT_NE((*failed)[1].ToText().find("invalid arguments to method: ArmyControl.New"), std::string::npos)
        << (*failed)[1].ToText();
    // This boolean crosses to C++ unconverted and reads "True", whereas FirstCtrl above used Lua's
    // tostring and gave "true".
    EXPECT_EQ(Eval("FromRecord"), "True");

    // Pausing switches input off, and the script's plain assignment to IsPause must switch it on
    // again, so it has to go through the property and not just store a value.
    Map().SetIsPauseProperty(true);
    EXPECT_FALSE(InputManager::Instance().IsEnabled());
    EXPECT_EQ(Eval("Resume"), "False");
    EXPECT_TRUE(InputManager::Instance().IsEnabled());
}

TEST_F(WorldMapTest, ScriptsReadAndEmptyTheLiveMapPictureCache)
{
    StartScenario(2560);
    Run("import('WorldMapControl') "
        "function Cache() local cache = WorldMapControl.Instance.m_dicMap local sprite = WorldMapControl.Instance:GetWorldMapSprite() "
        "return cache.Count .. ' ' .. tostring(cache:ContainsKey('Shape/MAP/CHINAMAP')) .. ' ' .. "
        "tostring(cache:get_Item('Shape/MAP/CHINAMAP') == sprite) end "
        "function Empty() WorldMapControl.Instance.m_dicMap:Clear() return WorldMapControl.Instance.m_dicMap.Count end");
    // The entry must be the very sprite that GetWorldMapSprite returned, not merely an equal
    // picture.
    EXPECT_EQ(Eval("Cache"), "1 true true");
    EXPECT_EQ(Eval("Empty"), "0");
    // Seen empty from C++, the cache the script cleared is the map's own container and not a copy.
    EXPECT_TRUE(Map().m_dicMap.empty());
}

} // namespace
