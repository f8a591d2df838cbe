/*
 * Sets off pairs of effects at random spots near the enemy centre and strikes around each spot.
 * The arrival hook waits 0.3 seconds, fixes the centre and sends the camera there before the
 * routine starts filling the two deques. Each fade of a second effect calls back to drop the
 * oldest pair, and an empty first deque ends the skill.
 */
#include "skills/Magic557.h"

#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic557::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -150},
                      Kit::Guarded(this, [this] { StartRoutine(CreateMagicsEnum()); }));
    });
}

engine::Routine Magic557::CreateMagicsEnum()
{
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        engine::Vector3 spot = Kit::Scatter(m_armyCenterPoint, 100, 80);
        spot.y = 0;
        m_listObject1.emplace_back(Kit::ObjectOf(Kit::Effect(m_sequeue1, spot, false)));
        engine::GameObject* second = Kit::ObjectOf(Kit::Effect(m_sequeue2, spot, true));
        m_listObject2.emplace_back(second);
        // The fades last a second and start 0.1 apart, so they finish in creation order and the
        // front pair is the finished one.
        Kit::FadeOut(second, 1.0f, Kit::Guarded(this, [this] { OnDestroyObject(); }));
        Kit::ScaleThen(second, 1.0f, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, {});
        Kit::HitRegion(Side(), MagicAttack(), spot, 200, false);
        co_await engine::WaitForSeconds(0.1);
    }
}

void Magic557::OnDestroyObject()
{
    for (auto* list : {&m_listObject1, &m_listObject2}) {
        if (list->empty()) {
            continue;
        }
        if (list->front()) {
            engine::Object::Destroy(list->front().Get());
        }
        // The entry goes even if its object is already gone, which keeps both deques in step.
        list->pop_front();
    }
    if (m_listObject1.empty()) {
        UnInitialize();
    }
}
