#pragma once

struct lua_State;

// The libraries of the battle: its controller, its sub-state machine, its game state, its scene view and its men.
struct WarControlWrap
{
    static void Register(lua_State* L);
};
struct WarStatesManagerWrap
{
    static void Register(lua_State* L);
};
struct WarState_wrapWrap
{
    static void Register(lua_State* L);
};
struct WarSceneView_wrapWrap
{
    static void Register(lua_State* L);
};
struct HumanEntityWrap
{
    static void Register(lua_State* L);
};
struct SoldierControlWrap
{
    static void Register(lua_State* L);
};
