/*
 * Binds four widget components to Lua, each through a constant table of methods, a table of fields
 * where scripts need them, and a Register that passes both on with the C++ base class. Scripts
 * cannot construct these widgets, and they compare them through the engine's own equality. Each
 * Register stands alone and keeps no state here.
 */
#include "bindings/UIWidgetWraps.h"

#include "engine/lua/LuaStub.h"
#include "engine/resources/Sprite.h"
#include "framework/UIButton.h"
#include "framework/UINormalToggle.h"
#include "framework/UIScrollbar.h"
#include "framework/UIToggle.h"

using namespace engine;

namespace {

const LuaMethodEntry kButtonMethods[] = {
    {"OnClick", LuaMethod<&UIButton::OnClick>},
    {"OnPressDown", LuaMethod<&UIButton::OnPressDown>},
    {"SetText", LuaMethod<&UIButton::SetText>},
    {"SetEnable", LuaMethod<&UIButton::SetEnable>},
    {"SetPressedSprite", LuaMethod<&UIButton::SetPressedSprite>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};

const LuaMethodEntry kToggleMethods[] = {
    {"OnToggle", LuaMethod<&UIToggle::OnToggle>},
    {"SetGroup", LuaMethod<&UIToggle::SetGroup>},
    {"SetText", LuaMethod<&UIToggle::SetText>},
    {"Toggle", LuaMethod<&UIToggle::Toggle>},
    {"SetEnable", LuaMethod<&UIToggle::SetEnable>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// IsOn has a getter and no setter, so scripts change the state through the methods instead.
const LuaFieldEntry kToggleFields[] = {
    {"IsOn", LuaGetter<&UIToggle::IsOn>},
};

// Only OnToggle is listed again for this type; grouping, text and enabling stay in the table of
// UIToggle, which is registered as its base.
const LuaMethodEntry kNormalToggleMethods[] = {
    {"OnToggle", LuaMethod<&UINormalToggle::OnToggle>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};

using S = UIScrollbar;
// Init and SetOnValueChange have two forms each, told apart by the arguments: Init by an optional
// third number for the step, SetOnValueChange by a Lua function or a callback object taking an
// int.
const LuaMethodEntry kScrollbarMethods[] = {
    {"Init", LuaMethod<+[](S& s, int current, int max) { s.Init(current, max); },
                       +[](S& s, int current, int max, int step) { s.Init(current, max, step); }>},
    {"SetValue", LuaMethod<&S::SetValue>},
    {"SetOnValueChange", LuaMethod<+[](S& s, LuaFunction f) { s.SetOnValueChange(std::move(f)); },
                                   +[](S& s, engine::Callback<int> c) { s.SetOnValueChange(std::move(c)); }>},
    {"OnValueChange", LuaMethod<&S::OnValueChange>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// These rows read and write the members directly. A script that assigns m_currentValue changes
// that number alone and does not run SetValue.
const LuaFieldEntry kScrollbarFields[] = {
    {"m_buttonAdd", LuaGetter<&S::m_buttonAdd>, LuaSetter<&S::m_buttonAdd>},
    {"m_buttonSubtract", LuaGetter<&S::m_buttonSubtract>, LuaSetter<&S::m_buttonSubtract>},
    {"m_scrollbar", LuaGetter<&S::m_scrollbar>, LuaSetter<&S::m_scrollbar>},
    {"m_onValueChange", LuaGetter<&S::m_onValueChange>, LuaSetter<&S::m_onValueChange>},
    {"m_onValueChangeLua", LuaGetter<&S::m_onValueChangeLua>, LuaSetter<&S::m_onValueChangeLua>},
    {"m_currentValue", LuaGetter<&S::m_currentValue>, LuaSetter<&S::m_currentValue>},
    {"m_maxValue", LuaGetter<&S::m_maxValue>, LuaSetter<&S::m_maxValue>},
    {"m_step", LuaGetter<&S::m_step>, LuaSetter<&S::m_step>},
};

} // namespace

void UIButtonWrap::Register(lua_State* L)
{
    LuaRegister<UIButton, Component>(L, "UIButton", kButtonMethods);
}

void UIToggleWrap::Register(lua_State* L)
{
    LuaRegister<UIToggle, Component>(L, "UIToggle", kToggleMethods, kToggleFields);
}

void UINormalToggleWrap::Register(lua_State* L)
{
    // The base named here is UIToggle, not Component as for the other three, which is what lets
    // the method table above stay short.
    LuaRegister<UINormalToggle, UIToggle>(L, "UINormalToggle", kNormalToggleMethods);
}

void UIScrollbarWrap::Register(lua_State* L)
{
    LuaRegister<S, Component>(L, "UIScrollbar", kScrollbarMethods, kScrollbarFields);
}
