#pragma once

#include "engine/lua/LuaClass.h"

#include <span>

// The entries a library registers, in registration order: what a check of a library's members compares.
struct LibraryTables
{
    std::span<const engine::LuaMethodEntry> methods;
    std::span<const engine::LuaFieldEntry> fields;
};
