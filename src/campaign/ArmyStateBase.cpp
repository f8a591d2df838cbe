#include "campaign/ArmyStateBase.h"

#include "campaign/ArmyControl.h"
#include "engine/core/Time.h"

ArmyStateBase::ArmyStateBase(ArmyControl* army) : StateBase(army), m_army(army) {}

ArmyControl* ArmyStateBase::GetArmyControl() const
{
    // The army owns its machine and the machine its states, so a state never outlives its army; the entity link
    // still tells when a script-held army is gone.
    return GetEntity() != nullptr ? m_army : nullptr;
}

void ArmyStateBase::WalkOnAfter(float& timeTick)
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    timeTick -= engine::Time::deltaTime();
    if (timeTick <= 0) {
        army->ChangeState("ArmyStateRunning");
    }
}
