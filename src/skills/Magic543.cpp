/*
 * One routine plays the whole show after the camera arrives, and its waits set the pace: 0.2 s for
 * the opening, about 1 s of strikes and 0.3 s of fading before the closing light. The blows add up
 * to the whole attack but for rounding: 120 gives 20 + 10 * 10 = 120, while 100 gives 16 + 10 * 8
 * = 96.
 */
#include "skills/Magic543.h"

#include "framework/AnimationComponent.h"

using Kit = MagicScriptKit;

void Magic543::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { MoveToGeneral(); });
}

void Magic543::MoveToGeneral()
{
    const engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
    Kit::CameraTo({enemy.x, enemy.y, enemy.z - 50}, Kit::Guarded(this, [this] { StartRoutine(CreateLight()); }));
}

engine::GameObject* Magic543::Light(const std::string& sequeue, engine::Vector3 point)
{
    AnimationComponent* light = Kit::Effect(sequeue, point, true);
    Kit::SetScale(light, 1.0f);
    return light != nullptr ? light->GetGameObject() : nullptr;
}

engine::Routine Magic543::CreateLight()
{
    engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
    m_light1 = Light(m_lightSequeue4, {enemy.x, enemy.y + 30, enemy.z - 20});
    Kit::FadeOutThenDestroy(m_light1.Get(), 0.5f);
    Kit::HitGeneral(EnemyGeneralControl(), MagicAttack() / 6);
    co_await engine::WaitForSeconds(0.2);

    enemy = Kit::PositionOf(EnemyGeneralControl());
    // The later lights and strikes keep to this point, while the blows go to the general wherever
    // he is.
    const engine::Vector3 p{enemy.x, enemy.y + 20, enemy.z - 20};
    m_light2 = Light(m_lightSequeue2, p);
    for (int i = 0; i < 10; ++i) {
        const int dx = Kit::RandomInt(-10, 10);
        const int dz = Kit::RandomInt(-10, 10);
        AnimationComponent* strike =
            Kit::Effect(m_lightSequeue1, {p.x + static_cast<float>(dx), 0, p.z + static_cast<float>(dz)}, false);
        Kit::SetScale(strike, 1.0f);
        Kit::DestroyOldestOnFinish(strike, m_light3);
        // The flags are cleared before each blow so that it counts anew after the one before.
        Kit::ClearHitFlags(EnemyGeneralControl());
        Kit::HitGeneral(EnemyGeneralControl(), MagicAttack() / 12);
        co_await engine::WaitForSeconds(0.1);
    }
    Kit::FadeOutThenDestroy(m_light2.Get(), 0.3f);
    co_await engine::WaitForSeconds(0.3);

    m_light4 = Light(m_lightSequeue3, p);
    // Only this callback ends the skill, so it belongs on the last light to fade.
    Kit::FadeOutThenDestroy(m_light4.Get(), 0.5f, Kit::Guarded(this, [this] { UnInitialize(); }));
}
