/*
 * Forwards the exit to its hook; entry has no override here.
 */
#include "framework/startup/SelectKingState.h"

void SelectKingState::OnExit()
{
    CallHook("OnExit");
}
