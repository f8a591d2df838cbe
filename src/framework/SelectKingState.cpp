/*
 * Leaving this state only runs its "OnExit" hook.
 */
#include "framework/SelectKingState.h"

void SelectKingState::OnExit()
{
    CallHook("OnExit");
}
