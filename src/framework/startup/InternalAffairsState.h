#pragma once

#include "framework/GameState.h"

// The month's internal affairs of the player's cities; until the campaign brings its own work, the state forwards
// its entry and exit to the scripts.
class InternalAffairsState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
