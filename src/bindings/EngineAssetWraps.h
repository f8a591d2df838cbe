#pragma once

struct lua_State;

// Bindings of the engine's assets.
struct SpriteWrap
{
    static void Register(lua_State* L);
};
