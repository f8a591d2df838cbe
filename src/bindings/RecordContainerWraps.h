#pragma once

#include "bindings/LibraryTables.h"

struct lua_State;

// The lists of each record kind and the dictionaries from a name to a general, king or city, as the store holds
// them and the scripts walk them.
struct List_ArmyInfoWrap
{
    static void Register(lua_State* L);
};
struct List_CityInfoWrap
{
    static void Register(lua_State* L);
};
struct List_GeneralInfoWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct List_KingInfoWrap
{
    static void Register(lua_State* L);
};
struct CityInfo_stringWrap
{
    static void Register(lua_State* L);
};
struct GeneralInfo_stringWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct KingInfo_stringWrap
{
    static void Register(lua_State* L);
};
