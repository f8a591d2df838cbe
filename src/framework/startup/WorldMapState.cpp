#include "framework/startup/WorldMapState.h"

void WorldMapState::OnEnter()
{
    CallHook("OnEnter");
}

void WorldMapState::OnExit()
{
    CallHook("OnExit");
}

void WorldMapState::Update()
{
    CallHook("OnUpdate");
}
