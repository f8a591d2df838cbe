/*
 * Binds ScreenControl to Lua: a script passes the width and height to Initialize and reads the
 * ratios as fields without setters. Instance returns what SharedInstance gives.
 */
#include "bindings/ScreenControlWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/ScreenControl.h"

using namespace engine;

namespace {

using S = ScreenControl;

const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](S& s, float width, float height) { s.Initialize(width, height); }>},
    {"New", LuaNew<LuaCtor<S>>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<+[]() { return S::SharedInstance(); }>},
    {"ScreenAspectRatio", LuaGetter<&S::ScreenAspectRatio>},
    {"DesignAspect", LuaGetter<&S::DesignAspect>},
    {"ScaleRatio", LuaGetter<&S::ScaleRatio>},
    {"FunctionRatio", LuaGetter<&S::FunctionRatio>},
};

} // namespace

void ScreenControlWrap::Register(lua_State* L)
{
    // Singleton<S> is only named as the base here; this call does not register that base's own
    // members.
    LuaRegister<S, Singleton<S>>(L, "ScreenControl", kMethods, kFields);
}
