/*
 * Binds ScrollViewPanel to Lua, both the static Show and the members of a panel. The script's
 * arguments are converted first: the selection callback may be a function, a callback object or
 * nil, while the separate Lua callback may only be a function or nil. Each call that takes names
 * has two overloads, which end in the same panel call. New is bound to LuaNoConstructor, so
 * scripts do not construct a panel through it.
 */
#include "bindings/ScrollViewPanelWrap.h"

#include "bindings/OptionalFunction.h"
#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaStub.h"
#include "framework/ScrollViewPanel.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using P = ScrollViewPanel;
using Names = std::vector<std::string>;

// A selection callback from a script: a Lua function wrapped, a callback object as it is, or none for nil.
::Callback<std::string> SelectCallbackOf(const Value& value)
{
    if (const LuaFunction* function = value.AsFunction()) {
        return MakeLuaCallback<::Callback<std::string>>(*function);
    }
    if (auto shared = value.AsRecord<::Callback<std::string>>()) {
        // Returns a copy of the callback object, so the panel's callback does not depend on the
        // script keeping its own.
        return *shared;
    }
    if (value.IsNil()) {
        return {};
    }
    throw std::runtime_error("a selection callback, a Lua function or nil expected");
}

void Show(const std::string& title, const Names& names, const Value& onSelect, const Value& onSelectLua)
{
    // Both conversions finish before the panel is called, so an argument of the wrong kind throws
    // without showing anything. The two callbacks are independent: a script can give either, both
    // or neither.
    P::Show(title, names, SelectCallbackOf(onSelect), OptionalFunction(onSelectLua));
}

void ShowScrollView(P& panel, const std::string& title, const Names& names, const Value& onSelect,
                    const Value& onSelectLua)
{
    // The same conversions as in Show, but for a panel the script already has.
    panel.ShowScrollView(title, names, SelectCallbackOf(onSelect), OptionalFunction(onSelectLua));
}

// The names as a list object (List_string) first, then as a table; the two forms are told apart by that kind.
const LuaMethodEntry kMethods[] = {
    {"Show", LuaMethod<+[](const std::string& title, Names& names, const Value& onSelect, const Value& onSelectLua) {
         // The list object arrives as a non-const reference, which only selects this overload; the
         // helper takes it as const and does not change it.
         Show(title, names, onSelect, onSelectLua);
     },
                       +[](const std::string& title, const Names& names, const Value& onSelect,
                           const Value& onSelectLua) { Show(title, names, onSelect, onSelectLua); }>},
    {"ShowScrollView",
     LuaMethod<+[](P& panel, const std::string& title, Names& names, const Value& onSelect, const Value& onSelectLua) {
         // Forwards to the same helper as the table form below, so both behave alike once the
         // names are read.
         ShowScrollView(panel, title, names, onSelect, onSelectLua);
     },
               +[](P& panel, const std::string& title, const Names& names, const Value& onSelect,
                   const Value& onSelectLua) { ShowScrollView(panel, title, names, onSelect, onSelectLua); }>},
    {"SetTotalNames", LuaMethod<+[](P& panel, Names& names) { panel.SetTotalNames(names); },
                                +[](P& panel, const Names& names) { panel.SetTotalNames(names); }>},
    {"MoveEnter", LuaMethod<&P::MoveEnter>},
    {"UnInitButtonEvent", LuaMethod<&P::UnInitButtonEvent>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};

// The panel's parts can be read and replaced from Lua; TemplatePath has no setter and is handed
// over as a new string.
const LuaFieldEntry kFields[] = {
    {"m_buttonClose", LuaGetter<&P::m_buttonClose>, LuaSetter<&P::m_buttonClose>},
    {"m_scrollViewTitle", LuaGetter<&P::m_scrollViewTitle>, LuaSetter<&P::m_scrollViewTitle>},
    {"m_scrollViewContentRoot", LuaGetter<&P::m_scrollViewContentRoot>, LuaSetter<&P::m_scrollViewContentRoot>},
    {"m_buttonExample", LuaGetter<&P::m_buttonExample>, LuaSetter<&P::m_buttonExample>},
    {"m_scrollViewRoot", LuaGetter<&P::m_scrollViewRoot>, LuaSetter<&P::m_scrollViewRoot>},
    {"m_inputSearch", LuaGetter<&P::m_inputSearch>, LuaSetter<&P::m_inputSearch>},
    {"m_buttonSearch", LuaGetter<&P::m_buttonSearch>, LuaSetter<&P::m_buttonSearch>},
    {"TemplatePath", LuaGetter<+[]() { return std::string(P::TemplatePath); }>},
};

} // namespace

void ScrollViewPanelWrap::Register(lua_State* L)
{
    // Component is named as the base class of the panel's Lua type.
    LuaRegister<P, Component>(L, "ScrollViewPanel", kMethods, kFields);
}
