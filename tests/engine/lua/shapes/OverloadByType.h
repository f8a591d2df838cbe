#pragma once

#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"

#include <string>

struct lua_State;

// Forms that share a count, told apart by type tests in the order they are listed.
class OverloadByType
{
public:
    static std::string TakeText(const std::string&) { return "text"; }
    static std::string TakeNumber(double) { return "number"; }
    static std::string TakeFunction(engine::LuaFunction) { return "function"; }
    static std::string TakeVector(engine::Vector3) { return "vector"; }
    static std::string TakeObject(OverloadByType*) { return "object"; }
    static std::string TakeAny(const engine::Value&) { return "any"; }

    // A boolean parameter chosen by a type test reads the value by Lua truth.
    static std::string FlagBool(bool b, int n) { return std::string(b ? "true " : "false ") + std::to_string(n); }
    static std::string FlagText(const std::string& s, int n) { return "text " + s + " " + std::to_string(n); }
};

void RegisterOverloadByType(lua_State* L);
