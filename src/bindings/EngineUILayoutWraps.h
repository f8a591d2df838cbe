#pragma once

struct lua_State;

// Bindings of the UI's layout: rectangles, UI transforms and canvases.
struct RectWrap
{
    static void Register(lua_State* L);
};
struct RectTransformWrap
{
    static void Register(lua_State* L);
};
struct CanvasWrap
{
    static void Register(lua_State* L);
};
