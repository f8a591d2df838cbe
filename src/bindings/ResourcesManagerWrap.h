/*
 * Adds the ResourcesManager library and its singleton base to a Lua state.
 */
#pragma once

struct lua_State;

struct ResourcesManagerWrap
{
    static void Register(lua_State* L);
};
