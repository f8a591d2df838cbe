/*
 * Registers GlobalConfig with Lua as a class that scripts cannot construct, offering LoadConfig,
 * the Data value and several fixed names.
 */
#include "bindings/GlobalConfigWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/GameDefine.h"
#include "framework/GlobalConfig.h"

using namespace engine;

namespace {

const LuaMethodEntry kMethods[] = {
    {"LoadConfig", LuaMethod<&GlobalConfig::LoadConfig>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

// No row has a setter, so scripts cannot assign these fields. VersionConfigName takes its text
// from GameDefine::InsideVersion, while the other names come from GlobalConfig.
const LuaFieldEntry kFields[] = {
    {"Data", LuaGetter<&GlobalConfig::Data>},
    {"VersionConfigName", LuaGetter<+[]() { return std::string(GameDefine::InsideVersion); }>},
    {"ModConfigName", LuaGetter<+[]() { return std::string(GlobalConfig::ModConfigName); }>},
    {"PakConfigName", LuaGetter<+[]() { return std::string(GlobalConfig::PakConfigName); }>},
    {"PlayerName", LuaGetter<+[]() { return std::string(GlobalConfig::PlayerName); }>},
};

} // namespace

void GlobalConfigWrap::Register(lua_State* L)
{
    LuaRegister<GlobalConfig>(L, "GlobalConfig", kMethods, kFields);
}
