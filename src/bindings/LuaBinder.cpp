/*
 * Finds registration functions by Lua name, giving each name at most one lookup per Lua state.
 * Bind and Resolve both go through Lookup, which records the name in that state's list and then
 * searches one map shared by all states. Bind runs what it finds, while Resolve returns it to the
 * caller.
 */
#include "bindings/LuaBinder.h"

#include <algorithm>
#include <unordered_map>

using namespace engine;

namespace {

// What the binder keeps in each Lua state.
struct BinderState
{
    std::vector<std::string> wrapList;
};

const std::unordered_map<std::string, LuaRegisterFunction>& NameTable()
{
    static const std::unordered_map<std::string, LuaRegisterFunction> table = [] {
        std::unordered_map<std::string, LuaRegisterFunction> t;
        t.reserve(LuaBinder::GameKeys().size() + LuaBinder::EngineKeys().size());
        for (auto rows : {LuaBinder::GameKeys(), LuaBinder::EngineKeys()}) {
            for (const LuaBinder::Row& row : rows) {
                // emplace keeps an entry that is already there, so for a repeated key the game row
                // would win.
                t.emplace(row.key, row.registration);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

LuaRegisterFunction LuaBinder::Lookup(lua_State* L, const std::string& name)
{
    auto& list = LuaState::From(L).Extension<BinderState>().wrapList;
    if (std::find(list.begin(), list.end(), name) != list.end()) {
        return nullptr;
    }
    // Remembered before the lookup, so that a name matching nothing is not looked up again.
    list.push_back(name);
    const auto& table = NameTable();
    auto it = table.find(name + "Wrap");
    return it == table.end() ? nullptr : it->second;
}

void LuaBinder::Bind(lua_State* L, std::optional<std::string_view> name)
{
    if (!name) {
        return;
    }
    if (LuaRegisterFunction registration = Lookup(L, std::string(*name))) {
        LuaState::From(L).RunRegistration(registration);
    }
}

LuaRegisterFunction LuaBinder::Resolve(lua_State* L, std::string_view name) noexcept
{
    std::string key(name);
    // "TimerManager.TimerCallLuaFunction" becomes "TimerManager_TimerCallLuaFunction", and Lookup
    // adds "Wrap" to reach its key. Bind does not do this replacement.
    std::replace(key.begin(), key.end(), '.', '_');
    if (key.empty()) {
        return nullptr;
    }
    return Lookup(L, key);
}

const std::vector<std::string>& LuaBinder::wrapList(lua_State* L)
{
    return LuaState::From(L).Extension<BinderState>().wrapList;
}

size_t LuaBinder::NameTableSize()
{
    return NameTable().size();
}
