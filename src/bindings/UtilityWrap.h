#pragma once

struct lua_State;

struct UtilityWrap
{
    static void Register(lua_State* L);
};
