#pragma once

struct lua_State;

// The library "GlobalConfig": the global config record and the fixed names the scripts read.
struct GlobalConfigWrap
{
    static void Register(lua_State* L);
};
