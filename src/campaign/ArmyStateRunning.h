#pragma once

#include "campaign/ArmyStateBase.h"

// Walking its route; without one it falls back to standing.
class ArmyStateRunning : public ArmyStateBase
{
public:
    using ArmyStateBase::ArmyStateBase;

    std::string Name() const override { return "ArmyStateRunning"; }
    void OnEnter() override;
    void Update() override;
};
