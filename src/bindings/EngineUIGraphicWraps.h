#pragma once

struct lua_State;

// Bindings of what canvases draw: the graphic base, images and texts with their alignment.
struct GraphicWrap
{
    static void Register(lua_State* L);
};
struct ImageWrap
{
    static void Register(lua_State* L);
};
struct TextAnchorWrap
{
    static void Register(lua_State* L);
};
struct TextWrap
{
    static void Register(lua_State* L);
};
