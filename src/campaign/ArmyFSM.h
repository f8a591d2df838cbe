#pragma once

#include "framework/FSMBase.h"

#include <memory>

class ArmyControl;
class ArmyStateStandby;
class ArmyStateRunning;
class ArmyStateVictory;
class ArmyStateEscape;

// The machine of one army: its four states, one instance each.
class ArmyFSM : public FSMBase
{
public:
    using FSMBase::Initialize;
    // Keeps the owner and adds Standby, Running, Victory and Escape, in that order.
    void Initialize(ArmyControl* owner);

    const std::shared_ptr<::ArmyStateStandby>& ArmyStateStandby() const { return m_standby; }
    const std::shared_ptr<::ArmyStateRunning>& ArmyStateRunning() const { return m_running; }
    const std::shared_ptr<::ArmyStateVictory>& ArmyStateVictory() const { return m_victory; }
    const std::shared_ptr<::ArmyStateEscape>& ArmyStateEscape() const { return m_escape; }

private:
    std::shared_ptr<::ArmyStateStandby> m_standby;
    std::shared_ptr<::ArmyStateRunning> m_running;
    std::shared_ptr<::ArmyStateVictory> m_victory;
    std::shared_ptr<::ArmyStateEscape> m_escape;
};
