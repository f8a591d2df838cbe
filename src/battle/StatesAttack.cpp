/*
 * Times a man's blow. OnEnter sets a cool-down, Update counts it down in game time and then starts
 * one attack, and m_isAttack blocks a second until the state is entered again. A soldier's
 * cool-down is worked out here from his target, the difficulty and his side's bonus; a general's
 * cool-down, special kill and assault timer are passed on to general_conduct and
 * MagicExtendControl.
 */
#include "battle/StatesAttack.h"

#include "battle/GeneralConduct.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicExtendControl.h"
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
    // The soldier's own cool-down is the base; with no target it stays unscaled.
    timeCoolDownTick = soldier->timeCoolDown;
    const HumanEntity* target = soldier->targetEnemy.get();
    if (target == nullptr) {
        return;
    }
    if (target->manType == static_cast<int>(WarControl::ManType::General)) {
        // Against a general the wait shrinks with difficulty: at difficulty 2 it is divided by 2.
        timeCoolDownTick /= difficulty * 0.5f + 1;
    } else if (const auto* enemy = dynamic_cast<const SoldierControl*>(target)) {
        // The table's value is a percentage on top of 100: 20 makes the wait 1.2 times as long,
        // -20 makes it 0.8 times.
        timeCoolDownTick *=
            static_cast<float>(DataManager::GetForceAgainst(soldier->m_forceName, enemy->m_forceName) + 100) / 100;
    }
    const WiseControl& wise = WiseControl::Instance();
    const int strong = soldier->side == static_cast<int>(WarControl::Side::Left) ? wise.AddSoldierStrongLeft
                                                                                 : wise.AddSoldierStrongRight;
    // At difficulty 2 and a side bonus of 1 the wait is divided by 1.4; a bonus of 0 leaves it as
    // it is.
    timeCoolDownTick /= difficulty * 0.2f * static_cast<float>(strong) + 1;
}

void StatesAttack::Update()
{
    if (!m_isAttack) {
        timeCoolDownTick -= engine::Time::deltaTime();
        if (timeCoolDownTick < 0) {
            // Set before the special kill is tried, so that a special kill also uses up this
            // entry's one attack.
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
    if (auto* general = dynamic_cast<GeneralControl*>(manEntity)) {
        timeCoolDownTick = general_conduct::AttackCoolDown(*general);
    }
}

bool StatesAttack::OnGeneralSpecialKill()
{
    return MagicExtendControl::Instance().CheckIsCanRelease(manEntity->side);
}

void StatesAttack::OnGeneralAssaultTimer()
{
    if (auto* general = dynamic_cast<GeneralControl*>(manEntity)) {
        general_conduct::LeftAssaultTimer(*general, timeTick, leftGeneralIdleTime);
    }
}
