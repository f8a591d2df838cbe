#pragma once

#include "battle/WarSubState.h"

// The pause menu: the battle is paused and the HUD's menu shown while it is current.
class WarStatesMenu : public WarSubState
{
public:
    void OnEnter() override;
    // Resumes at 1, or at 1.5 with the speed-up on.
    void OnExit() override;
};
