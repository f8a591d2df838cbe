#pragma once

namespace engine {
class LuaState;
}

// The Lua state the game's scripts are running in, for the code that calls into them (the script host, the data
// loaders). Whoever starts a runtime fills the slot and empties it before that runtime goes, so the callers below
// never need to know who owns it. Read and written on the main thread only, as the state itself is.
class LuaRuntimeSlot
{
public:
    // The running state; null while none runs.
    static engine::LuaState* Current();
    static void Set(engine::LuaState* state);
    // Empties the slot if it holds this state; a slot that already holds a newer state keeps it.
    static void Clear(const engine::LuaState* state);

private:
    static inline engine::LuaState* ms_current = nullptr;
};
