/*
 * Gives each test its own Lua state and short forwards to a probe on it, so globals set by one
 * test cannot reach another.
 */
#pragma once

#include "engine/lua/LuaScriptProbe.h"
#include "engine/lua/LuaState.h"
#include "support/EngineFixture.h"

#include <string>

// A test with an engine and one Lua state.
class LuaTest : public EngineTest
{
protected:
    void Run(const std::string& code) { probe.Run(code); }
    engine::Value Eval(const std::string& expression) { return probe.Eval(expression); }
    std::string ErrorOf(const std::string& code) { return probe.ErrorOf(code); }

    engine::LuaState lua;
    LuaScriptProbe probe{&lua};
};
