#pragma once

#include "bindings/LibraryTables.h"

struct lua_State;

// The libraries of the readers of the converted tables and of the rows they give.
struct XMLReadItemWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct XMLReadMagicWrap
{
    static void Register(lua_State* L);
};
struct XMLReadMessageWrap
{
    static void Register(lua_State* L);
};
struct XMLReadTerrainWrap
{
    static void Register(lua_State* L);
};
struct XMLReadThingsMagicWrap
{
    static void Register(lua_State* L);
};
struct XMLReadVarnekSystemWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
struct XMLReadWiseWrap
{
    static void Register(lua_State* L);
    static LibraryTables Tables();
};
