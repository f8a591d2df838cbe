/*
 * Flies a fan of projectiles in two legs and finishes with explosions at the enemy general.
 * CreateMagic sends them to points level with the midpoint, OnStepOneOver turns them all toward
 * the enemy, and OnStepTwoOver swaps them for explosions. One lead projectile carries the callback
 * for each leg, because all of them fly for the same time. Meanwhile Update strikes around every
 * projectile and moves the camera while m_state is 1. The last explosion to finish ends the skill.
 */
#include "skills/Magic592.h"

#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

#include <cmath>

using Kit = MagicScriptKit;

namespace {

// tan 15 degrees and tan 11.25 degrees: the fan's half-angles for three and five projectiles.
constexpr float kFanThree = 0.2679492f;
constexpr float kFanFive = 0.19891237f;

} // namespace

void Magic592::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] { CreateMagic(); });
}

void Magic592::CreateMagic()
{
    m_state = 1;
    const engine::Vector3 g = Kit::PositionOf(GeneralControl());
    const engine::Vector3 e = Kit::PositionOf(EnemyGeneralControl());
    const engine::Vector3 m = (g + e) * 0.5f;
    const float d = std::abs(m.x - g.x);
    // The straight path comes first, so three projectiles use the middle and the inner pair, and
    // five use all the entries. The count must not exceed five.
    std::vector<engine::Vector3> waypoints{m};
    // The fan's depths are places on the field, not offsets from the midpoint.
    const float t = Level(2) == 0 ? kFanThree : kFanFive;
    // With generals at x -200 and 200, d is 200. Three projectiles then pass at depths 0 and about
    // 53.6 either way; five pass at 0, 39.8 and 79.6 either way.
    waypoints.push_back({m.x, 0, d * t});
    waypoints.push_back({m.x, 0, -d * t});
    waypoints.push_back({m.x, 0, 2 * d * t});
    waypoints.push_back({m.x, 0, -2 * d * t});
    const int n = AtLevel(m_num);
    // Time comes from the x distance alone, 200 / 400 = 0.5 seconds in that case. The outer
    // projectiles cover more ground in the same time, so the fan arrives together.
    const float time = d / static_cast<float>(m_speed);
    bool lead = true;
    for (int i = 0; i < n; ++i) {
        AnimationComponent* projectile = Kit::Effect(m_sequeue, g, true);
        // A missing projectile is skipped without using up the lead, so the callback goes to the
        // first one that exists. The others keep the waypoint of their own index.
        if (projectile == nullptr) {
            continue;
        }
        Kit::Mirror(projectile->GetGameObject(), Side());
        m_listObjects.emplace_back(projectile->GetGameObject());
        Kit::MoveThen(projectile->GetGameObject(), waypoints[static_cast<size_t>(i)], time,
                      lead ? Kit::Guarded(this, [this] { OnStepOneOver(); }) : Callback<>());
        lead = false;
    }
    if (lead) {
        // No projectile could be made: nothing flies, nothing bursts.
        OnStepTwoOver();
    }
}

engine::Vector3 Magic592::LeadPosition() const
{
    return !m_listObjects.empty() && m_listObjects.front() ? m_listObjects.front()->GetTransform()->GetLocalPosition()
                                                           : Kit::PositionOf(GeneralControl());
}

void Magic592::OnStepOneOver()
{
    const float x0 = LeadPosition().x;
    const float gx = Kit::PositionOf(GeneralControl()).x;
    // The lead is at the midpoint, so its x distance from the caster equals what remains to the
    // enemy if neither general has moved.
    const float time = std::abs(x0 - gx) / static_cast<float>(m_speed);
    // Read again here, so the second leg heads for where the enemy general is now.
    const engine::Vector3 e = Kit::PositionOf(EnemyGeneralControl());
    bool lead = true;
    for (const engine::Ref<engine::GameObject>& projectile : m_listObjects) {
        Kit::MoveThen(projectile.Get(), e, time, lead ? Kit::Guarded(this, [this] { OnStepTwoOver(); }) : Callback<>());
        lead = false;
    }
}

void Magic592::OnStepTwoOver()
{
    // Leaving state 1 stops the hits and the camera following in Update.
    m_state = 2;
    // The list is emptied before its objects are destroyed, so LeadPosition falls back to the
    // caster from here on.
    std::vector<engine::Ref<engine::GameObject>> projectiles = std::move(m_listObjects);
    m_listObjects.clear();
    size_t waiting = 0;
    for (const engine::Ref<engine::GameObject>& projectile : projectiles) {
        const float ex = Kit::PositionOf(EnemyGeneralControl()).x;
        const int a = Kit::RandomInt(-20, 20);
        const int y = Kit::RandomInt(0, 50);
        AnimationComponent* explosion =
            Kit::Effect(m_explosion, {ex + static_cast<float>(a), static_cast<float>(y), -20}, false);
        if (explosion != nullptr) {
            m_listExplosion.emplace_back(explosion->GetGameObject());
            explosion->SetOnFinish(Kit::Guarded(this, [this] { OnExplosionOver(); }));
            ++waiting;
        }
        if (projectile) {
            engine::Object::Destroy(projectile.Get());
        }
    }
    // No explosion means no finish callback, so the skill has to be ended here. This also covers a
    // cast that made no projectile.
    if (waiting == 0) {
        UnInitialize();
    }
}

void Magic592::OnExplosionOver()
{
    // The explosions play the same sequence and start in the same call, so it doesn't matter which
    // one finished: each callback takes one off the front.
    if (!m_listExplosion.empty()) {
        if (m_listExplosion.front()) {
            engine::Object::Destroy(m_listExplosion.front().Get());
        }
        m_listExplosion.erase(m_listExplosion.begin());
    }
    if (m_listExplosion.empty()) {
        UnInitialize();
    }
}

void Magic592::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& projectile : m_listObjects) {
        if (projectile) {
            Kit::HitRegion(Side(), MagicAttack(), projectile->GetTransform()->GetLocalPosition(), 50, false);
        }
    }
    // The camera keeps its depth of -100 and follows the lead in x.
    if (!IsNoCameraFollow()) {
        Kit::CameraPlace({LeadPosition().x, 0, -100});
    }
}
