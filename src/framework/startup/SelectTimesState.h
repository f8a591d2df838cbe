#pragma once

#include "framework/GameState.h"

// The choice of the era; the scripts draw it.
class SelectTimesState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
