#pragma once

struct lua_State;

// The library of the strategist-skill controller.
struct WiseControlWrap
{
    static void Register(lua_State* L);
};

// The library of the strategist-skill items' base.
struct WiseItemBaseWrap
{
    static void Register(lua_State* L);
};

// The library of the one strategist skill the scripts make themselves.
struct Wise021Wrap
{
    static void Register(lua_State* L);
};
