/*
 * Lights fires near the enemy centre and lets them burn until a fixed time after the last. Fires
 * adds to m_listFire over several frames while Update strikes around the entries already there;
 * UnInitialize stops the strikes and fades the flames.
 */
#include "skills/Magic507.h"

#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic507::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::After(this, 0.3f, [this] {
        Kit::CameraTo(m_armyCenterPoint.x, Kit::Guarded(this, [this] {
                          m_state = 1;
                          StartRoutine(Fires());
                      }));
    });
}

engine::Routine Magic507::Fires()
{
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        engine::Vector3 point = Kit::Scatter(m_armyCenterPoint, 100, 100);
        point.y = 0;
        AnimationComponent* fire = Kit::Effect(m_fireSequeue, point, true);
        m_listFire.push_back({point, fire != nullptr ? fire->GetGameObject() : nullptr});
        co_await engine::WaitForSeconds(Kit::RandomFloat(0.2f, 0.5f));
    }
    // With n = 5 the routine lasts about 2.0 to 3.5 s: five pauses of 0.2 to 0.5 s and this one.
    co_await engine::WaitForSeconds(1.0);
    UnInitialize();
}

void Magic507::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    // Where two fires overlap, the shared ground is struck twice in one frame.
    for (const Fire& fire : m_listFire) {
        Kit::HitRegion(Side(), MagicAttack(), fire.point, 100, true);
    }
}

void Magic507::UnInitialize()
{
    m_state = 0;
    for (const Fire& fire : m_listFire) {
        Kit::FadeOutThenDestroy(fire.object.Get(), 0.5f);
    }
    m_listFire.clear();
    MagicItemBase::UnInitialize();
}
