#pragma once

#include "bindings/LibraryTables.h"

struct lua_State;

// The libraries of the game data's store and of its configuration tables: the store of the game in progress, the
// holder of every table, the loader of Lua data tables.
struct DataManagerWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct LuaDataManagerWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct LuaDataLoaderWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
