#pragma once

struct lua_State;

// Binding of the object pool.
struct ObjectPoolWrap
{
    static void Register(lua_State* L);
};
