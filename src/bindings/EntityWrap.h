/*
 * Declares the Lua registration entry points for entities and their two components.
 */
#pragma once

struct lua_State;

struct EntityWrap
{
    static void Register(lua_State* L);
};

struct MovmentComponentWrap
{
    static void Register(lua_State* L);
};

struct AnimationComponentWrap
{
    static void Register(lua_State* L);
};
