#pragma once

#include "engine/lua/LuaScriptProbe.h"
#include "engine/lua/LuaState.h"
#include "framework/startup/GamePublic.h"
#include "support/EngineFixture.h"

#include <string>

// A test with the game's Lua runtime: the delegate factory and the binder registered, import by name.
class BindingTest : public EngineTest
{
protected:
    BindingTest()
    {
        GamePublic::Reset();
        GamePublic::Instance().Initialize();
        probe.Attach(GamePublic::Instance().LuaManager());
    }
    ~BindingTest() override { GamePublic::Reset(); }

    engine::LuaState& Lua() { return *GamePublic::Instance().LuaManager(); }
    void Run(const std::string& code) { probe.Run(code); }
    engine::Value Eval(const std::string& expression) { return probe.Eval(expression); }
    std::string ErrorOf(const std::string& code) { return probe.ErrorOf(code); }

    LuaScriptProbe probe;
};
