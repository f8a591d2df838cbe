#pragma once

struct lua_State;

// The library "GamePublic": the shared object of the game's services and of the running game.
struct GamePublicWrap
{
    static void Register(lua_State* L);
};
