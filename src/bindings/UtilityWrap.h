#pragma once

struct lua_State;

// The library "Utility": the game's static helpers, for the scripts.
struct UtilityWrap
{
    static void Register(lua_State* L);
};
