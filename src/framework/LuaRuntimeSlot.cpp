/*
 * Stores, hands out and conditionally clears the single non-owning pointer to the current Lua
 * state.
 */
#include "framework/LuaRuntimeSlot.h"

engine::LuaState* LuaRuntimeSlot::Current()
{
    return ms_current;
}

void LuaRuntimeSlot::Set(engine::LuaState* state)
{
    ms_current = state;
}

void LuaRuntimeSlot::Clear(const engine::LuaState* state)
{
    if (ms_current == state) {
        ms_current = nullptr;
    }
}
