/*
 * Binds Take and Flag, whose forms share an argument count. List order matters: TakeAny accepts
 * what the others do, so it has to come last.
 */
#include "engine/lua/shapes/OverloadByType.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterOverloadByType(lua_State* L)
{
    using T = OverloadByType;
    static const LuaMethodEntry methods[] = {
        {"Take",
         LuaMethod<&T::TakeText, &T::TakeNumber, &T::TakeFunction, &T::TakeVector, &T::TakeObject, &T::TakeAny>},
        {"Flag", LuaMethod<&T::FlagBool, &T::FlagText>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    LuaRegister<T>(L, "OverloadByType", methods);
}
