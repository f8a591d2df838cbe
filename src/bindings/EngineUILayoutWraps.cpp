/*
 * Binds the UI's layout types to Lua: plain rectangles, the UI transform with its axis enum, and
 * canvases. Rect stands alone, RectTransform builds on Transform and Canvas on Component. The last
 * two bind the libraries they depend on before registering themselves, which leads from Canvas to
 * RectTransform and from there to Rect.
 */
#include "bindings/EngineUILayoutWraps.h"

#include "bindings/BaseLibraries.h"
#include "engine/lua/LuaStub.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>

using namespace engine;

namespace {

// Rectangles reach scripts as copies: changing one changes no transform.
const LuaMethodEntry kRectMethods[] = {
    {"Contains", LuaMethod<+[](Rect& r, Vector2 point) { return r.Contains(point); }>},
    {"New", LuaNew<LuaCtor<Rect>, LuaCtor<Rect, float, float, float, float>>},
    {"GetClassType", LuaGetClassType},
};
// Only the four stored values can be written. Edges, center and size are worked out from them at
// each read, so a script moves an edge by changing x, y, width or height.
const LuaFieldEntry kRectFields[] = {
    {"x", LuaGetter<&Rect::x>, LuaSetter<&Rect::x>},
    {"y", LuaGetter<&Rect::y>, LuaSetter<&Rect::y>},
    {"width", LuaGetter<&Rect::width>, LuaSetter<&Rect::width>},
    {"height", LuaGetter<&Rect::height>, LuaSetter<&Rect::height>},
    {"xMin", LuaGetter<+[](Rect& r) { return r.xMin(); }>},
    {"yMin", LuaGetter<+[](Rect& r) { return r.yMin(); }>},
    {"xMax", LuaGetter<+[](Rect& r) { return r.xMax(); }>},
    {"yMax", LuaGetter<+[](Rect& r) { return r.yMax(); }>},
    {"center", LuaGetter<+[](Rect& r) { return r.center(); }>},
    {"size", LuaGetter<+[](Rect& r) { return r.size(); }>},
};

// These constants are what scripts pass as the axis to SetSizeWithCurrentAnchors.
const LuaEnumEntry kAxisValues[] = {
    {"Horizontal", static_cast<int64_t>(RectTransform::Axis::Horizontal)},
    {"Vertical", static_cast<int64_t>(RectTransform::Axis::Vertical)},
};

const LuaMethodEntry kRectTransformMethods[] = {
    {"SetSizeWithCurrentAnchors", LuaMethod<&RectTransform::SetSizeWithCurrentAnchors>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Position, size, anchors and pivot go through the transform's setters instead of raw members.
// rect has a getter only and allocates a new shared Rect at each read, so a script that needs
// several of its values should read it once and keep it.
const LuaFieldEntry kRectTransformFields[] = {
    {"anchoredPosition", LuaGetter<&RectTransform::GetAnchoredPosition>,
     LuaSetter<&RectTransform::SetAnchoredPosition>},
    {"sizeDelta", LuaGetter<&RectTransform::GetSizeDelta>, LuaSetter<&RectTransform::SetSizeDelta>},
    {"anchorMin", LuaGetter<&RectTransform::GetAnchorMin>, LuaSetter<&RectTransform::SetAnchorMin>},
    {"anchorMax", LuaGetter<&RectTransform::GetAnchorMax>, LuaSetter<&RectTransform::SetAnchorMax>},
    {"pivot", LuaGetter<&RectTransform::GetPivot>, LuaSetter<&RectTransform::SetPivot>},
    {"rect", LuaGetter<+[](RectTransform& t) { return std::make_shared<Rect>(t.GetRect()); }>},
};

const LuaMethodEntry kCanvasMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Two script names differ from the C++ ones: sortingOrder maps to GetSortOrder and SetSortOrder,
// and worldCamera to GetUICamera. The last four rows have no setter.
const LuaFieldEntry kCanvasFields[] = {
    {"sortingOrder", LuaGetter<&Canvas::GetSortOrder>, LuaSetter<&Canvas::SetSortOrder>},
    {"overrideSorting", LuaGetter<&Canvas::GetOverrideSorting>, LuaSetter<&Canvas::SetOverrideSorting>},
    {"isRootCanvas", LuaGetter<&Canvas::IsRootCanvas>},
    {"rootCanvas", LuaGetter<&Canvas::GetRootCanvas>},
    {"scaleFactor", LuaGetter<&Canvas::GetScaleFactor>},
    {"worldCamera", LuaGetter<&Canvas::GetUICamera>},
};

} // namespace

void RectWrap::Register(lua_State* L)
{
    // Unlike the other classes here, Rect can be built by scripts, with no arguments or with four
    // floats, and it names no base class.
    LuaRegister<Rect>(L, "Rect", kRectMethods, kRectFields);
}

void RectTransformWrap::Register(lua_State* L)
{
    // Transform is the base of this class, so the scene libraries have to be in place before
    // LuaRegister runs.
    BindSceneLibraries(L);
    // The rect field hands out Rect objects, which need their own library to be usable in a
    // script.
    BindBaseLibraries(L, {"Rect"});
    LuaRegister<RectTransform, Transform>(L, "RectTransform", kRectTransformMethods, kRectTransformFields);
    LuaRegisterEnum<RectTransform::Axis>(L, "RectTransform.Axis", kAxisValues, "RectTransform.Axis");
}

void CanvasWrap::Register(lua_State* L)
{
    BindSceneLibraries(L);
    // Camera serves the worldCamera field; the canvas's scene base is covered by the call above.
    BindBaseLibraries(L, {"Camera", "RectTransform"});
    LuaRegister<Canvas, Component>(L, "Canvas", kCanvasMethods, kCanvasFields);
}
