/*
 * Turns a ring of swords by replacing its objects instead of moving them. Once the camera has
 * reached the enemy centre, CreateMagic makes the first set and sets m_state to 1; Update then
 * calls CreateSwords at intervals and strikes the centre until UnInitialize stops both.
 */
#include "skills/Magic606.h"

#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

#include <string>

using Kit = MagicScriptKit;

void Magic606::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -100}, Kit::Guarded(this, [this] { CreateMagic(); }));
    });
}

void Magic606::CreateMagic()
{
    m_state = 1;
    CreateSwords();
    // Only this first set fades in; the sets that Update makes later replace it without a fade.
    for (const engine::Ref<engine::GameObject>& sword : m_listObjects) {
        Kit::FadeIn(sword.Get(), 0.5f);
    }
    Kit::After(this, 4.0f, [this] { UnInitialize(); });
}

void Magic606::CreateSwords()
{
    DestroySwords();
    const engine::Vector3 c = m_armyCenterPoint;
    for (int off = 0; off < m_num; off += 4) {
        // Steps of 4 out of 16 put the swords a quarter turn apart. At index 0, k is 0, 4, 8 and
        // 12, giving ids 48017, 48021, 48025 and 48029 at 90, 0, -90 and -180 degrees; the next
        // set starts at 67.5.
        const int k = (m_angleIndex + off) % m_num;
        // One sprite per direction: the sword at angle step k has its own id.
        const std::string id = std::to_string(m_sequeueStart + k);
        const float theta = 90.0f - m_angleStep * static_cast<float>(k);
        AnimationComponent* sword = Kit::Effect(id, Kit::CirclePoint(c, m_radius, theta), true);
        if (sword != nullptr) {
            m_listObjects.emplace_back(sword->GetGameObject());
        }
    }
    m_angleIndex = (m_angleIndex + 1) % m_num;
}

void Magic606::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    m_timeTick += engine::Time::deltaTime();
    if (m_timeTick >= 0.1f) {
        // The excess over 0.1 is dropped, so a long frame causes one rebuild and not several.
        m_timeTick = 0;
        CreateSwords();
    }
    Kit::HitRegion(Side(), MagicAttack(), m_armyCenterPoint, 200, false);
}

void Magic606::DestroySwords()
{
    for (const engine::Ref<engine::GameObject>& sword : m_listObjects) {
        if (sword) {
            engine::Object::Destroy(sword.Get());
        }
    }
    m_listObjects.clear();
}

void Magic606::UnInitialize()
{
    m_state = 0;
    DestroySwords();
    MagicItemBase::UnInitialize();
}

void Magic606::OnDestroy()
{
    DestroySwords();
    MagicItemBase::OnDestroy();
}
