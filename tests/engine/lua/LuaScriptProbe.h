#pragma once

#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"

#include <string>
#include <vector>

// Runs test chunks in a Lua state and reads their values and errors.
class LuaScriptProbe
{
public:
    explicit LuaScriptProbe(engine::LuaState* lua = nullptr) : m_lua(lua) {}
    void Attach(engine::LuaState* lua) { m_lua = lua; }

    void Run(const std::string& code) { m_lua->DoChunk(code, "test"); }

    // The first value of a Lua expression.
    engine::Value Eval(const std::string& expression) { return Call("function() return " + expression + " end"); }

    // Calls a Lua function expression with host arguments; its first result.
    engine::Value Call(const std::string& function, const std::vector<engine::Value>& args = {})
    {
        Run("__probe = " + function);
        auto results = m_lua->Globals().Get("__probe").AsFunction()->Call(args);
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

private:
    engine::LuaState* m_lua;
};
