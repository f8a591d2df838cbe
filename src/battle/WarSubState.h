#pragma once

#include "framework/GameState.h"

// What the battle's sub-states share with the game's own states: the name of the state's own class, hooks that
// do nothing unless the state says otherwise, and no refusal of any change.
class WarSubState : public GameState
{
};
