/*
 * Declares one wrapper for each configuration row record, each a stateless pair of static
 * functions. Register adds the record's library to the given Lua state, while Tables describes the
 * same methods and fields without one.
 */
#pragma once

#include "bindings/LibraryTables.h"

struct lua_State;

// The libraries of the row records of the configuration tables: plain fields a script reads and writes.
struct DataGlobalConfig_CSWrap
{
    static void Register(lua_State* L);
    // Can be called before Register or without it, since it takes no state and changes none.
    static LibraryTables Tables();
};
struct DataItemWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataLanguage_CSWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataMagicWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataMessageWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataTerrainWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataThingsMagicWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataVarnekSystemWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct DataWiseWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
