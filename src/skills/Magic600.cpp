/*
 * Waits 0.3 seconds, finds the enemy centre, moves the camera there and then plants the columns.
 * CreateMagic records a point for each column, and Update strikes at those points while m_state is
 * 1, until UnInitialize clears them after three seconds.
 */
#include "skills/Magic600.h"

#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic600::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -100}, Kit::Guarded(this, [this] { CreateMagic(); }));
    });
}

void Magic600::CreateMagic()
{
    m_state = 1;
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        // The count from AtLevel must not exceed the eight offsets. With the centre at (500, 0,
        // 200) the first column stands at (400, 0, 150).
        const engine::Vector3 point = m_armyCenterPoint + m_offset[i];
        m_points.push_back(point);
        AnimationComponent* column = Kit::Effect(m_sequeue, point, true);
        Kit::SetScale(column, {0.4f, 1.5f, 0.4f});
        m_listObject.emplace_back(column != nullptr ? column->GetGameObject() : nullptr);
    }
    Kit::After(this, 3.0f, [this] { UnInitialize(); });
}

void Magic600::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    for (const engine::Vector3& point : m_points) {
        Kit::HitRegion(Side(), MagicAttack(), point, 100, true);
    }
}

void Magic600::UnInitialize()
{
    m_state = 0;
    for (const engine::Ref<engine::GameObject>& column : m_listObject) {
        if (column) {
            engine::Object::Destroy(column.Get());
        }
    }
    m_listObject.clear();
    m_points.clear();
    MagicItemBase::UnInitialize();
}
