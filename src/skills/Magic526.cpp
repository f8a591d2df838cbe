/*
 * Plays as a chain in which each stage starts the next: sparks, dragon, rising flames, camera
 * move, falling fire. Timers and routines drive it, and the camera and landing callbacks that use
 * the skill go through Guarded. CreateFireUp removes what was shown around the caster once the
 * camera has been sent off, while OnFireDown removes each landed fireball. Blows come only from
 * CreateExplode, whether or not a fireball could be shown.
 */
#include "skills/Magic526.h"

#include "battle/HumanEntity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityTweens.h"

using Kit = MagicScriptKit;

namespace {

void DestroyIfAlive(const engine::Ref<engine::GameObject>& go)
{
    if (go) {
        engine::Object::Destroy(go.Get());
    }
}

} // namespace

void Magic526::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    CreatePartical();
}

void Magic526::CreatePartical()
{
    const std::shared_ptr<HumanEntity> caster = GeneralControl();
    engine::GameObject* body = caster != nullptr ? caster->GetEntityObject() : nullptr;
    // The sparks are a child of the caster's body, not of the skill, so CreateFireUp has to
    // destroy them. Without a body they are left out and the dragon still comes.
    if (body != nullptr) {
        m_particalGO = UtilityScene::AddChild(body, m_particalName1);
        if (m_particalGO) {
            m_particalGO->GetTransform()->SetLocalEulerAngles({90, 0, 0});
        }
    }
    Kit::After(this, 1.0f, [this] { ShowDragon(); });
}

void Magic526::ShowDragon()
{
    AnimationComponent* dragon = Kit::Effect(m_dragionSequeue, Kit::PositionOf(GeneralControl()), true);
    if (dragon != nullptr) {
        engine::Transform* t = dragon->GetTransform();
        const engine::Vector3 at = t->GetLocalPosition();
        t->SetLocalPosition({at.x, 30, at.z - 15});
        m_yellowDragon = dragon->GetGameObject();
        Kit::FadeIn(m_yellowDragon.Get(), 0.5f);
    }
    Kit::After(this, 2.0f, [this] { HideDragon(); });
    // This timer fires before the one above: the flames start at 1.5 s, the dragon begins to fade
    // at 2.0 s, and the camera leaves at about 2.5 s.
    Kit::After(this, 1.5f, [this] { StartRoutine(CreateFireUp()); });
}

void Magic526::HideDragon()
{
    engine::GameObject* dragon = m_yellowDragon.Get();
    if (dragon == nullptr) {
        return;
    }
    UtilityTweens::SetSpriteFadeOutCS(dragon, 0.5f, {});
    // The callback holds its own reference and not the skill, so it works whether or not
    // CreateFireUp has already destroyed the dragon.
    engine::Ref<engine::GameObject> held = dragon;
    Kit::ScaleThen(dragon, 0.5f, {0.4f, 0.4f, 0.4f}, {0.4f, 1, 0.4f}, [held] { DestroyIfAlive(held); });
}

engine::Routine Magic526::CreateFireUp()
{
    const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
    for (int i = 0; i < 10; ++i) {
        const std::string& sequeue = m_fireUpSequeue[Kit::RandomInt(0, 3)];
        AnimationComponent* flame = Kit::Effect(sequeue, Kit::Scatter(caster, 30, 30), true);
        if (flame != nullptr) {
            engine::GameObject* go = flame->GetGameObject();
            const engine::Vector3 at = go->GetTransform()->GetLocalPosition();
            UtilityTweens::TweenMoveCS(go, {at.x, 200, at.z}, {});
            m_listFireUp.emplace_back(go);
        }
        co_await engine::WaitForSeconds(0.1);
    }
    MoveCameraToArmyCenter();
    co_await engine::WaitForSeconds(0.5);
    // The dragon is normally gone by now, since its half-second fade ended about when the camera
    // left; DestroyIfAlive then skips it.
    DestroyIfAlive(m_yellowDragon);
    DestroyIfAlive(m_particalGO);
    for (const engine::Ref<engine::GameObject>& flame : m_listFireUp) {
        DestroyIfAlive(flame);
    }
    m_listFireUp.clear();
    co_await engine::NextFrame{};
}

void Magic526::MoveCameraToArmyCenter()
{
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::CameraTo(m_armyCenterPoint.x, Kit::Guarded(this, [this] { StartRoutine(CreateFireDown()); }));
}

engine::Routine Magic526::CreateFireDown()
{
    for (int i = 0; i < 10; ++i) {
        const int dx = Kit::RandomInt(-150, 150);
        const int dz = Kit::RandomInt(-80, 80);
        const engine::Vector3 at{m_armyCenterPoint.x + static_cast<float>(dx), 150,
                                 m_armyCenterPoint.z + static_cast<float>(dz)};
        AnimationComponent* fireball = Kit::Effect(m_fireDownSequeue, at, true);
        if (fireball != nullptr) {
            engine::GameObject* go = fireball->GetGameObject();
            m_listFireDown->emplace_back(go);
            engine::TweenLocalMove(go->GetTransform(), {at.x, 0, at.z}, 0.3f)
                ->SetEase(engine::Ease::InCubic)
                .SetIgnoreTimeScale(false)
                .OnComplete(Kit::Guarded(this, [this] { OnFireDown(); }));
        } else {
            // The blow lands where the missing fireball would have.
            CreateExplode({at.x, 0, at.z});
        }
        co_await engine::WaitForSeconds(0.1);
    }
    // The last fireball is thrown 0.1 s before the loop ends and needs 0.3 s to fall, so this wait
    // lets it land and strike before the skill ends.
    co_await engine::WaitForSeconds(0.5);
    UnInitialize();
}

void Magic526::OnFireDown()
{
    // The fireballs all fall for the same 0.3 s, so they land in the order thrown and the oldest
    // in the queue is the one that has landed.
    engine::GameObject* fireball = Kit::TakeOldest(m_listFireDown);
    if (fireball == nullptr) {
        return;
    }
    CreateExplode(fireball->GetTransform()->GetLocalPosition());
    engine::Object::Destroy(fireball);
}

void Magic526::CreateExplode(engine::Vector3 point)
{
    Kit::HitRegion(Side(), MagicAttack(), point, 100, true);
    StartRoutine(CreateExplode1(point));
    CreateExplode2(point);
}

engine::Routine Magic526::CreateExplode1(engine::Vector3 point)
{
    // The row steps either way along x at about even odds: from x 200 with step 10 the explosions
    // stand at 200, 210, 220 and 230. They are only shown, as CreateExplode has already given the
    // blow.
    const float step = Kit::RandomInt(0, 100) > 50 ? -10.0f : 10.0f;
    for (int i = 0; i < 4; ++i) {
        Kit::DestroyOldestOnFinish(Kit::Effect(m_explodeSequeue, point, false), m_listFireExplode);
        point.x += step;
        co_await engine::WaitForSeconds(0.1);
    }
}

void Magic526::CreateExplode2(engine::Vector3 point)
{
    Kit::DestroyOldestOnFinish(Kit::EffectOf(m_magicDir, m_explodeSequeue2, point, false), m_listFireExplode2);
}
