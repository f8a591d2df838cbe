/*
 * Static functions that return text naming the form that ran, so a script can tell which overload
 * was chosen and how many values the array received.
 */
#pragma once

#include "engine/lua/LuaStub.h"

#include <string>

// Argument arrays: the remaining arguments as values, tested after every fixed form.
class ArgumentArrays
{
public:
    static std::string Join(const std::string& separator, const engine::ParamArray& rest)
    {
        std::string out;
        for (size_t i = 0; i < rest.values.size(); ++i) {
            // The separator goes before each value but the first; no values give an empty text.
            out += (i > 0 ? separator : "") + rest.values[i].ToText();
        }
        return out;
    }
    static std::string CountNone() { return "fixed 0"; }
    static std::string CountOne(int) { return "fixed 1"; }
    static std::string CountRest(const engine::ParamArray& rest)
    {
        return "array " + std::to_string(rest.values.size());
    }
};

void RegisterArgumentArrays(lua_State* L);
