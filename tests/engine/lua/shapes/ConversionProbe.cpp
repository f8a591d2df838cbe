/*
 * Binds the conversion functions under their C++ names and holds the two pieces of state that
 * outlast a call: the shared probe and the list of kept callbacks.
 */
#include "engine/lua/shapes/ConversionProbe.h"

#include "engine/lua/LuaStub.h"

using namespace engine;

std::shared_ptr<ConversionProbe> ConversionProbe::Shared()
{
    // Created on the first call and returned from then on, so repeated pushes to Lua concern one
    // and the same object.
    static auto shared = std::make_shared<ConversionProbe>();
    return shared;
}

// Callbacks put here by Keep stay until the caller clears the list, which lets a test hold them
// beyond the script call that passed them, even past the life of the Lua state.
std::vector<Callback<>>& ConversionProbe::Kept()
{
    static std::vector<Callback<>> kept;
    return kept;
}

namespace {
using T = ConversionProbe;

const LuaMethodEntry kMethods[] = {
    {"Int", LuaMethod<&T::Int>},
    {"Long", LuaMethod<&T::Long>},
    {"Byte", LuaMethod<&T::Byte>},
    {"Float", LuaMethod<&T::Float>},
    {"Text", LuaMethod<&T::Text>},
    {"Bool", LuaMethod<&T::Bool>},
    {"Record", LuaMethod<&T::Record>},
    {"Engine", LuaMethod<&T::Engine>},
    {"Any", LuaMethod<&T::Any>},
    {"Numbers", LuaMethod<&T::Numbers>},
    {"JoinTexts", LuaMethod<&T::JoinTexts>},
    {"Twice", LuaMethod<&T::Twice>},
    {"Dim", LuaMethod<&T::Dim>},
    {"Shared", LuaMethod<&T::Shared>},
    {"Keep", LuaMethod<&T::Keep>},
    {"HasCallback", LuaMethod<&T::HasCallback>},
    {"Invoke", LuaMethod<&T::Invoke>},
    {"Throw", LuaMethod<&T::Throw>},
    {"Concat", LuaMethod<&T::Concat>},
    {"TakeFunction", LuaMethod<&T::TakeFunction>},
    {"TakeTable", LuaMethod<&T::TakeTable>},
    {"Sum", LuaMethod<&T::Sum>},
    {"TypeName", LuaMethod<&T::TypeName>},
    {"EngineName", LuaMethod<&T::EngineName>},
    {"RecordName", LuaMethod<&T::RecordName>},
    {"Flat", LuaMethod<&T::Flat>},
    {"New", LuaNew<LuaCtor<T>>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kFields[] = {
    {"name", LuaGetter<&T::m_name>, LuaSetter<&T::m_name>},
};
} // namespace

void RegisterConversionProbe(lua_State* L)
{
    LuaRegister<T>(L, "ConversionProbe", kMethods, kFields);
}
