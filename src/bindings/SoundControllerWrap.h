#pragma once

struct lua_State;

// The library "SoundController": effects, music, the mute flags and the volumes, for the scripts.
struct SoundControllerWrap
{
    static void Register(lua_State* L);
};
