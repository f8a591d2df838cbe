#pragma once

struct lua_State;

// The library "ScrollViewPanel": the name picker, opened with a list object or a table of names.
struct ScrollViewPanelWrap
{
    static void Register(lua_State* L);
};
