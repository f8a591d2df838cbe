/*
 * Gives scripts a logging library that forwards to the engine's Log. Log, LogError and LogWarning
 * pass on their first argument and drop the rest, so a call with the text "a {0}" and the value 5
 * logs "a {0}" unfilled. Init, WriteInTxt and SetFilterWords accept their calls and do nothing, so
 * scripts that make them keep running.
 */
#include "bindings/DebuggingWrap.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaStub.h"

using namespace engine;

namespace {

// Entries that give a result without having one: nil.
Value Nothing()
{
    return {};
}

// Serves as the setter for fields that store nothing, so an assignment is accepted and dropped.
void Ignore(const Value&) {}

// Every form of Log logs its first argument alone, as information.
const LuaMethodEntry kMethods[] = {
    {"Init", LuaMethod<+[](double) {}>},
    {"GetLogPath", LuaMethod<&Nothing>},
    {"WriteInTxt", LuaMethod<+[]() {}>},
    {"Log", LuaMethod<+[](const std::string& text) { Log::Info(text); }, //
                      +[](double number) { Log::Info(LuaNumberText(number)); },
                      +[](Vector3 vector, double) { Log::Info(Value(vector).ToText()); },
                      +[](const std::string& text, double) { Log::Info(text); },
                      +[](double number, double) { Log::Info(LuaNumberText(number)); },
                      +[](const std::string& text, ParamArray) { Log::Info(text); }>},
    {"LogError", LuaMethod<+[](const Value& value) { Log::Error(value.ToText()); },
                           +[](const std::string& text, ParamArray) { Log::Error(text); }>},
    {"LogWarning", LuaMethod<+[](const Value& value) { Log::Warning(value.ToText()); },
                             +[](const std::string& text, ParamArray) { Log::Warning(text); }>},
    {"SetFilterWords", LuaMethod<+[](const std::string&) {}>},
    {"New", LuaNew<LuaCtor<Log>>},
    {"GetClassType", LuaGetClassType},
};

// The levels rise from 0 for LV_DEBUG to 3 for LV_ERROR, with 4 for LV_NONE, and are read-only.
// m_line and m_writeTxt still read as nil after a script has assigned them.
const LuaFieldEntry kFields[] = {
    {"m_line", LuaGetter<&Nothing>, LuaSetter<&Ignore>}, {"m_writeTxt", LuaGetter<&Nothing>, LuaSetter<&Ignore>},
    {"LV_DEBUG", LuaGetter<+[]() { return 0; }>},        {"LV_ERROR", LuaGetter<+[]() { return 3; }>},
    {"LV_INFO", LuaGetter<+[]() { return 1; }>},         {"LV_NONE", LuaGetter<+[]() { return 4; }>},
    {"LV_WARING", LuaGetter<+[]() { return 2; }>},       {"CurrentDebugLevel", LuaGetter<&Nothing>},
};

} // namespace

void DebuggingWrap::Register(lua_State* L)
{
    // The C++ type is Log, but scripts see it under the name Debugging.
    LuaRegister<Log>(L, "Debugging", kMethods, kFields, "Debugging");
}
