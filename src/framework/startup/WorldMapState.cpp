/*
 * Runs the world map together with its script hooks, whose order depends on the phase. On entry
 * the scripts run before the map is initialized, and on exit before it is torn down. Each frame
 * the map steps first, then OnUpdate.
 */
#include "framework/startup/WorldMapState.h"

#include "campaign/WorldMapControl.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "framework/Utility.h"
#include "framework/startup/GamePublic.h"

void WorldMapState::OnEnter()
{
    CallHook("OnEnter");
    WorldMapControl::Instance().Initialize();
}

void WorldMapState::OnExit()
{
    CallHook("OnExit");
    WorldMapControl::Instance().UnInitialize();
    UIManager::Instance().DestroyAllView();
    ResourcesManager::Instance().UnloadUnusedAssets();
    Utility::SetTimeScale(1);
    const GamePublic& game = GamePublic::Instance();
    // Either test is enough: a loaded game in month 0 drops the cached map too, and the script
    // function is not called.
    if (game.CurrentMonth() != 0 || game.IsLoadRecord()) {
        WorldMapControl::Instance().m_dicMap.clear();
    } else {
        LuaFunctionHelper::CallFunction("OnWorldMapSceneExit.OnWorldMapSceneExit");
    }
}

void WorldMapState::Update()
{
    WorldMapControl::Instance().Update();
    CallHook("OnUpdate");
}
