#pragma once

#include "engine/lua/LuaStub.h"

// The rows of a field table: one line per member, read and written through the same member (a data member) or
// through a getter and the setter the record keeps its rules in.
template <auto M> constexpr engine::LuaFieldEntry Member(const char* name)
{
    return {name, engine::LuaGetter<M>, engine::LuaSetter<M>};
}
template <auto Get, auto Set> constexpr engine::LuaFieldEntry Property(const char* name)
{
    return {name, engine::LuaGetter<Get>, engine::LuaSetter<Set>};
}
template <auto Get> constexpr engine::LuaFieldEntry ReadOnly(const char* name)
{
    return {name, engine::LuaGetter<Get>, nullptr};
}
