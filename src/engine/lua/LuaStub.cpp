/*
 * Raises the errors of member stubs and moves their C++ results to the Lua stack. A stub's C++
 * side marks the end of the shared result queue with BeginStub and adds its results behind that
 * mark. Then either PushStubResults pushes and removes them, or FailStub drops them and
 * RaisePending raises the stored message. The Raise functions do not return.
 */
#include "engine/lua/LuaStub.h"

namespace engine::lua_detail {

namespace {
const char* MemberName(lua_State* L)
{
    const char* name = static_cast<const char*>(lua_touserdata(L, lua_upvalueindex(1)));
    return name != nullptr ? name : "?";
}

const char* ClassName(lua_State* L)
{
    const auto* type = static_cast<const LuaType*>(lua_touserdata(L, lua_upvalueindex(2)));
    return type != nullptr ? type->name : "?";
}
} // namespace

// The stubs pass the whole stack height as count, so a call on an object with two arguments
// reports 3.
void RaiseCount(lua_State* L, int count) noexcept
{
    luaL_error(L, "no overload for method '%s.%s' takes '%d' arguments", ClassName(L), MemberName(L), count);
    __builtin_unreachable();
}

void RaiseInvalidArguments(lua_State* L) noexcept
{
    luaL_error(L, "invalid arguments to method: %s.%s", ClassName(L), MemberName(L));
    __builtin_unreachable();
}

void RaiseExpected(lua_State* L, int arg, const char* expected, const char* got) noexcept
{
    luaL_argerror(L, arg, lua_pushfstring(L, "%s expected, got %s", expected, got));
    __builtin_unreachable();
}

void RaiseType(lua_State* L, int arg, const char* expected) noexcept
{
    luaL_typerror(L, arg, expected);
    __builtin_unreachable();
}

void RaiseTextArray(lua_State* L, int arg) noexcept
{
    luaL_error(L, "invalid arguments to method: %s.%s, pos %d", ClassName(L), MemberName(L), arg);
    __builtin_unreachable();
}

void RaiseFieldObject(lua_State* L) noexcept
{
    if (lua_istable(L, 1)) {
        luaL_error(L, "unknown member name %s", MemberName(L));
    }
    luaL_error(L, "attempt to index %s on a nil value", MemberName(L));
    __builtin_unreachable();
}

void RaisePending(lua_State* L) noexcept
{
    // Held by reference: lua_error jumps out of this frame without running destructors, so a
    // std::string copy here would leak.
    const std::string& message = LuaState::From(L).PendingError();
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    __builtin_unreachable();
}

// If 2 results of an outer stub are waiting, base is 2 and this stub's own entries start there.
int BeginStub(lua_State* L) noexcept
{
    return static_cast<int>(LuaState::From(L).StubResults().size());
}

namespace {
void Truncate(std::deque<Value>& results, int base) noexcept
{
    results.resize(static_cast<size_t>(base));
}
} // namespace

void FailStub(lua_State* L, StubResult& result, const char* message) noexcept
{
    LuaState& state = LuaState::From(L);
    Truncate(state.StubResults(), result.base);
    // A plain result may already be set when a later out parameter throws, so it is dropped too.
    result.plain = PlainResult::None;
    state.SetPendingError(message);
}

int PushStubResults(lua_State* L, const StubResult& result) noexcept
{
    std::deque<Value>& results = LuaState::From(L).StubResults();
    int count = 0;
    if (result.plain == PlainResult::Number) {
        lua_pushnumber(L, result.number);
        ++count;
    } else if (result.plain == PlainResult::Boolean) {
        lua_pushboolean(L, result.boolean);
        ++count;
    }
    const size_t end = results.size();
    luaL_checkstack(L, static_cast<int>(end - static_cast<size_t>(result.base)) + 1, "too many results");
    // The plain result went first: with base 1, size 3 and a number, the number and entries 1 and
    // 2 are pushed and count is 3.
    for (size_t i = static_cast<size_t>(result.base); i < end; ++i) {
        PushValue(L, results[i]);
        ++count;
    }
    Truncate(results, result.base);
    return count;
}

} // namespace engine::lua_detail
