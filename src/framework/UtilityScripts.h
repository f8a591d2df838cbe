#pragma once

#include "engine/lua/LuaRef.h"

// The script functions of Utility.
struct UtilityScripts
{
    // The number of keys of the table (every key, not only its sequence).
    static int GetLuaTableCount(const engine::LuaTable& table) { return table.Count(); }
};
