#pragma once

#include "framework/GameState.h"

// The start menu: assets nothing uses any more are unloaded on entry; the scripts draw the menu.
class StartMenuState : public GameState
{
public:
    void OnEnter() override;
    void OnExit() override;
};
