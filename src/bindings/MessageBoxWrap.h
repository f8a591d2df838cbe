#pragma once

struct lua_State;

// The library "MessageBox": boxes with one or two buttons and callback objects or Lua functions.
struct MessageBoxWrap
{
    static void Register(lua_State* L);
};
