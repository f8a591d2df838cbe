#pragma once

#include "framework/GameState.h"

// The choice of the generals of each duel before a battle: the game runs at normal speed, and the strategist
// controller is asked first.
class BattleSelectState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};
