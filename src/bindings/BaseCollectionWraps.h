#pragma once

struct lua_State;

// Lists and dictionaries of the base library: List<int>, List<string>, List<object>, and dictionaries from text to
// text, integer and object.
struct List_intWrap
{
    static void Register(lua_State* L);
};
struct List_stringWrap
{
    static void Register(lua_State* L);
};
struct List_objectWrap
{
    static void Register(lua_State* L);
};
struct Dictionary_string_stringWrap
{
    static void Register(lua_State* L);
};
struct Dictionary_string_intWrap
{
    static void Register(lua_State* L);
};
struct Dictionary_string_objectWrap
{
    static void Register(lua_State* L);
};
