#pragma once

struct lua_State;

// Bindings of the state machine: the state interface, the machine base, the entity state and the entity machine.
struct IStateWrap
{
    static void Register(lua_State* L);
};
struct StateManagerWrap
{
    static void Register(lua_State* L);
};
struct StateBaseWrap
{
    static void Register(lua_State* L);
};
struct FSMBaseWrap
{
    static void Register(lua_State* L);
};
