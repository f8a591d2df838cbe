/*
 * Registers MessageBox with Lua as a Component. Show takes callback objects and ShowLua takes
 * plain Lua functions, and both offer the same four forms. Three are static and differ in how many
 * handlers they get; the fourth is called on an existing box and also takes a button number.
 */
#include "bindings/MessageBoxWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/MessageBox.h"

using namespace engine;

namespace {

using M = MessageBox;

// The static forms open a box and give the script nothing back.
const LuaMethodEntry kMethods[] = {
    {"Show", LuaMethod<+[](const std::string& message) { M::Show(message); },
                       +[](const std::string& message, ::Callback<> onOK) { M::Show(message, std::move(onOK)); },
                       +[](const std::string& message, ::Callback<> onOK, ::Callback<> onCancel) {
                           // OK comes before cancel in every form, so a single handler is always
                           // the one for OK.
                           M::Show(message, std::move(onOK), std::move(onCancel));
                       },
                       +[](M& box, const std::string& message, ::Callback<> onOK, ::Callback<> onCancel,
                           int buttonNum) { box.Show(message, std::move(onOK), std::move(onCancel), buttonNum); }>},
    {"ShowLua",
     LuaMethod<+[](const std::string& message) { M::ShowLua(message); },
               +[](const std::string& message, LuaFunction onOK) { M::ShowLua(message, std::move(onOK)); },
               +[](const std::string& message, LuaFunction onOK, LuaFunction onCancel) {
                   // The handlers are passed on as Lua functions, without being turned into
                   // callback objects here.
                   M::ShowLua(message, std::move(onOK), std::move(onCancel));
               },
               +[](M& box, const std::string& message, LuaFunction onOK, LuaFunction onCancel, int buttonNum) {
                   box.ShowLua(message, std::move(onOK), std::move(onCancel), buttonNum);
               }>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};

// All four fields have setters, so a script can replace the box's parts as well as read them.
const LuaFieldEntry kFields[] = {
    {"m_message", LuaGetter<&M::m_message>, LuaSetter<&M::m_message>},
    {"m_buttonOK", LuaGetter<&M::m_buttonOK>, LuaSetter<&M::m_buttonOK>},
    {"m_buttonCancel", LuaGetter<&M::m_buttonCancel>, LuaSetter<&M::m_buttonCancel>},
    {"m_content", LuaGetter<&M::m_content>, LuaSetter<&M::m_content>},
};

} // namespace

void MessageBoxWrap::Register(lua_State* L)
{
    LuaRegister<M, Component>(L, "MessageBox", kMethods, kFields);
}
