// Combining callback values in Lua: callback + function, callback + callback.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"
#include "engine/lua/LuaStub.h"

namespace engine {

using namespace lua_detail;

namespace {

// Does the work that can throw. The stub below raises only after this returns nonzero, when the
// C++ locals here are already destroyed.
int Combine(lua_State* L, StubResult& out) noexcept
{
    return RunCaught(L, out, [L] {
        LuaState& state = LuaState::From(L);
        Value callback = ReadValue(L, 1);
        const LuaType* type = callback.GetType();
        Value other;
        if (lua_type(L, 2) == LUA_TFUNCTION) {
            LuaFunction function = HandleAt<LuaFunction>(L, 2);
            LuaDelegateMaker maker = state.DelegateMaker();
            other = maker != nullptr ? maker(type, function) : Value();
        } else {
            other = ReadValue(L, 2);
            // Types are compared by address, so both operands must share one type object.
            if (other.GetType() != type) {
                throw std::runtime_error(std::string("cannot add ") + TypeNameOf(L, 2) + " to " + type->name);
            }
        }
        // A nil second operand, as when no maker is set, yields the left callback unchanged.
        state.StubResults().push_back(other.IsNil() ? callback : type->combine(callback, other));
    });
}

} // namespace

// Only the left operand is tested here, and Combine relies on its type having a combine function.
int LuaDelegateAddStub(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr || box->Kind() != LuaTypeKind::Plain || box->type->combine == nullptr) {
        return luaL_error(L, "attempt to add to %s", TypeNameOf(L, 1));
    }
    // Fixes the stack at two slots; a missing second argument becomes nil.
    lua_settop(L, 2);
    StubResult result;
    if (Combine(L, result) != 0) {
        RaisePending(L);
    }
    return PushStubResults(L, result);
}

} // namespace engine
