#pragma once

struct lua_State;

// Bindings of the engine's scene objects: the root object, scene objects, components and transforms.
struct ObjectWrap
{
    static void Register(lua_State* L);
};
struct GameObjectWrap
{
    static void Register(lua_State* L);
};
struct ComponentWrap
{
    static void Register(lua_State* L);
};
struct TransformWrap
{
    static void Register(lua_State* L);
};
