/*
 * Runs three phases, selected in Update by m_state, around a centre that is fixed before the
 * camera moves. CreateBalls starts phase 1, the shrinking radius in StepBalls leads to phase 2,
 * and a one second timer in CreateFireWall leads to phase 3. StepPillars ends the skill. Strikes
 * are aimed at computed points and not at the objects, so they don't depend on an effect having
 * been made.
 */
#include "skills/Magic607.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

namespace {

engine::GameObject* ObjectOf(AnimationComponent* animation)
{
    return animation != nullptr ? animation->GetGameObject() : nullptr;
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& list)
{
    for (const engine::Ref<engine::GameObject>& go : list) {
        if (go) {
            engine::Object::Destroy(go.Get());
        }
    }
    list.clear();
}

// Skips an empty slot. The lists keep a slot even for an effect that could not be made, so index k
// stays tied to the same quarter of the circle.
void PlaceAt(const std::vector<engine::Ref<engine::GameObject>>& list, size_t k, engine::Vector3 point)
{
    if (k < list.size() && list[k]) {
        list[k]->GetTransform()->SetLocalPosition(point);
    }
}

} // namespace

void Magic607::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -50}, Kit::Guarded(this, [this] { CreateBalls(); }));
    });
}

void Magic607::CreateBalls()
{
    m_angle = 0;
    m_state = 1;
    for (int k = 0; k < 4; ++k) {
        const float degrees = m_angle + 90.0f * static_cast<float>(k);
        m_listFireball.emplace_back(
            ObjectOf(Kit::Effect(m_ballSequeue, Kit::CirclePoint(m_armyCenterPoint, m_ballRadius, degrees), true)));
    }
}

void Magic607::CreateFireWall()
{
    DestroyAll(m_listFireball);
    m_fireWall = ObjectOf(Kit::Effect(m_fireWallSequeue, m_armyCenterPoint, true));
    Kit::After(this, 1.0f, [this] { CreateEffects(); });
}

void Magic607::CreateEffects()
{
    m_state = 3;
    if (m_fireWall) {
        engine::Object::Destroy(m_fireWall.Get());
    }
    // The balls and the pillars share m_angle, so it is reset to start the pillars' spiral from
    // zero degrees.
    m_angle = 0;
    for (int k = 0; k < 4; ++k) {
        m_listZhuzi.emplace_back(ObjectOf(Kit::Effect(m_zhuziSequeue, m_armyCenterPoint, true)));
        // The draw is made for each pillar, so the four companions can differ.
        const std::string& companion = m_effectSequeue[Kit::RandomInt(0, 2)];
        m_listEffect.emplace_back(ObjectOf(Kit::Effect(companion, m_armyCenterPoint, true)));
    }
}

void Magic607::Update()
{
    if (IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (m_state == 1) {
        StepBalls(dt);
    } else if (m_state == 2) {
        Kit::HitRegion(Side(), MagicAttack(), m_armyCenterPoint, 100, true);
    } else if (m_state == 3) {
        StepPillars(dt);
    }
}

void Magic607::StepBalls(float dt)
{
    m_angle += m_angleSpeed * dt;
    m_ballRadius -= m_ballRadiusSpeed * dt;
    // From radius 100 at 100 units per second the balls arrive after about one second, having made
    // half a turn at 180 degrees per second.
    if (m_ballRadius <= 0) {
        // The state changes before the wall is made, so the next Update strikes the centre and
        // doesn't come back here to start a second wall.
        m_state = 2;
        CreateFireWall();
        return;
    }
    for (size_t k = 0; k < 4; ++k) {
        PlaceAt(m_listFireball, k,
                Kit::CirclePoint(m_armyCenterPoint, m_ballRadius, m_angle + 90.0f * static_cast<float>(k)));
    }
}

void Magic607::StepPillars(float dt)
{
    m_angle += m_angleSpeed * dt;
    m_effectRadius += m_effectRadiusSpeed * dt;
    // The spiral ends at the radius equal to its growth per second, one second after it starts.
    if (m_effectRadius >= m_effectRadiusSpeed) {
        UnInitialize();
        return;
    }
    for (size_t k = 0; k < 4; ++k) {
        const engine::Vector3 p =
            Kit::CirclePoint(m_armyCenterPoint, m_effectRadius, m_angle + 90.0f * static_cast<float>(k));
        // A pillar and its companion share one point, and the strike falls there as well, once per
        // pair.
        PlaceAt(m_listZhuzi, k, p);
        PlaceAt(m_listEffect, k, p);
        Kit::HitRegion(Side(), MagicAttack(), p, 50, true);
    }
}

// The fireballs and the wall are already gone when StepPillars calls this, which leaves the
// pillars and their companions to remove.
void Magic607::UnInitialize()
{
    m_state = 0;
    DestroyAll(m_listZhuzi);
    DestroyAll(m_listEffect);
    MagicItemBase::UnInitialize();
}
