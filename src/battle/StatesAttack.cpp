#include "battle/StatesAttack.h"

#include "battle/SoldierControl.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

StatesAttack::StatesAttack(Entity* entity)
    : StateBase(entity), manEntity(static_cast<HumanEntity*>(entity)), soldier(dynamic_cast<SoldierControl*>(entity))
{}

void StatesAttack::OnEnter()
{
    m_isAttack = false;
    leftGeneralIdleTime = static_cast<float>(engine::Random::Range(2, 5));
    if (soldier != nullptr) {
        SoldierCoolDown();
    } else {
        OnGeneralCoolDown();
    }
    manEntity->PlayAnimationWait();
}

void StatesAttack::SoldierCoolDown()
{
    const float difficulty = static_cast<float>(GamePublic::Instance().Difficulty());
    timeCoolDownTick = soldier->timeCoolDown;
    const HumanEntity* target = soldier->targetEnemy.get();
    if (target == nullptr) {
        return;
    }
    if (target->manType == static_cast<int>(WarControl::ManType::General)) {
        timeCoolDownTick /= difficulty * 0.5f + 1;
    } else if (const auto* enemy = dynamic_cast<const SoldierControl*>(target)) {
        timeCoolDownTick *=
            static_cast<float>(DataManager::GetForceAgainst(soldier->m_forceName, enemy->m_forceName) + 100) / 100;
    }
    const WiseControl& wise = WiseControl::Instance();
    const int strong = soldier->side == static_cast<int>(WarControl::Side::Left) ? wise.AddSoldierStrongLeft
                                                                                 : wise.AddSoldierStrongRight;
    timeCoolDownTick /= difficulty * 0.2f * static_cast<float>(strong) + 1;
}

void StatesAttack::Update()
{
    if (!m_isAttack) {
        timeCoolDownTick -= engine::Time::deltaTime();
        if (timeCoolDownTick < 0) {
            m_isAttack = true;
            // A special kill replaces the attack and the rest of this frame's work.
            if (soldier == nullptr && OnGeneralSpecialKill()) {
                return;
            }
            manEntity->PlayAnimationAttack();
            manEntity->FinishAfterAnimation(&HumanEntity::OnAttackFinish);
        }
    }
    if (soldier == nullptr) {
        OnGeneralAssaultTimer();
    }
}

void StatesAttack::OnGeneralCoolDown()
{
    // A general's cool-down comes with the generals.
}

bool StatesAttack::OnGeneralSpecialKill()
{
    // Special kills come with the generals and the skills.
    return false;
}

void StatesAttack::OnGeneralAssaultTimer()
{
    // The Left general's assault timer comes with the generals.
}
