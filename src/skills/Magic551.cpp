/*
 * Reads the enemy centre once after a short delay and strikes around it in timed waves. Damage
 * comes once per strike, at the strike's point; the ice pieces do none and serve as effects whose
 * removal ends the skill. Each piece is held by its timer and fade callbacks as well as by
 * m_listIces, and they check that the script still exists before reporting to it.
 */
#include "skills/Magic551.h"

#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

class Magic551::IceControl
{
public:
    static void Start(Magic551* script, engine::Vector3 point)
    {
        auto ice = std::make_shared<IceControl>();
        ice->m_magicControl = script;
        AnimationComponent* effect = Kit::Effect(ice->m_sequeue, point, true);
        Kit::SetScale(effect, Kit::RandomFloat(0.3f, 0.5f));
        ice->m_object = Kit::ObjectOf(effect);
        script->m_listIces.push_back(ice);
        TimerManager::Instance()->WaitForSeconds(1.0f, [ice] {
            Kit::FadeOutThenDestroy(ice->m_object.Get(), 0.5f, [ice] {
                if (ice->m_magicControl) {
                    ice->m_magicControl->OnRemoveIce(ice.get());
                }
            });
        });
    }

    engine::Ref<Magic551> m_magicControl;
    engine::Ref<engine::GameObject> m_object;
    std::string m_sequeue = "32002";
};

Magic551::Magic551() = default;
Magic551::~Magic551() = default;

void Magic551::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        StartRoutine(Strikes());
    });
}

engine::Routine Magic551::Strikes()
{
    const int waves = AtLevel(m_num);
    for (int wave = 0; wave < waves; ++wave) {
        engine::Vector3 point;
        for (int strike = 0; strike < 2; ++strike) {
            point = Kit::Scatter(m_armyCenterPoint, 150, 80);
            point.y = 0;
            Kit::HitRegion(Side(), MagicAttack(), point, 100, false);
            for (const engine::Vector3& offset : m_offset) {
                IceControl::Start(this, point + engine::Vector3(offset.x, 0, offset.z));
            }
        }
        Kit::CameraPlace({point.x, 0, point.z - 100});
        // A piece lasts about 1.5 seconds, one standing and half a second fading, so the next wave
        // arrives before the list can run empty.
        co_await engine::WaitForSeconds(1.0);
    }
}

void Magic551::OnRemoveIce(IceControl* ice)
{
    // The calling callback still holds the piece, so the pointer stays valid after the list lets
    // go of it.
    if (Kit::RemoveFrom(m_listIces, ice) && !IsDestroyRequested()) {
        UnInitialize();
    }
}
