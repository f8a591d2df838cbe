#pragma once

#include "framework/GameState.h"

// The end of the game; the scripts draw it.
class EndState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
