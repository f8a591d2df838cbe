/*
 * Binds fields backed by a static variable, by instance members and by a getter and setter pair,
 * all through the same kind of entry.
 */
#include "engine/lua/shapes/StaticAndInstanceFields.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

// Shared by all instances and kept for the whole process, so a value written in one Lua state is
// still there in the next.
int StaticAndInstanceFields::s_count = 0;

void RegisterStaticAndInstanceFields(lua_State* L)
{
    using T = StaticAndInstanceFields;
    static const LuaMethodEntry methods[] = {
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    static const LuaFieldEntry fields[] = {
        {"Count", LuaGetter<&T::s_count>, LuaSetter<&T::s_count>},
        {"Value", LuaGetter<&T::m_value>, LuaSetter<&T::m_value>},
        {"Label", LuaGetter<&T::m_label>, LuaSetter<&T::m_label>},
        {"Doubled", LuaGetter<&T::GetDoubled>, LuaSetter<&T::SetDoubled>},
    };
    LuaRegister<T>(L, "StaticAndInstanceFields", methods, fields);
}
