/*
 * Fixes where the stones strike, moves the camera there and then drops the stones from a routine.
 * The points are stored in m_listPoints before the camera starts, so stones do not follow men who
 * move afterwards. The queues given to FinishThenFade are shared by all stones, and the fade
 * callback looks at the second one to decide when the skill is over.
 */
#include "skills/Magic548.h"

#include "data/DataThingsMagic.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityAnimation.h"
#include "skills/MagicControl.h"

using Kit = MagicScriptKit;

void Magic548::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { OnMoveToEnemy(); });
}

void Magic548::OnMoveToEnemy()
{
    engine::Vector3 camera;
    if (Level(3) == 0) {
        const engine::Vector3 enemy = Kit::PositionOf(EnemyGeneralControl());
        m_listPoints.push_back({enemy.x, enemy.y, enemy.z - 10});
        camera = {enemy.x, 0, -50};
    } else {
        const engine::Vector3 centre = Kit::EnemyCentre(EnemySide());
        const int n = AtLevel(m_num);
        for (int i = 0; i < n; ++i) {
            engine::Vector3 point = Kit::Scatter(centre, 100, 100);
            // The scattered point is put back on y 0, whatever height the army centre has.
            point.y = 0;
            m_listPoints.push_back(point);
        }
        camera = {centre.x, 0, -150};
    }
    Kit::CameraTo(camera, Kit::Guarded(this, [this] { StartRoutine(CreateStones()); }));
}

engine::Routine Magic548::CreateStones()
{
    const std::shared_ptr<DataThingsMagic> info = MagicControl::Instance().GetThingsMagicInfo(m_sequeue);
    engine::GameObject* root = Kit::ManRoot();
    for (const engine::Vector3& point : m_listPoints) {
        AnimationComponent* stone = info != nullptr && root != nullptr
                                        ? UtilityAnimation::AddAnimationObject(root, info->Directory, m_animString, false)
                                        : nullptr;
        if (stone != nullptr) {
            stone->GetTransform()->SetLocalPosition(point);
            Kit::SetScale(stone, 0.4f);
        }
        // The stones fall, fade and end the skill after it may be gone; the end only while it is there.
        Kit::FinishThenFade(stone, m_listObjects, m_listObjectsDestroy, 0.5f,
                            Kit::Guarded(this, [this] { OnStoneFaded(); }));
        // The blow lands when the stone is created, not when its animation ends, and also when no
        // effect could be made.
        Kit::HitRegion(Side(), MagicAttack(), point, 150, false);
        // With 10 points the last blow comes about 1.8 seconds after the first.
        co_await engine::WaitForSeconds(0.2);
    }
}

void Magic548::OnStoneFaded()
{
    if (m_listObjectsDestroy->empty()) {
        UnInitialize();
    }
}
