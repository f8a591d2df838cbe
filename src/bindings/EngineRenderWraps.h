#pragma once

struct lua_State;

// Bindings of the engine's screen, cameras and sprite renderers.
struct ScreenWrap
{
    static void Register(lua_State* L);
};
struct CameraWrap
{
    static void Register(lua_State* L);
};
struct RendererWrap
{
    static void Register(lua_State* L);
};
struct SpriteRendererWrap
{
    static void Register(lua_State* L);
};
