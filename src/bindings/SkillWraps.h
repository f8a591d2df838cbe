#pragma once

struct lua_State;

// The library of the general-skill driver.
struct MagicControlWrap
{
    static void Register(lua_State* L);
};
