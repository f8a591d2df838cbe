#pragma once

#include "framework/GameState.h"

// The battle's game state: its entry builds the field, its step runs the battle and its HUD, its exit tears the
// field down. Changing to it while it is current does both, which rebuilds the field.
class WarState : public GameState
{
public:
    // The field, then the scripts' "WarState.OnEnter", then the HUD. When that script is missing or fails and no
    // sub-state is current after it, the battle is started running, so that it can never stay stuck paused.
    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};
