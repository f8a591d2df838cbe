/*
 * Sends out rings of effects from a routine while Update moves each listed fire and strikes at its
 * position. Fade callbacks take the fires out again, and the one that empties the list ends the
 * skill. The list is in order of creation, which the removal relies on.
 */
#include "skills/Magic556.h"

#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic556::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_state = 1;
        StartRoutine(CreateFireEnum());
    });
}

engine::Routine Magic556::CreateFireEnum()
{
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 caster = Kit::PositionOf(GeneralControl());
        for (int j = 0; j < 8; ++j) {
            const engine::Vector3 velocity =
                Kit::CirclePoint({}, m_speed, (static_cast<float>(j) + 0.5f) * 45.0f);
            engine::GameObject* fire = Kit::ObjectOf(Kit::Effect(m_sequeue, caster, true));
            m_listFire.push_back({fire, velocity, caster});
            Kit::FadeOut(fire, 0.5f, Kit::Guarded(this, [this] { OnDestroyFire(); }));
        }
        co_await engine::WaitForSeconds(0.1);
    }
}

void Magic556::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    for (FireInfo& fire : m_listFire) {
        fire.pos = fire.pos + fire.offset * dt;
        Kit::Place(fire.fireObejct.Get(), fire.pos);
        Kit::HitRegion(Side(), MagicAttack(), fire.pos, 10, true);
    }
}

void Magic556::OnDestroyFire()
{
    if (m_listFire.empty()) {
        return;
    }
    // The callback does not say which fire finished; the fades are equally long, so the oldest is
    // taken.
    const engine::Ref<engine::GameObject> oldest = m_listFire.front().fireObejct;
    m_listFire.pop_front();
    if (oldest) {
        engine::Object::Destroy(oldest.Get());
    }
    if (m_listFire.empty()) {
        UnInitialize();
    }
}
