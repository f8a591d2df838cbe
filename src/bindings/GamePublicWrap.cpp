#include "bindings/GamePublicWrap.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaStub.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

using namespace engine;

namespace {

// The entries of version checks and downloads, which the game has no service for: they log and change nothing.
void LogVersion()
{
    Log::Error("Version");
}
Value VersionGetter(GamePublic&)
{
    LogVersion();
    return {};
}
void VersionSetter(GamePublic&, const Value&)
{
    LogVersion();
}

const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](GamePublic& g) { g.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](GamePublic& g) { g.UnInitialize(); }>},
    {"InitConfigs", LuaMethod<&GamePublic::InitConfigs>},
    {"LoadTimesInfo", LuaMethod<&GamePublic::LoadTimesInfo>},
    {"InitLua", LuaMethod<&GamePublic::InitLua>},
    {"GetVersion", LuaMethod<+[](GamePublic&) {}>},
    {"CheckUpdateInStart", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"CheckUpdate", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"Download", LuaMethod<+[](const Value&, const Value&) { Log::Error("Download "); }>},
    {"CheckNoticeInStart", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"GetResourcesVersion", LuaMethod<+[](GamePublic&) {
         Log::Error("GetResourcesVersion");
         return Value();
     }>},
    {"New", LuaNew<LuaCtor<GamePublic>>},
    {"GetClassType", LuaGetClassType},
};

// Lent, not shared: the shared instance owns the Lua runtime, so a script's reference must not keep it alive.
Value SharedInstance()
{
    return Value::Borrow(&GamePublic::Instance());
}

const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<&SharedInstance>},
    {"GameStatesManager", LuaGetter<&GamePublic::GameStatesManager>},
    {"SceneCamera", LuaGetter<&GamePublic::SceneCamera>},
    {"SceneRoot", LuaGetter<&GamePublic::SceneRoot>},
    {"UIRoot", LuaGetter<&GamePublic::UIRoot>},
    {"LuaManager", LuaGetter<&GamePublic::LuaManager>},
    {"DataManager", LuaGetter<&GamePublic::DataManager>},
    {"IsFirstEnter", LuaGetter<&GamePublic::IsFirstEnter>, LuaSetter<&GamePublic::SetIsFirstEnter>},
    {"CurrentTimes", LuaGetter<&GamePublic::CurrentTimes>, LuaSetter<&GamePublic::SetCurrentTimes>},
    {"Version", LuaGetter<&VersionGetter>, LuaSetter<&VersionSetter>},
    {"VersionServer", LuaGetter<&VersionGetter>, LuaSetter<&VersionSetter>},
    {"Difficulty", LuaGetter<&GamePublic::Difficulty>, LuaSetter<&GamePublic::SetDifficulty>},
    {"IsIOS", LuaGetter<+[](GamePublic&) { return false; }>},
};

} // namespace

void GamePublicWrap::Register(lua_State* L)
{
    LuaRegister<GamePublic, Singleton<GamePublic>>(L, "GamePublic", kMethods, kFields);
}
