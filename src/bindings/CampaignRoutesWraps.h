#pragma once

struct lua_State;

// The libraries "MyPathfinding" (the routes over the road graph), "PathFinding" (the grid search) and
// "MapCameraControl" (the map camera), for the scripts.
struct MyPathfindingWrap
{
    static void Register(lua_State* L);
};
struct PathFindingWrap
{
    static void Register(lua_State* L);
};
struct MapCameraControlWrap
{
    static void Register(lua_State* L);
};
