#pragma once

#include "bindings/LibraryTables.h"

struct lua_State;

// The libraries of the game's runtime records: armies, cities, generals and kings. A script's write of a field
// goes through the record's own setter, so it clamps and keeps the member lists in step as the game's code does.
struct ArmyInfoWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct CityInfoWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct GeneralInfoWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct KingInfoWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
