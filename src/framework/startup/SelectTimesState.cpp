/*
 * Forwards entry and exit of the era choice to hooks.
 */
#include "framework/startup/SelectTimesState.h"

void SelectTimesState::OnEnter()
{
    CallHook("OnEnter");
}

void SelectTimesState::OnExit()
{
    CallHook("OnExit");
}
