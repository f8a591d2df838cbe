/*
 * Builds a ring of effect pairs after a short delay and moves it each frame until a timer tears it
 * down. m_listFire, m_listStone and m_listAngle run in parallel: index k is one pair and its
 * angle. The pairs share m_radius and turn by the same step, so their spacing stays even.
 */
#include "skills/Magic549.h"

#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

#include <cmath>

using Kit = MagicScriptKit;

engine::Vector3 Magic549::GetPoint(float radius, float angle, engine::Vector3 centre)
{
    return centre + engine::Vector3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
}

void Magic549::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { CreateFires(); });
}

void Magic549::CreateFires()
{
    m_state = 1;
    const int n = AtLevel(m_num);
    // The spacing closes the circle: 4 pairs at pi/2 and 8 at pi/4 both make a full turn, so it
    // must change together with m_num.
    const float spacing = Level(2) == 0 ? 1.5707964f : 0.7853982f;
    const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
    float angle = 0;
    for (int k = 0; k < n; ++k) {
        const engine::Vector3 point = GetPoint(m_radius, angle, caster);
        AnimationComponent* fire = Kit::Effect(m_fireSequeue, point, true);
        AnimationComponent* stone = Kit::Effect(m_storeSequeue, point, true);
        Kit::SetScale(fire, 1.0f);
        Kit::SetScale(stone, 1.0f);
        m_listFire.emplace_back(Kit::ObjectOf(fire));
        m_listStone.emplace_back(Kit::ObjectOf(stone));
        m_listAngle.push_back(angle);
        angle += spacing;
    }
    Kit::After(this, 3.0f, [this] { UnInitialize(); });
}

void Magic549::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // With the starting values the ring first shrinks from 100 to 50 in half a second, then grows
    // to 150 in one second and turns back.
    if (m_isAdd) {
        m_radius += m_radiusStep * dt;
        m_isAdd = m_radius < 150;
    } else {
        m_radius -= m_radiusStep * dt;
        m_isAdd = m_radius <= 50;
    }
    const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
    for (size_t k = 0; k < m_listAngle.size(); ++k) {
        m_listAngle[k] += m_angleStep * dt;
        const engine::Vector3 point = GetPoint(m_radius, m_listAngle[k], caster);
        Kit::Place(m_listFire[k].Get(), point);
        Kit::Place(m_listStone[k].Get(), point);
        Kit::HitRegion(Side(), MagicAttack(), point, 10, true);
    }
}

void Magic549::UnInitialize()
{
    // Update counts by m_listAngle, which keeps its entries here, so it must be shut off before
    // the two object lists are emptied.
    m_state = 0;
    for (auto* list : {&m_listFire, &m_listStone}) {
        for (const engine::Ref<engine::GameObject>& go : *list) {
            if (go) {
                engine::Object::Destroy(go.Get());
            }
        }
        list->clear();
    }
    MagicItemBase::UnInitialize();
}
