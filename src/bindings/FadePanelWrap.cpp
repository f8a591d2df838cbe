/*
 * Binds the screen fade panel to Lua, with its fade methods and access to the shared panel.
 */
#include "bindings/FadePanelWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/FadePanel.h"

using namespace engine;

namespace {

using F = FadePanel;

const LuaMethodEntry kMethods[] = {
    {"FadeIn", LuaMethod<&F::FadeIn>},
    {"FadeOut", LuaMethod<&F::FadeOut>},
    {"FadeInLua", LuaMethod<&F::FadeInLua>},
    {"FadeOutLua", LuaMethod<&F::FadeOutLua>},
    {"New", LuaNew<LuaCtor<F>>},
    {"GetClassType", LuaGetClassType},
};

// Instance calls SharedInstance at each read, so the binding itself keeps no pointer to the panel.
const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<+[]() { return F::SharedInstance(); }>},
};

} // namespace

void FadePanelWrap::Register(lua_State* L)
{
    LuaRegister<F, Singleton<F>>(L, "FadePanel", kMethods, kFields);
}
