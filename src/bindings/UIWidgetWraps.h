#pragma once

struct lua_State;

// The libraries of the game's widget components: "UIButton", "UIToggle", "UINormalToggle" and "UIScrollbar".
struct UIButtonWrap
{
    static void Register(lua_State* L);
};
struct UIToggleWrap
{
    static void Register(lua_State* L);
};
struct UINormalToggleWrap
{
    static void Register(lua_State* L);
};
struct UIScrollbarWrap
{
    static void Register(lua_State* L);
};
