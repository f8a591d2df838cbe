#pragma once

#include "engine/lua/LuaStub.h"
#include "framework/Singleton.h"

// The library of a shared-instance class's base, Singleton<T>, registered without a global: its one field
// "Instance" (static, read-only), which the class's objects and library find through their base.
template <class T> struct SingletonBinding
{
    static constexpr engine::LuaMethodEntry kMethods[] = {
        {"GetClassType", engine::LuaGetClassType},
    };
    static constexpr engine::LuaFieldEntry kFields[] = {
        {"Instance", engine::LuaGetter<&Singleton<T>::SharedInstance>},
    };

    static void Register(lua_State* L) { engine::LuaRegister<Singleton<T>>(L, nullptr, kMethods, kFields); }
};
