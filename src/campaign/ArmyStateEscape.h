#pragma once

#include "campaign/ArmyStateBase.h"

// Fleeing: two seconds of the defeat frames while it walks, out of reach of every contact, then walking on.
class ArmyStateEscape : public ArmyStateBase
{
public:
    using ArmyStateBase::ArmyStateBase;

    std::string Name() const override { return "ArmyStateEscape"; }
    void OnEnter() override;
    void Update() override;

    // Seconds left before the army walks on.
    float m_timeTick = 0;
};
