#pragma once

struct lua_State;

// The library "DelegateFactory": its makers and Clear, for the scripts.
struct DelegateFactoryWrap
{
    static void Register(lua_State* L);
};
