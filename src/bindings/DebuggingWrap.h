#pragma once

struct lua_State;

// The library "Debugging": the engine's logger for the scripts.
struct DebuggingWrap
{
    static void Register(lua_State* L);
};
