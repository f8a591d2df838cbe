#include "framework/startup/InternalAffairsState.h"

void InternalAffairsState::OnEnter()
{
    CallHook("OnEnter");
}

void InternalAffairsState::OnExit()
{
    CallHook("OnExit");
}
