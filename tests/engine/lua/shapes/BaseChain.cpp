/*
 * Binds a three-level class chain, one library per class, each listing just the members it adds
 * and naming its direct base. A leaf script object therefore reaches RootName or Kind only by
 * lookup through the middle library to the root.
 */
#include "engine/lua/shapes/BaseChain.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

void RegisterBaseChainRoot(lua_State* L)
{
    using T = BaseChainRoot;
    static const LuaMethodEntry methods[] = {
        {"RootName", LuaMethod<&T::RootName>},
        {"Kind", LuaMethod<&T::Kind>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    // name can be written from scripts, level can only be read.
    static const LuaFieldEntry fields[] = {
        {"name", LuaGetter<&T::m_name>, LuaSetter<&T::m_name>},
        {"level", LuaGetter<&T::m_level>},
    };
    LuaRegister<T>(L, "BaseChainRoot", methods, fields);
}

void RegisterBaseChainMiddle(lua_State* L)
{
    using T = BaseChainMiddle;
    static const LuaMethodEntry methods[] = {
        {"MiddleName", LuaMethod<&T::MiddleName>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    LuaRegister<T, BaseChainRoot>(L, "BaseChainMiddle", methods);
}

void RegisterBaseChainLeaf(lua_State* L)
{
    using T = BaseChainLeaf;
    static const LuaMethodEntry methods[] = {
        {"LeafName", LuaMethod<&T::LeafName>},
        {"Describe", LuaMethod<&T::Describe>},
        {"New", LuaNew<LuaCtor<T>>},
        {"GetClassType", LuaGetClassType},
    };
    // The leaf has two C++ bases, but only the middle one is named here; the padding base stays
    // unknown to Lua.
    LuaRegister<T, BaseChainMiddle>(L, "BaseChainLeaf", methods);
}
