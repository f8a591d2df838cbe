/*
 * Waits, moves the camera to the general, then runs a routine that starts the light's fade and
 * deals both blows while it lasts.
 */
#include "skills/Magic537.h"

#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic537::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        Kit::CameraTo(Kit::PositionOf(EnemyGeneralControl()), Kit::Guarded(this, [this] {
                          StartRoutine(CreateLights());
                      }));
    });
}

engine::Routine Magic537::CreateLights()
{
    co_await engine::WaitForSeconds(0.3);
    const engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
    AnimationComponent* light = Kit::Effect(m_sequeue, {enemy.x, enemy.y, enemy.z - 20}, true);
    m_go = light != nullptr ? light->GetGameObject() : nullptr;
    // The end of the skill hangs on this one-second fade, not on the routine, which is done about
    // 0.1 s later.
    Kit::FadeOutThenDestroy(m_go.Get(), 1.0f, Kit::Guarded(this, [this] { UnInitialize(); }));
    Kit::HitGeneral(EnemyGeneralControl(), MagicAttack() / 2);
    co_await engine::WaitForSeconds(0.1);
    // Clearing the flags lets the second blow count as a new hit.
    Kit::ClearHitFlags(EnemyGeneralControl());
    Kit::HitGeneral(EnemyGeneralControl(), MagicAttack() / 2);
}
