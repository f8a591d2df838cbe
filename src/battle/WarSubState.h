#pragma once

#include "framework/IState.h"

#include <string>

// What the battle's sub-states share: the name of the state's own class, hooks that do nothing unless the state
// says otherwise, and no refusal of any change.
class WarSubState : public IState
{
public:
    std::string Name() const override;
    void OnEnter() override {}
    void OnExit() override {}
    void Update() override {}
    bool IfCanChangeToState(IState*) override { return true; }
};
