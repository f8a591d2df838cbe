/*
 * Forwards entering and leaving the state to the hooks named OnEnter and OnExit.
 */
#include "framework/InternalAffairsState.h"

void InternalAffairsState::OnEnter()
{
    CallHook("OnEnter");
}

void InternalAffairsState::OnExit()
{
    CallHook("OnExit");
}
