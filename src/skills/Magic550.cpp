/*
 * Launches effects from around the caster and steps them along x each frame, toward larger x for
 * side 1 and smaller x otherwise. A projectile's own pos drives both its movement and its hits;
 * the effect is merely placed there. Explosions sit in a separate shared queue that their finish
 * callbacks empty, so they can outlast the projectiles.
 */
#include "skills/Magic550.h"

#include "battle/WarControl.h"
#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic550::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { CreateMagic(); });
}

void Magic550::CreateMagic()
{
    m_state = 1;
    const int n = AtLevel(m_num);
    const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
    for (int k = 0; k < n; ++k) {
        // The offset is mirrored with the flight direction: the entry with x -30 starts 30 ahead
        // of the caster on both sides. m_offset has five entries, so n must not exceed 5.
        const engine::Vector3 pos = Side() == 1 ? caster - m_offset[k] : caster + m_offset[k];
        AnimationComponent* projectile = Kit::Effect(m_magicSequeue, pos, true);
        Kit::Mirror(Kit::ObjectOf(projectile), Side());
        m_listObjects.push_back({pos, Kit::ObjectOf(projectile)});
    }
}

void Magic550::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float step = m_speed * engine::Time::deltaTime();
    const engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
    WarControl& war = WarControl::Instance();
    const engine::Vector3 camera = Kit::StepToward(war.m_cameraPosCur, {enemy.x, enemy.y, -100}, step);
    if (!IsNoCameraFollow()) {
        Kit::CameraPlace(camera);
    }
    for (Projectile& projectile : m_listObjects) {
        projectile.pos.x += Side() == 1 ? step : -step;
        Kit::Place(projectile.object.Get(), projectile.pos);
        const bool passed = Side() == 1 ? projectile.pos.x > enemy.x + 200 : projectile.pos.x < enemy.x - 200;
        if (passed) {
            End();
            // End has cleared m_listObjects, so the loop must not go on to another element.
            return;
        }
        if (Kit::HitRegion(Side(), MagicAttack(), projectile.pos, 40, true)) {
            Explode({projectile.pos.x, 20, projectile.pos.z - 15});
        }
    }
}

void Magic550::Explode(engine::Vector3 at)
{
    AnimationComponent* explosion = Kit::Effect(m_explosionSequeue, at, false);
    if (explosion == nullptr) {
        return;
    }
    m_listExplosion->emplace_back(explosion->GetGameObject());
    // The callback holds the queue and not the script. It destroys the front entry rather than its
    // own explosion, which fits as long as explosions finish in the order they started.
    explosion->SetOnFinish([list = m_listExplosion] {
        if (list->empty()) {
            return;
        }
        engine::Ref<engine::GameObject> oldest = list->front();
        list->pop_front();
        if (oldest) {
            engine::Object::Destroy(oldest.Get());
        }
    });
}

void Magic550::End()
{
    m_state = 0;
    Kit::HitRegion(Side(), MagicAttack(), Kit::PositionOf(EnemyGeneralControl()), 50, false);
    for (const Projectile& projectile : m_listObjects) {
        if (projectile.object) {
            engine::Object::Destroy(projectile.object.Get());
        }
    }
    m_listObjects.clear();
    UnInitialize();
}
