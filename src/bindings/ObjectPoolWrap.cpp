/*
 * Binds ObjectPool to Lua under the name "ObjectPool". Register passes LuaRegister one table of
 * methods and one of fields. Many rows point straight at the pool's own member functions, and
 * small free functions adapt the rest: one moves the creation delegate into the pool, two turn its
 * lists into Lua values. The fields have getters and no setters, and the two list getters build a
 * new array at each read, so a script should keep the result rather than read it in a loop.
 */
#include "bindings/ObjectPoolWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/ObjectPool.h"

using namespace engine;

namespace {

void Initialize(ObjectPool& pool, int min, int max, CreateObjectDelegate createObjectFunc)
{
    pool.Initialize(min, max, std::move(createObjectFunc));
}

// The lists reach Lua as array values, copies of the pool's own (a destroyed object reads as nil).
Value ListObject(ObjectPool& pool)
{
    Value::Array list;
    for (const Ref<GameObject>& go : pool.ListObject()) {
        list.emplace_back(go);
    }
    return Value(std::move(list));
}
Value ListState(ObjectPool& pool)
{
    Value::Array list;
    // Taking each flag by value also works for a std::vector<bool>, whose elements cannot bind to
    // a bool&.
    for (bool used : pool.ListState()) {
        list.emplace_back(used);
    }
    return Value(std::move(list));
}

const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<&Initialize>},
    {"UnInitialize", LuaMethod<&ObjectPool::UnInitialize>},
    {"CreateOneObject", LuaMethod<&ObjectPool::CreateOneObject>},
    {"DestroyOneObject", LuaMethod<&ObjectPool::DestroyOneObject>},
    {"DestroyAll", LuaMethod<&ObjectPool::DestroyAll>},
    {"GetObject", LuaMethod<&ObjectPool::GetObject>},
    {"GiveBackObject", LuaMethod<&ObjectPool::GiveBackObject>},
    {"GiveBackAllObjects", LuaMethod<&ObjectPool::GiveBackAllObjects>},
    {"New", LuaNew<LuaCtor<ObjectPool>>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kFields[] = {
    {"m_listObject", LuaGetter<&ListObject>},
    {"m_listState", LuaGetter<&ListState>},
    {"PoolObjectCount", LuaGetter<&ObjectPool::PoolObjectCount>},
    {"CurrentUsedCount", LuaGetter<&ObjectPool::CurrentUsedCount>},
};

} // namespace

void ObjectPoolWrap::Register(lua_State* L)
{
    LuaRegister<ObjectPool>(L, "ObjectPool", kMethods, kFields);
}
