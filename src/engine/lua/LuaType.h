#pragma once

#include "engine/core/Object.h"

#include <type_traits>
#include <typeinfo>

namespace engine {

class Value;

// What kind of host value a bound type is, which decides how its objects live in Lua.
enum class LuaTypeKind : unsigned char
{
    Plain,        // records and other host objects: shared ownership, one userdata per object
    EngineObject, // engine objects: weak handles, nil once destroyed
    Enum,         // one shared host object per value
    TypeObject,   // the type objects that "GetClassType" gives
    Array,        // the host array value (0-based, Length)
};

// The process-wide descriptor of a C++ type that crosses into Lua. Its base chain is set when its class is
// registered (registration declares the direct base); lookup in a Lua state walks it to find base libraries.
struct LuaType
{
    const char* name = "";    // the class's own name, as error texts give it ("List<GeneralInfo>")
    const char* cppName = ""; // the C++ name without "engine::", kept for the process (name may be set over it)
    LuaTypeKind kind = LuaTypeKind::Plain;
    const LuaType* base = nullptr;
    void* (*toBase)(void*) = nullptr; // pointer adjustment from this type to its base
    // Engine objects only: whether an object is of this type (dynamic type test).
    bool (*isInstance)(const Object*) = nullptr;
    // Callback types only: a callback that calls a and then b (Lua's "+" of two callbacks).
    Value (*combine)(const Value& a, const Value& b) = nullptr;
};

// Whether t is target or derives from it through registered bases.
bool LuaTypeIsA(const LuaType* t, const LuaType* target);
// p (an object of type from) as a pointer to target, or null when from is not a target.
void* LuaCastTo(const LuaType* from, void* p, const LuaType* target);
// The descriptor registered for an engine object's dynamic type, or null when none was made.
const LuaType* LuaDynamicType(const Object* object);

namespace lua_detail {
const char* DemangledName(const std::type_info& info) noexcept;
void RememberEngineType(const std::type_info& info, LuaType* type) noexcept;

template <class T> LuaType MakeLuaType() noexcept
{
    LuaType t;
    t.cppName = DemangledName(typeid(T));
    t.name = t.cppName;
    if constexpr (std::is_enum_v<T>) {
        t.kind = LuaTypeKind::Enum;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        t.kind = LuaTypeKind::EngineObject;
        t.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    }
    return t;
}
} // namespace lua_detail

// The descriptor of T, made on first use.
template <class T> LuaType& LuaTypeOf() noexcept
{
    using U = std::remove_cv_t<T>;
    static LuaType type = lua_detail::MakeLuaType<U>();
    if constexpr (std::is_base_of_v<Object, U> && std::is_polymorphic_v<U>) {
        static bool remembered = (lua_detail::RememberEngineType(typeid(U), &type), true);
        (void)remembered;
    }
    return type;
}

// Declares B as the direct base of T for lookup and casts (registration calls this). B may be a tag type that is
// no C++ base (the root object type of plain classes): lookup walks through it, casts stop there.
template <class T, class B> void LuaSetBase() noexcept
{
    LuaType& t = LuaTypeOf<T>();
    t.base = &LuaTypeOf<B>();
    if constexpr (std::is_base_of_v<B, T>) {
        t.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    } else {
        t.toBase = nullptr;
    }
}

} // namespace engine
