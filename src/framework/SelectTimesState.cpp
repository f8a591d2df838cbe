/*
 * Entering and leaving this state each only run the hook of that name.
 */
#include "framework/SelectTimesState.h"

void SelectTimesState::OnEnter()
{
    CallHook("OnEnter");
}

void SelectTimesState::OnExit()
{
    CallHook("OnExit");
}
