/*
 * Shoots arrows from a routine and flies them in Update, the two meeting in m_listArrow and
 * m_state. State 0 leaves the camera alone, 1 is set from the fourth arrow on and lets it follow,
 * and 2 says that the shooting is over. The skill ends in Update, once the state is 2 and no arrow
 * is left.
 */
#include "skills/Magic546.h"

#include "battle/WarControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic546::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    StartRoutine(Arrows());
}

engine::Routine Magic546::Arrows()
{
    co_await engine::WaitForSeconds(0.3);
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        Shoot();
        if (i >= 3) {
            m_state = 1;
        }
        co_await engine::WaitForSeconds(0.1);
    }
    m_state = 2;
}

void Magic546::Shoot()
{
    AnimationComponent* arrow = Kit::AnimationOf(m_arrowSequeue, nullptr, true);
    if (arrow == nullptr) {
        return;
    }
    const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
    engine::Transform* t = arrow->GetTransform();
    t->SetLocalPosition({caster.x, 30, caster.z});
    t->SetLocalScale({Side() == 1 ? -0.4f : 0.4f, 0.4f, 0.4f});
    m_listArrow.emplace_back(arrow->GetGameObject());
    if (AnimationComponent* flame = Kit::EffectUnder(arrow->GetGameObject(), m_fireSequeue, true)) {
        Kit::SetScale(flame, 0.5f);
        flame->GetTransform()->SetLocalPosition({0, 0, 0});
        if (auto* sprite = flame->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSortingOrder(1);
        }
    }
}

void Magic546::Update()
{
    if (IsDestroyRequested()) {
        return;
    }
    const float maxStep = m_speed * engine::Time::deltaTime();
    const engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
    // The attack is shared among the level's arrows and rounded down: 100 over 8 arrows gives 12
    // each. The count must not be zero.
    const int damage = MagicAttack() / AtLevel(m_num);
    // Walked backwards, so that erasing an entry shifts only those already handled.
    for (size_t i = m_listArrow.size(); i-- > 0;) {
        engine::GameObject* arrow = m_listArrow[i].Get();
        if (arrow == nullptr) {
            // A dead arrow must leave the list, or the list would never be empty and the skill
            // would not end.
            m_listArrow.erase(m_listArrow.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform* t = arrow->GetTransform();
        // The height equals the launch height in Shoot, so the arrows fly level.
        const engine::Vector3 target{enemy.x, 30, enemy.z};
        const engine::Vector3 pos = Kit::StepToward(t->GetLocalPosition(), target, maxStep);
        t->SetLocalPosition(pos);
        // An arrow at the general ends there even when he takes no skill damage (casting, falling, or the field
        // ending), so that no arrow hovers for ever and keeps the battle in its skill state.
        if (Kit::HitRegion(Side(), damage, pos, 50, true) || pos == target) {
            engine::Object::Destroy(arrow);
            m_listArrow.erase(m_listArrow.begin() + static_cast<std::ptrdiff_t>(i));
            Kit::ClearHitFlags(EnemyGeneralControl());
        }
    }
    // An empty list alone is not enough, since it can also be empty between two shots.
    if (m_state == 2 && m_listArrow.empty()) {
        UnInitialize();
        return;
    }
    if (m_state == 0) {
        return;
    }
    // The camera goes at most as fast as the arrows, and only the x of its step is used.
    const engine::Vector3 step = Kit::StepToward(WarControl::Instance().m_cameraPosCur, enemy, maxStep);
    if (!IsNoCameraFollow()) {
        Kit::CameraPlace({step.x, 0, -100});
    }
}
