#pragma once

struct lua_State;

// The library "WorldMapControl": the world map's build, pause, taps and camera moves.
struct WorldMapControlWrap
{
    static void Register(lua_State* L);
};

// The library "ArmyControl": an army on the map, made from its record or as a new army, and its orders.
struct ArmyControlWrap
{
    static void Register(lua_State* L);
};
