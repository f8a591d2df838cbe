/*
 * Binds the argument array forms; the array form of Count is listed first, yet the fixed forms
 * still take precedence for their counts.
 */
#include "engine/lua/shapes/ArgumentArrays.h"

using namespace engine;

void RegisterArgumentArrays(lua_State* L)
{
    using T = ArgumentArrays;
    static const LuaMethodEntry methods[] = {
        {"Join", LuaMethod<&T::Join>},
        {"Count", LuaMethod<&T::CountRest, &T::CountNone, &T::CountOne>},
        {"New", LuaNoConstructor},
        {"GetClassType", LuaGetClassType},
    };
    LuaRegister<T>(L, "ArgumentArrays", methods);
}
