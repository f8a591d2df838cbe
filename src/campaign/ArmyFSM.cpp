/*
 * Builds an army's state machine: the owner goes to the base first, then each state is created for
 * that same owner, kept under its own type and registered with the machine.
 */
#include "campaign/ArmyFSM.h"

#include "campaign/ArmyControl.h"
#include "campaign/ArmyStateEscape.h"
#include "campaign/ArmyStateRunning.h"
#include "campaign/ArmyStateStandby.h"
#include "campaign/ArmyStateVictory.h"

void ArmyFSM::Initialize(ArmyControl* owner)
{
    FSMBase::Initialize(static_cast<Entity*>(owner));
    m_standby = std::make_shared<::ArmyStateStandby>(owner);
    m_running = std::make_shared<::ArmyStateRunning>(owner);
    m_victory = std::make_shared<::ArmyStateVictory>(owner);
    m_escape = std::make_shared<::ArmyStateEscape>(owner);
    AddState(m_standby);
    AddState(m_running);
    AddState(m_victory);
    AddState(m_escape);
}
