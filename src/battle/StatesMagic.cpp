#include "battle/StatesMagic.h"

#include "battle/SoldierControl.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFreezeSeconds = 5;

} // namespace

StatesMagic::StatesMagic(Entity* entity)
    : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)), soldier(dynamic_cast<SoldierControl*>(entity))
{}

void StatesMagic::OnEnter()
{
    if (soldier == nullptr) {
        return;
    }
    timeTick = kFreezeSeconds;
    soldier->PlayAnimationWait();
}

void StatesMagic::Update()
{
    // The freeze runs only while the battle runs: not while the skill that cast it plays.
    if (soldier == nullptr || WarControl::Instance().state() != "WarStatesRunning") {
        return;
    }
    timeTick -= engine::Time::deltaTime();
    if (timeTick < 0) {
        soldier->m_isMagicLock = false;
        soldier->ChangeState(soldier->isRunning ? "StatesRun" : "StatesIdle");
    }
}
