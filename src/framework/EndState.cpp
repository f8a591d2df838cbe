/*
 * Calls the script hooks named after the state's class on entering and leaving.
 */
#include "framework/EndState.h"

void EndState::OnEnter()
{
    CallHook("OnEnter");
}

void EndState::OnExit()
{
    CallHook("OnExit");
}
