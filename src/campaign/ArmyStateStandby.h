#pragma once

#include "campaign/ArmyStateBase.h"

// Standing still on its frozen frame; a computer army enters its goal city as soon as all its generals fit.
class ArmyStateStandby : public ArmyStateBase
{
public:
    using ArmyStateBase::ArmyStateBase;

    std::string Name() const override { return "ArmyStateStandby"; }
    void OnEnter() override;
    void Update() override;
};
