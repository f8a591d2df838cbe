/*
 * Passes entering and leaving on to the hooks so named.
 */
#include "framework/startup/EndState.h"

void EndState::OnEnter()
{
    CallHook("OnEnter");
}

void EndState::OnExit()
{
    CallHook("OnExit");
}
