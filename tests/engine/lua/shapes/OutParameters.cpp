/*
 * Binds one instance method and one static method with out parameters. Divide with 7 and 2 yields
 * 3, then the remainder 1.
 */
#include "engine/lua/shapes/OutParameters.h"

using namespace engine;

void RegisterOutParameters(lua_State* L)
{
    using T = OutParameters;
    static const LuaMethodEntry methods[] = {
        {"TryGetValue", LuaMethod<&T::TryGetValue>},
        {"Divide", LuaMethod<&T::Divide>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    static const LuaFieldEntry fields[] = {
        {"name", LuaGetter<&T::m_name>},
    };
    LuaRegister<T>(L, "OutParameters", methods, fields);
}
