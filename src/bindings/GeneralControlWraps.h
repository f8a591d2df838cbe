#pragma once

struct lua_State;

// The library of the battle's generals and aides.
struct GeneralControlWrap
{
    static void Register(lua_State* L);
};
