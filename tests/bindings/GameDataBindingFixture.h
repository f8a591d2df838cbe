#pragma once

#include "data/ScenarioFixture.h"
#include "engine/lua/LuaScriptProbe.h"
#include "engine/lua/LuaState.h"
#include "framework/startup/GamePublic.h"

#include <string>

// The tiny scenario loaded into the game's own store, with the game's Lua runtime and the game-data libraries
// imported; the script reaches the store as the game's scripts do, as "dm".
class GameDataBindingTest : public ScenarioTest
{
protected:
    GameDataBindingTest()
    {
        GamePublic::Reset();
        GamePublic::Instance().Initialize();
        probe.Attach(GamePublic::Instance().LuaManager());
        LoadScenario();
        Run("for _, name in ipairs({'GamePublic', 'DataManager', 'GeneralInfo', 'KingInfo', 'CityInfo', "
            "'ArmyInfo', 'List_GeneralInfo', 'List_ArmyInfo', 'GeneralInfo_string', 'KingInfo_string', "
            "'CityInfo_string', 'List_string', 'Dictionary_string_int', 'LuaDataManager', 'LuaDataLoader', 'XMLReadItem', 'DataItem', "
            "'DelegateFactory'}) do import(name) end "
            "dm = GamePublic.Instance.DataManager");
    }
    ~GameDataBindingTest() override { GamePublic::Reset(); }

    void Run(const std::string& code) { probe.Run(code); }
    engine::Value Eval(const std::string& expression) { return probe.Eval(expression); }
    std::string ErrorOf(const std::string& code) { return probe.ErrorOf(code); }

    LuaScriptProbe probe;
};
