/*
 * Exposes the screen size, cameras and renderers to Lua. Static tables pair each script name with
 * a C++ function, and the Register functions hand those tables to LuaRegister along with the
 * global name. The template arguments give the class and then its base: Camera and Renderer hang
 * off Component, SpriteRenderer off Renderer. The tables are constant and hold no state of their
 * own.
 */
#include "bindings/EngineRenderWraps.h"

#include "engine/lua/LuaStub.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

const LuaMethodEntry kScreenMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
// Neither row has a setter, so scripts can read the size but are given no way to change it.
const LuaFieldEntry kScreenFields[] = {
    {"width", LuaGetter<&Screen::width>},
    {"height", LuaGetter<&Screen::height>},
};

// The conversions are bound straight to the members, so a changed C++ signature also changes what
// scripts must pass and get back.
const LuaMethodEntry kCameraMethods[] = {
    {"WorldToScreenPoint", LuaMethod<&Camera::WorldToScreenPoint>},
    {"ScreenToWorldPoint", LuaMethod<&Camera::ScreenToWorldPoint>},
    {"WorldToViewportPoint", LuaMethod<&Camera::WorldToViewportPoint>},
    {"ViewportToWorldPoint", LuaMethod<&Camera::ViewportToWorldPoint>},
    {"ScreenToViewportPoint", LuaMethod<&Camera::ScreenToViewportPoint>},
    {"ViewportToScreenPoint", LuaMethod<&Camera::ViewportToScreenPoint>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// The last three rows, main and allCamerasCount carry a getter only; the others write through the
// camera's own setters.
const LuaFieldEntry kCameraFields[] = {
    {"main", LuaGetter<&Camera::main>},
    {"allCamerasCount", LuaGetter<&Camera::allCamerasCount>},
    {"orthographic", LuaGetter<&Camera::IsOrthographic>, LuaSetter<&Camera::SetOrthographic>},
    {"orthographicSize", LuaGetter<&Camera::GetOrthographicSize>, LuaSetter<&Camera::SetOrthographicSize>},
    {"fieldOfView", LuaGetter<&Camera::GetFieldOfView>, LuaSetter<&Camera::SetFieldOfView>},
    {"nearClipPlane", LuaGetter<&Camera::GetNearClipPlane>, LuaSetter<&Camera::SetNearClipPlane>},
    {"farClipPlane", LuaGetter<&Camera::GetFarClipPlane>, LuaSetter<&Camera::SetFarClipPlane>},
    {"depth", LuaGetter<&Camera::GetDepth>, LuaSetter<&Camera::SetDepth>},
    {"backgroundColor", LuaGetter<&Camera::GetBackgroundColor>, LuaSetter<&Camera::SetBackgroundColor>},
    {"cullingMask", LuaGetter<&Camera::GetCullingMask>, LuaSetter<&Camera::SetCullingMask>},
    {"pixelWidth", LuaGetter<&Camera::GetPixelWidth>},
    {"pixelHeight", LuaGetter<&Camera::GetPixelHeight>},
    {"aspect", LuaGetter<&Camera::GetAspect>},
};

// New is filled with LuaNoConstructor because scripts get renderers from the engine and do not
// build them.
const LuaMethodEntry kRendererMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
const LuaFieldEntry kRendererFields[] = {
    {"sortingOrder", LuaGetter<&Renderer::GetSortingOrder>, LuaSetter<&Renderer::SetSortingOrder>},
};

const LuaMethodEntry kSpriteRendererMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// sortingOrder is absent here because it belongs to the Renderer table, the base named when this
// class is registered.
const LuaFieldEntry kSpriteRendererFields[] = {
    {"sprite", LuaGetter<&SpriteRenderer::GetSprite>, LuaSetter<&SpriteRenderer::SetSprite>},
    {"color", LuaGetter<&SpriteRenderer::GetColor>, LuaSetter<&SpriteRenderer::SetColor>},
    {"flipX", LuaGetter<&SpriteRenderer::GetFlipX>, LuaSetter<&SpriteRenderer::SetFlipX>},
    {"flipY", LuaGetter<&SpriteRenderer::GetFlipY>, LuaSetter<&SpriteRenderer::SetFlipY>},
};

} // namespace

void ScreenWrap::Register(lua_State* L)
{
    LuaRegister<Screen>(L, "Screen", kScreenMethods, kScreenFields);
}

void CameraWrap::Register(lua_State* L)
{
    LuaRegister<Camera, Component>(L, "Camera", kCameraMethods, kCameraFields);
}

void RendererWrap::Register(lua_State* L)
{
    LuaRegister<Renderer, Component>(L, "Renderer", kRendererMethods, kRendererFields);
}

void SpriteRendererWrap::Register(lua_State* L)
{
    // Naming Renderer rather than Component as the base is what ties sprite renderers to the
    // sortingOrder row.
    LuaRegister<SpriteRenderer, Renderer>(L, "SpriteRenderer", kSpriteRendererMethods, kSpriteRendererFields);
}
