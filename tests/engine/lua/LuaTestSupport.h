#pragma once

#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "support/EngineFixture.h"

#include <string>

// A test with an engine and one Lua state.
class LuaTest : public EngineTest
{
protected:
    void Run(const std::string& code) { lua.DoChunk(code, "test"); }

    // The first value of a Lua expression.
    engine::Value Eval(const std::string& expression)
    {
        Run("__eval = function() return " + expression + " end");
        auto results = lua.Globals().Get("__eval").AsFunction()->Call();
        return results.empty() ? engine::Value() : results[0];
    }

    // The Lua message of a chunk that must fail, without the traceback and without the position Lua puts in
    // front of errors raised in the test chunk ('[string "test"]:1: '), or "no error".
    std::string ErrorOf(const std::string& code)
    {
        try {
            Run(code);
        } catch (const engine::LuaError& e) {
            static const std::string kPosition = "[string \"test\"]:";
            std::string message = e.Message();
            if (message.rfind(kPosition, 0) == 0) {
                size_t colon = message.find(": ", kPosition.size());
                if (colon != std::string::npos) {
                    message = message.substr(colon + 2);
                }
            }
            return message;
        }
        return "no error";
    }

    engine::LuaState lua;
};
