// The host array value: one userdata over a shared list of values, indexed from 0, with "Length".

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"

namespace engine::lua_detail {

namespace {

// Reads the receiver from stack slot 1. luaL_argerror does not return, so the cast below runs only
// for a box of the Array kind.
Value::Array* CheckArray(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr || box->Kind() != LuaTypeKind::Array) {
        luaL_argerror(L, 1, lua_pushfstring(L, "object[] expected, got %s", TypeNameOf(L, 1)));
    }
    return static_cast<Value::Array*>(box->raw);
}

// Indices count from 0: a list of 3 accepts 0 to 2, while 3 and -1 raise. The comparison is
// signed, so a negative index is not mistaken for a huge size.
size_t CheckIndex(lua_State* L, const Value::Array* list)
{
    int64_t i = LuaToInteger<int64_t>(luaL_checknumber(L, 2));
    if (i < 0 || i >= static_cast<int64_t>(list->size())) {
        luaL_error(L, "index out of range");
    }
    return static_cast<size_t>(i);
}

// Turns a C++ exception into a pending message, so that the caller raises the Lua error after the
// catch block has ended. A failed read leaves the old element in place.
bool StoreItem(lua_State* L, Value::Array* list, size_t i, int value) noexcept
{
    try {
        (*list)[i] = ReadValue(L, value);
        return true;
    } catch (const std::exception& e) {
        LuaState::From(L).SetPendingError(e.what());
        return false;
    }
}

int GetItem(lua_State* L)
{
    Value::Array* list = CheckArray(L);
    PushValue(L, (*list)[CheckIndex(L, list)]);
    return 1;
}

int SetItem(lua_State* L)
{
    Value::Array* list = CheckArray(L);
    size_t i = CheckIndex(L, list);
    // Slot 3 holds the new value, after the array and the index.
    if (!StoreItem(L, list, i, 3)) {
        lua_pushstring(L, LuaState::From(L).PendingError().c_str());
        lua_error(L);
    }
    return 0;
}

int ToTable(lua_State* L)
{
    Value::Array* list = CheckArray(L);
    lua_createtable(L, static_cast<int>(list->size()), 0);
    for (size_t i = 0; i < list->size(); ++i) {
        PushValue(L, (*list)[i]);
        // Moves element 0 to key 1, as Lua sequences expect. The call pops the value, leaving the
        // table on top for the next round.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int Length(lua_State* L)
{
    Value::Array* list = CheckArray(L);
    lua_pushnumber(L, static_cast<lua_Number>(list->size()));
    return 1;
}

} // namespace

void RegisterArrayClass(lua_State* L)
{
    static const LuaMethodEntry methods[] = {
        {"get_Item", &GetItem},
        {"set_Item", &SetItem},
        {"ToTable", &ToTable},
    };
    static const LuaFieldEntry fields[] = {
        {"Length", &Length},
    };
    LuaRegisterClass(L, nullptr, ArrayType(), methods, fields);
}

} // namespace engine::lua_detail
