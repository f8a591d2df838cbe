/*
 * Runs a long chain of effects from the caster to the enemy army. A circle fades in at the caster
 * and rises, then the camera moves and m_zhuzi drops on the centre with one wide hit. Growing
 * rings follow, and after them twenty strikes that each hit a small region. Every step starts the
 * next from its callback or at the end of its routine, so a step with no effect must still pass
 * control on. The enemy centre is read once, after the circle has risen, and serves all later
 * steps.
 */
#include "skills/Magic594.h"

#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

namespace {

// Turns a missing animation into a null object, so callers needn't test each effect.
engine::GameObject* ObjectOf(AnimationComponent* animation)
{
    return animation != nullptr ? animation->GetGameObject() : nullptr;
}

} // namespace

void Magic594::OnMoveToGeneralFinish()
{
    CreateMagic();
}

void Magic594::CreateMagic()
{
    m_circle = ObjectOf(Kit::Effect(m_sequeue1, Kit::PositionOf(GeneralControl()), true));
    // The circle fades in for half a second and then stays for another second before it rises.
    Kit::FadeIn(m_circle.Get(), 0.5f, Kit::Guarded(this, [this] { Kit::After(this, 1.0f, [this] { CircleUp(); }); }));
}

void Magic594::CircleUp()
{
    // Without a circle there is nothing to move, so the chain goes on directly.
    if (!m_circle) {
        OnUpOver();
        return;
    }
    engine::Vector3 top = m_circle->GetTransform()->GetLocalPosition();
    top.y = 150;
    Kit::MoveThen(m_circle.Get(), top, 0.5f, Kit::Guarded(this, [this] { OnUpOver(); }));
}

void Magic594::OnUpOver()
{
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::CameraTo(m_armyCenterPoint, Kit::Guarded(this, [this] { OnZhuziDown(); }));
    if (m_circle) {
        engine::Object::Destroy(m_circle.Get());
    }
}

void Magic594::OnZhuziDown()
{
    const engine::Vector3 c = m_armyCenterPoint;
    m_zhuzi = ObjectOf(Kit::Effect(m_effectsequeue1, {c.x, 150, c.z}, true));
    Kit::MoveThen(m_zhuzi.Get(), {c.x, 0, c.z}, 0.3f, Kit::Guarded(this, [this] { CreateEffect(); }));
}

void Magic594::CreateEffect()
{
    Kit::HitRegion(Side(), MagicAttack(), m_armyCenterPoint, 150, false);
    Kit::FadeOutThenDestroy(m_zhuzi.Get(), 0.5f);
    StartRoutine(CreateEffectEnum());
}

engine::Routine Magic594::CreateEffectEnum()
{
    // Rings 0, 2 and 4 use m_effectsequeue2, and rings 1 and 3 use m_effectsequeue3. All grow for
    // the same 0.5 seconds, so they finish in order and the callback can remove the front one.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* ring =
            ObjectOf(Kit::Effect(i % 2 == 0 ? m_effectsequeue2 : m_effectsequeue3, m_armyCenterPoint, true));
        m_listEffect.emplace_back(ring);
        Kit::ScaleThen(ring, 0.5f, {0.4f, 0.4f, 0.4f}, {2, 2, 2},
                       Kit::Guarded(this, [this] { DestroyFirst(m_listEffect); }));
        co_await engine::WaitForSeconds(0.1);
    }
    StartRoutine(CreateHitDownEnum());
}

engine::Routine Magic594::CreateHitDownEnum()
{
    const engine::Vector3 c = m_armyCenterPoint;
    for (int i = 0; i < 20; ++i) {
        const int a = Kit::RandomInt(-150, 150);
        const int b = Kit::RandomInt(-80, 80);
        const engine::Vector3 land{c.x + static_cast<float>(a), 0, c.z + static_cast<float>(b)};
        engine::GameObject* strike = ObjectOf(Kit::Effect(m_downSequeue1, {land.x, 200, land.z}, true));
        // Both lists get an entry even when the effect is missing, so their fronts describe the
        // same strike.
        m_listHitDown.emplace_back(strike);
        m_strikePoints.push_back(land);
        Kit::MoveThen(strike, land, 0.5f, Kit::Guarded(this, [this] { OnHitDownOver(); }));
        co_await engine::WaitForSeconds(0.1);
    }
    // The last strike falls for 0.5 seconds and its landing fades for 0.5. The loop's final 0.1
    // wait plus this second gives 1.1, enough for both to end first.
    co_await engine::WaitForSeconds(1.0);
    UnInitialize();
}

void Magic594::OnHitDownOver()
{
    if (m_listHitDown.empty()) {
        return;
    }
    // A strike whose effect is missing lands where it was aimed.
    engine::Vector3 p = m_strikePoints.front();
    if (m_listHitDown.front()) {
        // The position has to be read before DestroyFirst removes the object below.
        p = m_listHitDown.front()->GetTransform()->GetLocalPosition();
    }
    DestroyFirst(m_listHitDown);
    m_strikePoints.erase(m_strikePoints.begin());
    engine::GameObject* landing = ObjectOf(Kit::Effect(m_downSequeue2, p, true));
    m_listHitEffect.emplace_back(landing);
    // The fade destroys the landing object itself, so the callback just drops its entry.
    Kit::FadeOutThenDestroy(landing, 0.5f, Kit::Guarded(this, [this] {
                                if (!m_listHitEffect.empty()) {
                                    m_listHitEffect.erase(m_listHitEffect.begin());
                                }
                            }));
    Kit::HitRegion(Side(), MagicAttack(), p, 50, false);
}

// Removes the oldest entry, and does so even if its object is already gone, so that one callback
// matches one entry.
void Magic594::DestroyFirst(std::vector<engine::Ref<engine::GameObject>>& list)
{
    if (list.empty()) {
        return;
    }
    if (list.front()) {
        engine::Object::Destroy(list.front().Get());
    }
    list.erase(list.begin());
}
