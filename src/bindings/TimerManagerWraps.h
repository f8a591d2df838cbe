#pragma once

struct lua_State;

// Bindings of the timer host and of its timer that calls a Lua function.
struct TimerManagerWrap
{
    static void Register(lua_State* L);
};
struct TimerManager_TimerCallLuaFunctionWrap
{
    static void Register(lua_State* L);
};
