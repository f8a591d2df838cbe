/*
 * Binds an outer and an inner class that both offer Hello, static in one and an instance method in
 * the other, so the answer tells which library was reached.
 */
#include "engine/lua/shapes/NestedLibraries.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterNestedOuter(lua_State* L)
{
    using T = NestedOuter;
    static const LuaMethodEntry methods[] = {
        {"Hello", LuaMethod<&T::Hello>},
        {"New", LuaNoConstructor},
        {"GetClassType", LuaGetClassType},
    };
    LuaRegister<T>(L, "NestedOuter", methods);
}

void RegisterNestedInner(lua_State* L)
{
    using T = NestedOuter::Inner;
    static const LuaMethodEntry methods[] = {
        {"Hello", LuaMethod<&T::Hello>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    // The empty braces stand for no fields; they are needed to reach the last argument, the dotted
    // name.
    LuaRegister<T>(L, "NestedOuter.Inner", methods, {}, "NestedOuter.Inner");
}
