#pragma once

struct lua_State;

// Bindings of the UI's interactive widgets. Their events take Lua functions as listeners (UIEventBinding.h).
struct SelectableWrap
{
    static void Register(lua_State* L);
};
struct ButtonWrap
{
    static void Register(lua_State* L);
};
struct ToggleWrap
{
    static void Register(lua_State* L);
};
struct ToggleGroupWrap
{
    static void Register(lua_State* L);
};
struct SliderWrap
{
    static void Register(lua_State* L);
};
struct ScrollbarWrap
{
    static void Register(lua_State* L);
};
struct ScrollRectWrap
{
    static void Register(lua_State* L);
};
struct InputFieldWrap
{
    static void Register(lua_State* L);
};
