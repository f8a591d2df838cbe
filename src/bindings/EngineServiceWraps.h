#pragma once

struct lua_State;

// Bindings of the engine's static services: frame time and the application.
struct TimeWrap
{
    static void Register(lua_State* L);
};
struct ApplicationWrap
{
    static void Register(lua_State* L);
};
