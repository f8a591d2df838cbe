#pragma once

#include "engine/lua/LuaState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

// Registers bound classes lazily: a class's Lua library exists from the first import of its Lua name. The names
// already seen are remembered per Lua state, so a state made later (GamePublic InitLua) gets its libraries again
// on import.
class LuaBinder
{
public:
    // One key of the name table: the Lua name (its points as '_') + "Wrap", and its registration function, or
    // none for keys whose class comes later or never.
    struct Row
    {
        const char* key;
        engine::LuaRegisterFunction registration;
    };

    // Nothing for none or a name already seen; otherwise remembers the name (also when no key matches) and runs
    // the registration of name + "Wrap" once.
    static void Bind(lua_State* L, std::optional<std::string_view> name);

    // The global import: every '.' of the name as '_', then as Bind, but giving the registration to run (or none).
    static engine::LuaRegisterFunction Resolve(lua_State* L, std::string_view name) noexcept;

    // The names passed to the binder in this state, in the order received.
    static const std::vector<std::string>& wrapList(lua_State* L);

    // The keys of the game's classes, record containers and states, and the keys without registration.
    static std::span<const Row> GameKeys();
    // Our keys of the engine and base-library types the scripts use.
    static std::span<const Row> EngineKeys();
    static size_t NameTableSize();

private:
    static engine::LuaRegisterFunction Lookup(lua_State* L, const std::string& name);
};
