/*
 * Unused assets are unloaded before the "OnEnter" hook runs, not after.
 */
#include "framework/StartMenuState.h"

#include "engine/resources/Resources.h"

void StartMenuState::OnEnter()
{
    engine::Resources::Get().UnloadUnusedAssets();
    CallHook("OnEnter");
}

void StartMenuState::OnExit()
{
    CallHook("OnExit");
}
