#pragma once

struct lua_State;

// The libraries of the top-level game-state machine and of the states the scripts reach under "_wrap" names.
struct GameStatesManagerWrap
{
    static void Register(lua_State* L);
};
struct StartMenuState_wrapWrap
{
    static void Register(lua_State* L);
};
struct SelectTimesState_wrapWrap
{
    static void Register(lua_State* L);
};
struct SelectKingState_wrapWrap
{
    static void Register(lua_State* L);
};
struct BattleSelectState_wrapWrap
{
    static void Register(lua_State* L);
};

struct InternalAffairsState_wrapWrap
{
    static void Register(lua_State* L);
};

struct WorldMapState_wrapWrap
{
    static void Register(lua_State* L);
};
