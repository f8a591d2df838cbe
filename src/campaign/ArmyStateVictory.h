#pragma once

#include "campaign/ArmyStateBase.h"

// Cheering for two seconds where it stands, then walking on.
class ArmyStateVictory : public ArmyStateBase
{
public:
    using ArmyStateBase::ArmyStateBase;

    std::string Name() const override { return "ArmyStateVictory"; }
    void OnEnter() override;
    void Update() override;

    // Seconds left before the army walks on.
    float m_timeTick = 0;
};
