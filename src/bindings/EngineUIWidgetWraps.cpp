/*
 * Binds the interactive widgets to Lua, from the common Selectable base to buttons, toggles,
 * sliders, scrollbars, scroll views and input fields. Plain properties go straight to the widgets'
 * getters and setters, while event fields return a handle built from the widget and its event.
 * Each Register works in a fixed order: first the libraries of its base and field types, then the
 * event type it hands out if it has one, and last its own class. Button, Toggle, Slider, Scrollbar
 * and InputField build on Selectable; ToggleGroup and ScrollRect build directly on Component.
 */
#include "bindings/EngineUIWidgetWraps.h"

#include "bindings/BaseLibraries.h"
#include "bindings/UIEventBinding.h"
#include "engine/lua/LuaStub.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

using namespace engine;

namespace {

using ClickEvent = UIEventBinding<>;
using BoolEvent = UIEventBinding<bool>;
using FloatEvent = UIEventBinding<float>;
using Vector2Event = UIEventBinding<Vector2>;
using TextEvent = UIEventBinding<const std::string&>;

// IsInteractable is offered as a method here and also as the getter of the interactable field, so
// both give the same answer.
const LuaMethodEntry kSelectableMethods[] = {
    {"IsInteractable", LuaMethod<&Selectable::IsInteractable>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Widgets derived from Selectable do not repeat these rows; they reach them through the base named
// in their registration.
const LuaFieldEntry kSelectableFields[] = {
    {"interactable", LuaGetter<&Selectable::IsInteractable>, LuaSetter<&Selectable::SetInteractable>},
    {"targetGraphic", LuaGetter<&Selectable::GetTargetGraphic>, LuaSetter<&Selectable::SetTargetGraphic>},
};

const LuaMethodEntry kButtonMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// The handle is made anew at each read and is given the button as well as the event. With no
// setter, scripts can work with an event's listeners but cannot replace the event itself.
const LuaFieldEntry kButtonFields[] = {
    {"onClick", LuaGetter<+[](Button& b) { return MakeEventHandle(b, b.onClick); }>},
    {"onPressDown", LuaGetter<+[](Button& b) { return MakeEventHandle(b, b.onPressDown); }>},
};

// The silent change is a method because assigning isOn goes through SetIsOn; scripts choose
// between the two paths by how they write the value.
const LuaMethodEntry kToggleMethods[] = {
    {"SetIsOnWithoutNotify", LuaMethod<&Toggle::SetIsOnWithoutNotify>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Assigning group goes through SetGroup, so the toggle itself handles joining or leaving a group.
const LuaFieldEntry kToggleFields[] = {
    {"isOn", LuaGetter<&Toggle::GetIsOn>, LuaSetter<&Toggle::SetIsOn>},
    {"group", LuaGetter<&Toggle::GetGroup>, LuaSetter<&Toggle::SetGroup>},
    {"graphic", LuaGetter<&Toggle::GetGraphic>, LuaSetter<&Toggle::SetGraphic>},
    {"onValueChanged", LuaGetter<+[](Toggle& t) { return MakeEventHandle(t, t.onValueChanged); }>},
};

// SetAllTogglesOff and NotifyToggleOn are bound in two forms because a function pointer carries no
// default arguments. The short form leaves the choice of notify to C++: group:SetAllTogglesOff()
// takes the first lambda, group:SetAllTogglesOff(false) the second. The remaining methods need no
// such pair and are bound directly.
const LuaMethodEntry kToggleGroupMethods[] = {
    {"AnyTogglesOn", LuaMethod<&ToggleGroup::AnyTogglesOn>},
    {"ActiveToggles", LuaMethod<&ToggleGroup::ActiveToggles>},
    {"SetAllTogglesOff", LuaMethod<+[](ToggleGroup& g) { g.SetAllTogglesOff(); },
                                   +[](ToggleGroup& g, bool notify) { g.SetAllTogglesOff(notify); }>},
    {"NotifyToggleOn",
     LuaMethod<+[](ToggleGroup& g, Toggle* toggle) { g.NotifyToggleOn(toggle); },
               +[](ToggleGroup& g, Toggle* toggle, bool notify) { g.NotifyToggleOn(toggle, notify); }>},
    {"EnsureValidState", LuaMethod<&ToggleGroup::EnsureValidState>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
const LuaFieldEntry kToggleGroupFields[] = {
    {"allowSwitchOff", LuaGetter<&ToggleGroup::GetAllowSwitchOff>, LuaSetter<&ToggleGroup::SetAllowSwitchOff>},
};

const LuaMethodEntry kSliderMethods[] = {
    {"SetValueWithoutNotify", LuaMethod<&Slider::SetValueWithoutNotify>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// value and normalizedValue are two views with separate setters in Slider; no conversion between
// them is done in the binding.
const LuaFieldEntry kSliderFields[] = {
    {"value", LuaGetter<&Slider::GetValue>, LuaSetter<&Slider::SetValue>},
    {"minValue", LuaGetter<&Slider::GetMinValue>, LuaSetter<&Slider::SetMinValue>},
    {"maxValue", LuaGetter<&Slider::GetMaxValue>, LuaSetter<&Slider::SetMaxValue>},
    {"wholeNumbers", LuaGetter<&Slider::GetWholeNumbers>, LuaSetter<&Slider::SetWholeNumbers>},
    {"normalizedValue", LuaGetter<&Slider::GetNormalizedValue>, LuaSetter<&Slider::SetNormalizedValue>},
    {"fillRect", LuaGetter<&Slider::GetFillRect>, LuaSetter<&Slider::SetFillRect>},
    {"handleRect", LuaGetter<&Slider::GetHandleRect>, LuaSetter<&Slider::SetHandleRect>},
    {"onValueChanged", LuaGetter<+[](Slider& s) { return MakeEventHandle(s, s.onValueChanged); }>},
};

const LuaMethodEntry kScrollbarMethods[] = {
    {"SetValueWithoutNotify", LuaMethod<&Scrollbar::SetValueWithoutNotify>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Follows the Slider table, with size in place of a range: there are no minimum or maximum rows
// for a scrollbar.
const LuaFieldEntry kScrollbarFields[] = {
    {"value", LuaGetter<&Scrollbar::GetValue>, LuaSetter<&Scrollbar::SetValue>},
    {"size", LuaGetter<&Scrollbar::GetSize>, LuaSetter<&Scrollbar::SetSize>},
    {"handleRect", LuaGetter<&Scrollbar::GetHandleRect>, LuaSetter<&Scrollbar::SetHandleRect>},
    {"onValueChanged", LuaGetter<+[](Scrollbar& s) { return MakeEventHandle(s, s.onValueChanged); }>},
};

const LuaMethodEntry kScrollRectMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// normalizedPosition carries both axes as one value, and the two rows after it give access to a
// single axis. The vertical one uses ScrollRect's own functions; the horizontal one is put
// together here from the combined position.
const LuaFieldEntry kScrollRectFields[] = {
    {"content", LuaGetter<&ScrollRect::GetContent>, LuaSetter<&ScrollRect::SetContent>},
    {"viewport", LuaGetter<&ScrollRect::GetViewport>, LuaSetter<&ScrollRect::SetViewport>},
    {"horizontal", LuaGetter<&ScrollRect::GetHorizontal>, LuaSetter<&ScrollRect::SetHorizontal>},
    {"vertical", LuaGetter<&ScrollRect::GetVertical>, LuaSetter<&ScrollRect::SetVertical>},
    {"scrollSensitivity", LuaGetter<&ScrollRect::GetScrollSensitivity>, LuaSetter<&ScrollRect::SetScrollSensitivity>},
    {"verticalScrollbar", LuaGetter<&ScrollRect::GetVerticalScrollbar>, LuaSetter<&ScrollRect::SetVerticalScrollbar>},
    {"normalizedPosition", LuaGetter<&ScrollRect::GetNormalizedPosition>,
     LuaSetter<&ScrollRect::SetNormalizedPosition>},
    {"horizontalNormalizedPosition", LuaGetter<+[](ScrollRect& s) { return s.GetNormalizedPosition().x; }>,
     LuaSetter<+[](ScrollRect& s, float x) {
         // Only the combined setter is used, so the current y is read back and passed along to
         // keep it. From a position of (0.2, 0.8), writing 0.5 sets (0.5, 0.8); without the read,
         // a horizontal write would also move the view vertically.
         s.SetNormalizedPosition({x, s.GetNormalizedPosition().y});
     }>},
    {"verticalNormalizedPosition", LuaGetter<&ScrollRect::GetVerticalNormalizedPosition>,
     LuaSetter<&ScrollRect::SetVerticalNormalizedPosition>},
    {"onValueChanged", LuaGetter<+[](ScrollRect& s) { return MakeEventHandle(s, s.onValueChanged); }>},
};

// Focus is changed through the activate and deactivate methods, since the isFocused field has no
// setter.
const LuaMethodEntry kInputFieldMethods[] = {
    {"SetTextWithoutNotify", LuaMethod<&InputField::SetTextWithoutNotify>},
    {"ActivateInputField", LuaMethod<&InputField::ActivateInputField>},
    {"DeactivateInputField", LuaMethod<&InputField::DeactivateInputField>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// Both events pass the text as a string and therefore share one event type, TextEvent.
const LuaFieldEntry kInputFieldFields[] = {
    {"text", LuaGetter<&InputField::GetText>, LuaSetter<&InputField::SetText>},
    // The published integer codes of InputContentType.h.
    {"contentType", LuaGetter<&InputField::GetContentType>, LuaSetter<&InputField::SetContentType>},
    {"characterLimit", LuaGetter<&InputField::GetCharacterLimit>, LuaSetter<&InputField::SetCharacterLimit>},
    {"textComponent", LuaGetter<&InputField::GetTextComponent>, LuaSetter<&InputField::SetTextComponent>},
    {"placeholder", LuaGetter<&InputField::GetPlaceholder>, LuaSetter<&InputField::SetPlaceholder>},
    {"caretColor", LuaGetter<&InputField::GetCaretColor>, LuaSetter<&InputField::SetCaretColor>},
    {"caretPosition", LuaGetter<&InputField::GetCaretPosition>, LuaSetter<&InputField::SetCaretPosition>},
    {"isFocused", LuaGetter<&InputField::IsFocused>},
    {"onValueChanged", LuaGetter<+[](InputField& f) { return MakeEventHandle(f, f.onValueChanged); }>},
    {"onEndEdit", LuaGetter<+[](InputField& f) { return MakeEventHandle(f, f.onEndEdit); }>},
};

} // namespace

void SelectableWrap::Register(lua_State* L)
{
    // Selectable derives from Component, so it asks for the scene libraries itself; widgets that
    // bind Selectable get them through this call.
    BindSceneLibraries(L);
    // Needed by targetGraphic, and by Toggle's graphic field, whose Register does not ask for
    // Graphic on its own.
    BindBaseLibraries(L, {"Graphic"});
    LuaRegister<Selectable, Component>(L, "Selectable", kSelectableMethods, kSelectableFields);
}

void ButtonWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"Selectable"});
    // The handle type must be known to Lua before a script reads onClick or onPressDown, so it is
    // registered with the widget that returns it.
    ClickEvent::Register(L, "UIEvent");
    LuaRegister<Button, Selectable>(L, "Button", kButtonMethods, kButtonFields);
}

void ToggleWrap::Register(lua_State* L)
{
    // ToggleGroup is requested for the group field, not as a base.
    BindBaseLibraries(L, {"Selectable", "ToggleGroup"});
    BoolEvent::Register(L, "UIEvent<bool>");
    LuaRegister<Toggle, Selectable>(L, "Toggle", kToggleMethods, kToggleFields);
}

void ToggleGroupWrap::Register(lua_State* L)
{
    BindSceneLibraries(L);
    // ActiveToggles and NotifyToggleOn deal in Toggle objects. Toggle's Register asks for
    // ToggleGroup in turn, so the two requests form a circle that BindBaseLibraries has to end.
    BindBaseLibraries(L, {"Toggle"});
    LuaRegister<ToggleGroup, Component>(L, "ToggleGroup", kToggleGroupMethods, kToggleGroupFields);
}

void SliderWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"Selectable", "RectTransform"});
    // Scrollbar registers the same event type under the same name, so with both widgets bound this
    // registration is made twice. Keep the two names identical.
    FloatEvent::Register(L, "UIEvent<float>");
    LuaRegister<Slider, Selectable>(L, "Slider", kSliderMethods, kSliderFields);
}

void ScrollbarWrap::Register(lua_State* L)
{
    // RectTransform is there for handleRect.
    BindBaseLibraries(L, {"Selectable", "RectTransform"});
    FloatEvent::Register(L, "UIEvent<float>");
    LuaRegister<Scrollbar, Selectable>(L, "Scrollbar", kScrollbarMethods, kScrollbarFields);
}

void ScrollRectWrap::Register(lua_State* L)
{
    BindSceneLibraries(L);
    // content and viewport are rectangles of the UI, and verticalScrollbar returns a Scrollbar;
    // neither library is a base of ScrollRect.
    BindBaseLibraries(L, {"RectTransform", "Scrollbar"});
    // The only widget here whose event carries a Vector2, the same type as its normalized
    // position.
    Vector2Event::Register(L, "UIEvent<Vector2>");
    LuaRegister<ScrollRect, Component>(L, "ScrollRect", kScrollRectMethods, kScrollRectFields);
}

void InputFieldWrap::Register(lua_State* L)
{
    // Text is the type behind the textComponent field.
    BindBaseLibraries(L, {"Selectable", "Text"});
    // The C++ event passes a const string reference; the Lua name of the type says just string.
    TextEvent::Register(L, "UIEvent<string>");
    LuaRegister<InputField, Selectable>(L, "InputField", kInputFieldMethods, kInputFieldFields);
}
