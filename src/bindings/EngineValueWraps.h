#pragma once

struct lua_State;

// The bridge's vector and colour libraries under their global names.
struct Vector2Wrap
{
    static void Register(lua_State* L);
};
struct Vector3Wrap
{
    static void Register(lua_State* L);
};
struct ColorWrap
{
    static void Register(lua_State* L);
};
