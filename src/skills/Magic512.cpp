/*
 * Grows each dragon in its own timed routine while Update moves the listed segments and strikes
 * from some of them. The routines and Update meet in m_listObjects, where an entry's index decides
 * whether it strikes, so entries must not be removed in flight. m_state lets Update work only from
 * the camera's arrival until UnInitialize, which destroys the segments.
 */
#include "skills/Magic512.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityTweens.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic512::Init(const std::string& magicID, int side)
{
    MagicItemBase::Init(magicID, side);
    m_state = 0;
}

void Magic512::UnInitialize()
{
    for (size_t i = m_listObjects.size(); i-- > 0;) {
        if (m_listObjects[i]) {
            engine::Object::Destroy(m_listObjects[i].Get());
        }
    }
    m_listObjects.clear();
    m_state = 0;
    MagicItemBase::UnInitialize();
}

void Magic512::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
    Kit::After(this, 0.3f, [this] {
        Kit::CameraTo(m_armyCenterPoint.x, Kit::Guarded(this, [this] { OnCameraArrived(); }));
    });
}

void Magic512::OnCameraArrived()
{
    // Side 1 starts at 100 below the centre's x and flies towards higher x, and side 2 mirrors it:
    // at speed 100, three seconds take a head from -100 to about +200.
    const float dx = Side() == 1 ? -100.0f : 100.0f;
    for (float z : m_dragonsPointZ[Level(m_dragonsPointZ.size())]) {
        StartRoutine(Dragon({m_armyCenterPoint.x + dx, 30, z}));
    }
    m_state = 1;
    Kit::After(this, 3.0f, [this] {
        for (const engine::Ref<engine::GameObject>& segment : m_listObjects) {
            // The segments stay listed: the end destroys them, faded or not.
            if (segment) {
                UtilityTweens::SetSpriteFadeOutCS(segment.Get(), 0.5f, {});
            }
        }
        // Matches the fade time; m_state is still 1, so the segments go on moving and striking
        // while they fade.
        Kit::After(this, 0.5f, [this] { UnInitialize(); });
    });
}

engine::Routine Magic512::Dragon(engine::Vector3 start)
{
    // All ten segments appear at the same start, and the gap between them comes from flight: 0.1 s
    // at speed 100 puts 10 units between neighbours.
    AddSegment(m_headSequeue, start);
    co_await engine::WaitForSeconds(m_timeStep);
    for (int i = 0; i < 8; ++i) {
        AddSegment(m_bodySequeue, start);
        co_await engine::WaitForSeconds(m_timeStep);
    }
    AddSegment(m_tailSequeue, start);
}

void Magic512::AddSegment(const std::string& sequeue, engine::Vector3 start)
{
    AnimationComponent* segment = Kit::Effect(sequeue, start, true);
    engine::GameObject* go = segment != nullptr ? segment->GetGameObject() : nullptr;
    Kit::Mirror(go, Side());
    // A missing segment keeps its place in the list, so every tenth entry is still a head.
    m_listObjects.emplace_back(go);
}

void Magic512::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float step = (Side() == 2 ? m_speedRight : m_speedLeft) * engine::Time::deltaTime();
    for (size_t i = 0; i < m_listObjects.size(); ++i) {
        engine::GameObject* go = m_listObjects[i].Get();
        if (go == nullptr) {
            continue;
        }
        engine::Transform* t = go->GetTransform();
        engine::Vector3 pos = t->GetLocalPosition();
        pos.x += step;
        t->SetLocalPosition(pos);
        // With two dragons growing in step, entry 0 is a head and entry 10 is the sixth segment of
        // a dragon.
        if (i % 10 == 0) {
            Kit::HitRegion(Side(), MagicAttack(), pos, 80, true);
        }
    }
}
