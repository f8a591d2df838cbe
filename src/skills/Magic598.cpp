/*
 * Sends a wave and a row of afterimages through the enemy army. After a 0.3 second wait
 * CreateMagic fixes the start and end points, makes the objects and sets m_state to 1, which lets
 * Update take over. Each frame then moves the wave and the afterimages by the same step and
 * strikes around the wave. On arrival Update deals a last blow, removes the objects and ends the
 * skill.
 */
#include "skills/Magic598.h"

#include "battle/WarControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityAnimation.h"
#include "skills/MagicControl.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic598::OnMoveToGeneralFinish()
{
    Kit::After(this, 0.3f, [this] { CreateMagic(); });
}

void Magic598::CreateMagic()
{
    m_state = 1;
    const engine::Vector3 g = Kit::PositionOf(GeneralControl());
    const engine::Vector3 e = Kit::PositionOf(EnemyGeneralControl());
    // The end is fixed here, however the enemy general moves later. With him at x 300, side 1 runs
    // to 700 and the other side to -100.
    m_tartPosition = {Side() == 1 ? e.x + m_xOffset : e.x - m_xOffset, e.y, e.z};
    // The x offset is -56, so subtracting it starts side 1's wave 56 units ahead of the caster.
    m_wavePos = Side() == 1 ? g - m_waveOffset : g + m_waveOffset;
    AnimationComponent* wave = Kit::Effect(m_sequeue1, m_wavePos, true);
    if (wave != nullptr) {
        Kit::Mirror(wave->GetGameObject(), Side());
        m_waveObject = wave->GetGameObject();
    }
    CreateMagicEnum(g);
}

void Magic598::CreateMagicEnum(engine::Vector3 g)
{
    std::shared_ptr<DataThingsMagic> info = MagicControl::Instance().GetThingsMagicInfo(m_sequeue1);
    engine::GameObject* root = Kit::ManRoot();
    // Only the afterimages are lost here: m_state is already 1, so the wave still runs and
    // strikes.
    if (info == nullptr || root == nullptr) {
        return;
    }
    for (int i = 0; i < m_num; ++i) {
        AnimationComponent* body = UtilityAnimation::AddMagicAnimationObject(root, info->Directory, m_sequeue2, true);
        if (body == nullptr) {
            continue;
        }
        Kit::SetScale(body, 0.4f);
        Kit::Mirror(body->GetGameObject(), Side());
        const float step = 10.0f * static_cast<float>(i);
        body->GetTransform()->SetLocalPosition({Side() == 1 ? g.x - step : g.x + step, g.y, g.z});
        if (auto* sprite = body->GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
            // Copy 0 is opaque; copy 11 starts 110 units behind the caster with an alpha of 1/12.
            // The divisor matches m_num, and a thirteenth copy would have an alpha of 0.
            sprite->SetColor({1, 1, 1, 1 - static_cast<float>(i) / 12.0f});
        }
        m_listBody.emplace_back(body->GetGameObject());
    }
}

void Magic598::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float step = m_speed * engine::Time::deltaTime();
    const engine::Vector3 e = Kit::PositionOf(EnemyGeneralControl());
    if (!IsNoCameraFollow()) {
        Kit::CameraPlace(Kit::StepToward(WarControl::Instance().m_cameraPosCur, e, step));
    }
    m_wavePos = Kit::StepToward(m_wavePos, m_tartPosition, step);
    if (m_waveObject) {
        m_waveObject->GetTransform()->SetLocalPosition(m_wavePos);
    }
    Kit::HitRegion(Side(), MagicAttack(), m_wavePos, 50, false);
    if ((m_tartPosition - m_wavePos).SqrMagnitude() < 1e-10f) {
        // The position was read this frame, so the blow falls where the enemy general stands now,
        // not at the wave's end point.
        Kit::HitRegion(Side(), MagicAttack(), e, 50, false);
        m_state = 0;
        DestroyAll();
        UnInitialize();
        return;
    }
    for (const engine::Ref<engine::GameObject>& body : m_listBody) {
        if (body) {
            engine::Transform* t = body->GetTransform();
            t->SetLocalPosition(Kit::StepToward(t->GetLocalPosition(), m_tartPosition, step));
        }
    }
}

void Magic598::DestroyAll()
{
    if (m_waveObject) {
        engine::Object::Destroy(m_waveObject.Get());
    }
    for (const engine::Ref<engine::GameObject>& body : m_listBody) {
        if (body) {
            engine::Object::Destroy(body.Get());
        }
    }
    m_listBody.clear();
}
