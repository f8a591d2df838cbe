#pragma once

#include "framework/IState.h"

#include <string>

// What every top-level game state shares: its name is the name of its own class, it does nothing unless it says
// otherwise, and it never refuses a change.
class GameState : public IState
{
public:
    std::string Name() const override;
    void OnEnter() override {}
    void OnExit() override {}
    void Update() override {}
    bool IfCanChangeToState(IState*) override { return true; }

protected:
    // Calls the script function named after the state ("StartMenuState.OnEnter") with no arguments and ignores
    // its results; a missing function is logged by the script host and skipped.
    void CallHook(const char* hook) const;
};
