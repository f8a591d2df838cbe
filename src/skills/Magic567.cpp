/*
 * Drives a row of carts from one side of the army centre to the other. CreateCar places them once
 * the camera has arrived and sets m_state, which lets Update move and strike with them each frame.
 * A cart's index also picks its lane, so the list order must stay as created.
 */
#include "skills/Magic567.h"

#include "engine/core/Time.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic567::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -150}, Kit::Guarded(this, [this] { CreateCar(); }));
    });
}

void Magic567::CreateCar()
{
    m_state = 1;
    const int n = AtLevel(m_num);
    // With the centre at x 100, side 2 drives from 500 to -300 and side 1 from -300 to 500.
    const float from = Side() == 2 ? m_xOffset : -m_xOffset;
    for (int i = 0; i < n; ++i) {
        AnimationComponent* cart = Kit::AnimationOf(m_sequeue, nullptr, true);
        // Lane depths are absolute, not relative to the centre. The table has four entries, so the
        // cart count must not exceed four.
        const engine::Vector3 pos{m_armyCenterPoint.x + from, 0, m_yOffset[i]};
        Kit::Place(Kit::ObjectOf(cart), pos);
        Kit::SetScale(cart, {Side() == 2 ? 0.6f : -0.6f, 0.6f, 0.6f});
        m_listObjects.push_back({pos, Kit::ObjectOf(cart)});
    }
}

void Magic567::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    const float step = m_speed * engine::Time::deltaTime();
    const float to = Side() == 2 ? -m_xOffset : m_xOffset;
    for (size_t i = 0; i < m_listObjects.size(); ++i) {
        Cart& cart = m_listObjects[i];
        const engine::Vector3 target{m_armyCenterPoint.x + to, 0, m_yOffset[i]};
        cart.pos = Kit::StepToward(cart.pos, target, step);
        Kit::Place(cart.object.Get(), cart.pos);
        if ((cart.pos - target).SqrMagnitude() < 1e-10f) {
            // All carts cover the same distance at the same step, so one arrival stands for all.
            for (const Cart& each : m_listObjects) {
                if (each.object) {
                    engine::Object::Destroy(each.object.Get());
                }
            }
            m_listObjects.clear();
            m_state = 0;
            UnInitialize();
            // The list is now empty and the cart reference no longer valid, so the loop must not
            // go on.
            return;
        }
        Kit::HitRegion(Side(), MagicAttack(), cart.pos, 30, false);
    }
}
