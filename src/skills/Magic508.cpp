/*
 * Shows a growing circle at the caster, then sets off blasts at random points around him. The end
 * of the growth starts Explosions, which puts an effect and a strike at the same point in each
 * round and then ends the skill.
 */
#include "skills/Magic508.h"

#include "engine/core/GameObject.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic508::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        AnimationComponent* circle = Kit::Effect(m_circleSequeue, Kit::PositionOf(GeneralControl()), true);
        engine::GameObject* go = circle != nullptr ? circle->GetGameObject() : nullptr;
        // The circle fades on by itself after the skill; the blasts start when it has grown.
        Kit::ScaleThen(go, 0.5f, {0.4f, 0.4f, 0.4f}, {1.2f, 1.2f, 1.2f},
                       Kit::Guarded(this, [this] { StartRoutine(Explosions()); }));
        Kit::FadeOutThenDestroy(go, 0.8f);
    });
}

engine::Routine Magic508::Explosions()
{
    // Read once, after the circle has grown: the blasts stay around this point even if the caster
    // moves.
    const engine::Vector3 p = Kit::PositionOf(GeneralControl());
    const int n = AtLevel(m_num);
    const int r = AtLevel(m_region);
    for (int i = 0; i < n; ++i) {
        engine::Vector3 point = Kit::Scatter(p, r, r);
        point.y = 0;
        Kit::EffectOnce(m_bombSequeue, point);
        Kit::HitRegion(Side(), MagicAttack(), point, m_hitRegion, true);
        co_await engine::WaitForSeconds(0.1);
    }
    UnInitialize();
}
