/*
 * Gives Lua scripts the view manager and its map of open views. The two tables pair script names
 * with C++ functions, and Register hands them to the Lua state, first for the map type and then
 * for the manager.
 */
#include "bindings/UIManagerWrap.h"

#include "bindings/DictionaryBinding.h"
#include "engine/lua/LuaStub.h"
#include "framework/UIManager.h"

using namespace engine;

namespace {

using M = UIManager;
using ViewMap = std::map<std::string, Ref<GameObject>>;

const LuaMethodEntry kMethods[] = {
    {"ShowView", LuaMethod<&M::ShowView>},
    {"HideView", LuaMethod<&M::HideView>},
    {"DestroyView", LuaMethod<+[](M& m, GameObject* view) { m.DestroyView(view); },
                              +[](M& m, const std::string& name) { m.DestroyView(name); }>},
    {"DestroyAllView", LuaMethod<&M::DestroyAllView>},
    {"GetView", LuaMethod<&M::GetView>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<+[]() { return M::SharedInstance(); }>},
    {"m_dicUIView", LuaGetter<&M::m_dicUIView>},
    {"UIRoot", LuaGetter<+[](M& m) { return m.UIRoot(); }>},
};

} // namespace

void UIManagerWrap::Register(lua_State* L)
{
    // The map of open views reaches scripts as a dictionary from text to scene object.
    using Rows = DictionaryRows<Ref<GameObject>>;
    // The null library name gives the map type no global table, so scripts meet it only as a
    // value, such as the one the m_dicUIView getter returns.
    LuaRegister<ViewMap>(L, nullptr, Rows::kMethods, Rows::kFields, "Dictionary<string,GameObject>");
    LuaRegister<M, Singleton<M>>(L, "UIManager", kMethods, kFields);
}
