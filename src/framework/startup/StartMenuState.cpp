/*
 * Unloads unused assets before the entry hook runs; exit only calls its hook.
 */
#include "framework/startup/StartMenuState.h"

#include "framework/ResourcesManager.h"

void StartMenuState::OnEnter()
{
    ResourcesManager::Instance().UnloadUnusedAssets();
    CallHook("OnEnter");
}

void StartMenuState::OnExit()
{
    CallHook("OnExit");
}
