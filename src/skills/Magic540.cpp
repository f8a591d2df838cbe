/*
 * Fixes the army's centre once, sends the camera there and starts the drops on arrival. Both the
 * random points and the camera shake are measured from that centre, so neither follows an army
 * that moves.
 */
#include "skills/Magic540.h"

#include "framework/AnimationComponent.h"

using Kit = MagicScriptKit;

void Magic540::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { MoveToArmyCenter(); });
}

void Magic540::MoveToArmyCenter()
{
    m_armyCenter = Kit::EnemyCentre(EnemySide());
    Kit::CameraTo(m_armyCenter.x, Kit::Guarded(this, [this] {
                      // Set only on arrival, or the shake in Update would fight the camera's move.
                      m_state = 1;
                      StartRoutine(CreateStores());
                  }));
}

engine::Routine Magic540::CreateStores()
{
    for (int i = 0; i < 20; ++i) {
        engine::Vector3 point = Kit::Scatter(m_armyCenter, 100, 100);
        point.y = 0;
        AnimationComponent* drop = Kit::EffectOf(m_dir, m_sequeue, point, false);
        Kit::SetScale(drop, 1.0f);
        // The drops finish and fade on their own after the skill.
        Kit::FinishThenFade(drop, m_listObject, m_listHideObject, 0.5f);
        // Strikes even when no drop could be shown.
        Kit::HitRegion(Side(), MagicAttack(), point, 150, false);
        co_await engine::WaitForSeconds(0.1);
    }
    UnInitialize();
}

void Magic540::Update()
{
    if (m_state != 1 || IsNoCameraFollow() || IsDestroyRequested()) {
        return;
    }
    Kit::CameraPlace({m_armyCenter.x + static_cast<float>(Kit::RandomInt(-20, 20)), 0, Kit::kCameraZ});
}
