#pragma once

struct lua_State;

// The library "FadePanel": the screen fades, with a callback object or a Lua function.
struct FadePanelWrap
{
    static void Register(lua_State* L);
};
