/*
 * Binds methods and constructors whose forms differ in argument count, so the count alone selects
 * one.
 */
#include "engine/lua/shapes/OverloadByCount.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

namespace {
using T = OverloadByCount;

// Show wraps each form in a captureless lambda, which the unary plus turns into a function
// pointer; Pick names its forms by casts. Both ways single out one overload, since the bare name
// would be ambiguous.
const LuaMethodEntry kMethods[] = {
    {"Show", LuaMethod<+[](const T& t, int a) { return t.Show(a); },
                       +[](const T& t, int a, const std::string& b) { return t.Show(a, b); },
                       +[](const T& t, int a, const std::string& b, bool c) { return t.Show(a, b, c); }>},
    {"Pick", LuaMethod<static_cast<int (*)()>(&T::Pick), static_cast<int (*)(int)>(&T::Pick),
                       static_cast<int (*)(int, int)>(&T::Pick)>},
    {"New", LuaNew<LuaCtor<T>, LuaCtor<T, int>>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kFields[] = {
    {"start", LuaGetter<&T::m_start>, LuaSetter<&T::m_start>},
};
} // namespace

void RegisterOverloadByCount(lua_State* L)
{
    LuaRegister<T>(L, "OverloadByCount", kMethods, kFields);
}
