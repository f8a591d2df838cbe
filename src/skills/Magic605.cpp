/*
 * Alternates between CreateMagic, which shows a strike, and OnMagicOver, which half a second later
 * removes it, measures the distance and either starts the next strike or ends the skill.
 */
#include "skills/Magic605.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic605::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] { CreateMagic(); });
}

void Magic605::CreateMagic()
{
    AnimationComponent* strike = Kit::Effect(m_sequeue[m_index], Kit::PositionOf(GeneralControl()), false);
    if (strike != nullptr) {
        m_object = strike->GetGameObject();
        if (auto* sprite = m_object->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSortingOrder(100);
        }
        engine::Transform* t = m_object->GetTransform();
        const engine::Vector3 offset = Side() == 1 ? engine::Vector3(-m_offset.x, m_offset.y, m_offset.z) : m_offset;
        t->SetLocalPosition(t->GetLocalPosition() + offset);
        Kit::Mirror(m_object.Get(), Side());
    }
    Kit::After(this, 0.5f, [this] { OnMagicOver(); });
}

void Magic605::OnMagicOver()
{
    if (m_object) {
        engine::Object::Destroy(m_object.Get());
    }
    m_object = nullptr;
    const GeneralPtr enemy = EnemyGeneralControl();
    Kit::ClearHitFlags(enemy);
    // Reach is measured after the strike has played, so a general who is 96 units or more away by
    // then takes no hit, and the series ends.
    const float r = (Kit::PositionOf(GeneralControl()) - Kit::PositionOf(enemy)).Magnitude();
    constexpr int kStrikes = 5;
    if (r < kReach) {
        Kit::HitGeneral(enemy, MagicAttack() / kStrikes, false);
    }
    ++m_index;
    // The count is tested before CreateMagic reads m_sequeue[m_index], which keeps the index
    // within 0 to 4.
    if (m_index < kStrikes && r < kReach) {
        CreateMagic();
    } else {
        UnInitialize();
    }
}
