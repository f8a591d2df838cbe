/*
 * Binds a class that stores a colour, then the colour enumeration itself under a dotted name
 * inside that class's library.
 */
#include "engine/lua/shapes/Enumerations.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterEnumerations(lua_State* L)
{
    using T = Enumerations;
    static const LuaMethodEntry methods[] = {
        {"Paint", LuaMethod<&T::Paint>},
        {"Current", LuaMethod<&T::Current>},
        {"CurrentNumber", LuaMethod<&T::CurrentNumber>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    static const LuaFieldEntry fields[] = {
        {"color", LuaGetter<&T::m_color>, LuaSetter<&T::m_color>},
    };
    LuaRegister<T>(L, "Enumerations", methods, fields);
    // These values must match the C++ enumeration. Blue is 5, not 2, so a mix-up of value and list
    // position would show.
    static const LuaEnumEntry colors[] = {
        {"Red", 0},
        {"Green", 1},
        {"Blue", 5},
    };
    LuaRegisterEnum<T::Color>(L, "Enumerations.Color", colors, "Enumerations.Color");
}
