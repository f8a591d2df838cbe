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
    {"SetSpeedUp", LuaMethod<&GamePublic::SetSpeedUp>},
    {"SetSoldierHalf", LuaMethod<&GamePublic::SetSoldierHalf>},
    {"SetIsLevelUp", LuaMethod<&GamePublic::SetIsLevelUp>},
    {"SetIsSeckill", LuaMethod<&GamePublic::SetIsSeckill>},
    {"SetIsScene", LuaMethod<&GamePublic::SetIsScene>},
    {"SetIsHelper", LuaMethod<&GamePublic::SetIsHelper>},
    {"SetIsGeneralStatus", LuaMethod<&GamePublic::SetIsGeneralStatus>},
    {"SetIsIntellect", LuaMethod<&GamePublic::SetIsIntellect>},
    {"SetIsSoldier", LuaMethod<&GamePublic::SetIsSoldier>},
    {"SetIsAutoSave", LuaMethod<&GamePublic::SetIsAutoSave>},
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
    {"TimesList", LuaGetter<&GamePublic::TimesList>},
    {"IsFirstEnter", LuaGetter<&GamePublic::IsFirstEnter>, LuaSetter<&GamePublic::SetIsFirstEnter>},
    {"CurrentTimes", LuaGetter<&GamePublic::CurrentTimes>, LuaSetter<&GamePublic::SetCurrentTimes>},
    {"CurrentKing", LuaGetter<&GamePublic::CurrentKing>, LuaSetter<&GamePublic::SetCurrentKing>},
    {"IsSpeedUp", LuaGetter<&GamePublic::IsSpeedUp>, LuaSetter<&GamePublic::IsSpeedUp>},
    {"IsSoldierHalf", LuaGetter<&GamePublic::IsSoldierHalf>, LuaSetter<&GamePublic::IsSoldierHalf>},
    {"IsLevelUp", LuaGetter<&GamePublic::IsLevelUp>, LuaSetter<&GamePublic::IsLevelUp>},
    {"IsSeckill", LuaGetter<&GamePublic::IsSeckill>, LuaSetter<&GamePublic::IsSeckill>},
    {"IsShowScene", LuaGetter<&GamePublic::IsShowScene>, LuaSetter<&GamePublic::IsShowScene>},
    {"IsHelper", LuaGetter<&GamePublic::IsHelper>, LuaSetter<&GamePublic::IsHelper>},
    {"IsGeneralStatus", LuaGetter<&GamePublic::IsGeneralStatus>, LuaSetter<&GamePublic::IsGeneralStatus>},
    {"IsIntellect", LuaGetter<&GamePublic::IsIntellect>, LuaSetter<&GamePublic::IsIntellect>},
    {"IsSoldier", LuaGetter<&GamePublic::IsSoldier>, LuaSetter<&GamePublic::IsSoldier>},
    {"IsAutoSave", LuaGetter<&GamePublic::IsAutoSave>, LuaSetter<&GamePublic::IsAutoSave>},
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
