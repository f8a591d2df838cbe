/*
 * Forwards entering and leaving this state to the script hooks.
 */
#include "framework/startup/SurrenderGeneralsState.h"

void SurrenderGeneralsState::OnEnter()
{
    CallHook("OnEnter");
}

void SurrenderGeneralsState::OnExit()
{
    CallHook("OnExit");
}
