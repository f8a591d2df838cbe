/*
 * Holds a man in place while each frame looks for something better to do. A fight found by
 * CheckCanFight comes first; failing that, a soldier checks his range and a general's choice goes
 * to general_conduct with this state's timers.
 */
#include "battle/StatesIdle.h"

#include "battle/GeneralConduct.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "engine/core/Random.h"

StatesIdle::StatesIdle(Entity* entity)
    : StateBase(entity), humanEntity(static_cast<HumanEntity*>(entity)),
      m_soldier(dynamic_cast<SoldierControl*>(entity))
{}

void StatesIdle::OnEnter()
{
    // A general already in flight must not stand still, so he goes straight back to fleeing. The
    // return keeps the waiting animation from replacing the one StatesEscape has started.
    if (humanEntity->manType == static_cast<int>(WarControl::ManType::General) && humanEntity->isEscape) {
        humanEntity->ChangeState("StatesEscape");
        return;
    }
    humanEntity->PlayAnimationWait();
    leftGeneralIdleTime = static_cast<float>(engine::Random::Range(8, 15));
}

void StatesIdle::Update()
{
    if (humanEntity->CheckCanFight()) {
        return;
    }
    if (m_soldier != nullptr) {
        m_soldier->RangeSolidersFightCheck();
    } else {
        OnGeneralIdle();
    }
}

void StatesIdle::OnGeneralIdle()
{
    if (auto* general = dynamic_cast<GeneralControl*>(humanEntity)) {
        general_conduct::OnGeneralIdle(*general, timeTick, leftGeneralIdleTime);
    }
}
