#pragma once

struct lua_State;

// The library "UIManager": the open views by template path.
struct UIManagerWrap
{
    static void Register(lua_State* L);
};
