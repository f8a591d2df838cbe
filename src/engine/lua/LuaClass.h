#pragma once

#include "engine/lua/LuaType.h"

#include <cstdint>
#include <lua.hpp>
#include <span>
#include <type_traits>

namespace engine {

// One row of a class's method table: the Lua name and its stub. Overloads share one row, whose stub chooses.
// Names that start with "__" are metamethods of the class's objects as well.
struct LuaMethodEntry
{
    const char* name;
    lua_CFunction function;
};

// One row of a class's field table: a getter and, for writable fields, a setter (setters get the object, nil
// and the value, as Lua's __newindex order gives them).
struct LuaFieldEntry
{
    const char* name;
    lua_CFunction getter;
    lua_CFunction setter = nullptr;
};

struct LuaEnumEntry
{
    const char* name;
    int64_t value;
};

// Registers a class library under its Lua name (a dotted name makes nested tables, reusing existing ones) and
// ties it to the type, so that objects of the type pushed to Lua, now or earlier, look members up in it and then
// in the libraries of its bases, resolved at lookup time. A null Lua name registers the class without a global.
void LuaRegisterClass(lua_State* L, const char* luaName, const LuaType& type, std::span<const LuaMethodEntry> methods,
                      std::span<const LuaFieldEntry> fields) noexcept;

// Registers T under luaName with the direct base B (void: none) and the class name its error texts use.
template <class T, class B = void>
void LuaRegister(lua_State* L, const char* luaName, std::span<const LuaMethodEntry> methods,
                 std::span<const LuaFieldEntry> fields = {}, const char* className = nullptr) noexcept
{
    if constexpr (!std::is_void_v<B>) {
        LuaSetBase<T, B>();
    }
    if (className != nullptr) {
        LuaTypeOf<T>().name = className;
    }
    LuaRegisterClass(L, luaName, LuaTypeOf<T>(), methods, fields);
}

// Registers an enumeration: one shared host object per value under its name, "IntToEnum" and "GetClassType".
void LuaRegisterEnum(lua_State* L, const char* luaName, const LuaType& type,
                     std::span<const LuaEnumEntry> values) noexcept;

template <class E>
void LuaRegisterEnum(lua_State* L, const char* luaName, std::span<const LuaEnumEntry> values,
                     const char* className = nullptr) noexcept
{
    static_assert(std::is_enum_v<E>);
    if (className != nullptr) {
        LuaTypeOf<E>().name = className;
    }
    LuaRegisterEnum(L, luaName, LuaTypeOf<E>(), values);
}

// Makes the bridge's value libraries global (they exist from the state's start, as their values can be pushed
// before any import).
void LuaRegisterVector2(lua_State* L) noexcept;
void LuaRegisterVector3(lua_State* L) noexcept;
void LuaRegisterColor(lua_State* L) noexcept;

// Sets one metamethod on the objects of a type (delegate combination, for instance).
void LuaSetMetamethod(lua_State* L, const LuaType& type, const char* name, lua_CFunction function) noexcept;

// The stubs every class table may list: "GetClassType" pushes the class's type object; the refusal of classes
// without constructors; "__eq" of engine components (true for the same object, a destroyed one equals none).
int LuaGetClassTypeStub(lua_State* L);
int LuaNoConstructorStub(lua_State* L);
int LuaEngineEqStub(lua_State* L);
// "__add" of callback values: a callback plus a Lua function (made into a callback of the same type by the state's
// delegate maker; none leaves the callback unchanged) or plus another callback of the type.
int LuaDelegateAddStub(lua_State* L);
inline constexpr lua_CFunction LuaGetClassType = &LuaGetClassTypeStub;
inline constexpr lua_CFunction LuaNoConstructor = &LuaNoConstructorStub;
inline constexpr lua_CFunction LuaEngineEq = &LuaEngineEqStub;

} // namespace engine
