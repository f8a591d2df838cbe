/*
 * Binds two fields without setters, one read from an instance method and one from a static
 * function, so scripts can read both but assign neither.
 */
#include "engine/lua/shapes/ReadOnlyFields.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterReadOnlyFields(lua_State* L)
{
    using T = ReadOnlyFields;
    static const LuaMethodEntry methods[] = {
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    static const LuaFieldEntry fields[] = {
        {"Name", LuaGetter<&T::GetName>},
        {"LIMIT", LuaGetter<&T::Limit>},
    };
    LuaRegister<T>(L, "ReadOnlyFields", methods, fields);
}
