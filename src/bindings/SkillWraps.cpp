/*
 * Publishes MagicControl to Lua through a method table and a field table, along with the group row
 * type XMLDataMagicGroup. The tables are static and are read when Register runs. Register binds
 * the two data libraries first, then the Singleton base that carries Instance, then the group row,
 * and the driver itself last, on top of that base.
 */
#include "bindings/SkillWraps.h"

#include "bindings/BaseLibraries.h"
#include "bindings/FieldRows.h"
#include "bindings/SingletonBinding.h"
#include "engine/lua/LuaStub.h"
#include "skills/MagicControl.h"

using namespace engine;

namespace {

using M = MagicControl;

// UnInitialize and GetEnemySide go through captureless lambdas, which the unary plus turns into
// function pointers usable as template arguments. GetEnemySide is static in C++, so its lambda
// takes the object a script calls it on and ignores it.
const LuaMethodEntry kMagicControlMethods[] = {
    {"LoadConfig", LuaMethod<&M::LoadConfig>},
    {"UnInitialize", LuaMethod<+[](M& m) { m.UnInitialize(); }>},
    {"SetMagic", LuaMethod<&M::SetMagic>},
    {"OnMagicOver", LuaMethod<&M::OnMagicOver>},
    {"GetThingsMagicInfo", LuaMethod<&M::GetThingsMagicInfo>},
    {"GetEnemySide", LuaMethod<+[](M&, int side) { return M::GetEnemySide(side); }>},
    {"GetMagicGroupInfo", LuaMethod<&M::GetMagicGroupInfo>},
    {"GetIsNoCameraFollow", LuaMethod<&M::GetIsNoCameraFollow>},
    {"ReduceGeneralSword", LuaMethod<&M::ReduceGeneralSword>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kMagicControlFields[] = {
    Member<&M::m_side>("m_side"),
    Member<&M::m_script>("m_script"),
    Member<&M::m_magicInfo>("m_magicInfo"),
    Member<&M::m_isCheckGeneral>("m_isCheckGeneral"),
    Member<&M::m_maxSoldier>("m_maxSoldier"),
    Member<&M::m_hitSoldier>("m_hitSoldier"),
};

// A group row reaches the scripts with its id, its name and its members (nil when the row lists none).
using G = XMLDataMagicGroup;
Value Members(G& row)
{
    // A row without a group gives nil, while a group that is present but has no ids gives an empty
    // array, so a script can tell the two apart.
    if (!row.Group) {
        return {};
    }
    // Built anew on every read, so a change a script makes to the array does not reach the row.
    Value::Array list;
    for (const std::string& id : *row.Group) {
        list.emplace_back(id);
    }
    return Value(std::move(list));
}
const LuaMethodEntry kGroupMethods[] = {
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kGroupFields[] = {
    Member<&G::Sequence>("Sequence"),
    Member<&G::Name>("Name"),
    ReadOnly<&Members>("Group"),
};

} // namespace

void MagicControlWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"DataMagic", "DataThingsMagic"});
    SingletonBinding<M>::Register(L);
    // The null name registers the row type without a global.
    LuaRegister<G>(L, nullptr, kGroupMethods, kGroupFields, "XMLDataMagicGroup");
    LuaRegister<M, Singleton<M>>(L, "MagicControl", kMagicControlMethods, kMagicControlFields);
}
