#pragma once

#include "framework/GameState.h"

// The generals that surrender after a battle; the scripts draw it.
class SurrenderGeneralsState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
