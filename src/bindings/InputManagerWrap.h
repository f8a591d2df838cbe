#pragma once

struct lua_State;

// The library "InputManager": per-object handlers, listeners and the escape stack, in both forms.
struct InputManagerWrap
{
    static void Register(lua_State* L);
};
