/*
 * Binds a component with Component as its base and an __eq entry for comparing handles. Hit and
 * the writable hits field work on the same counter, so a change through one handle shows through
 * another.
 */
#include "engine/lua/shapes/EngineComponentEquality.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterEngineComponentEquality(lua_State* L)
{
    using T = EngineComponentEquality;
    static const LuaMethodEntry methods[] = {
        {"Hit", LuaMethod<&T::Hit>}, {"NameOf", LuaMethod<&T::NameOf>},
        {"New", LuaNoConstructor},   {"GetClassType", LuaGetClassType},
        {"__eq", LuaEngineEq},
    };
    static const LuaFieldEntry fields[] = {
        {"hits", LuaGetter<&T::m_hits>, LuaSetter<&T::m_hits>},
    };
    LuaRegister<T, Component>(L, "EngineComponentEquality", methods, fields);
}
