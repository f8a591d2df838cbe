#pragma once

struct lua_State;

// The library "ScreenControl": the screen's shape against the design's.
struct ScreenControlWrap
{
    static void Register(lua_State* L);
};
