/*
 * Drives the pulse from a timer, using one value as both alpha and scale.
 */
#include "framework/FireBallAct.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void FireBallAct::Awake()
{
    m_timeTick = 0;
    m_sr = GetComponent<engine::SpriteRenderer>();
}

void FireBallAct::Update()
{
    const float t = m_timeTick + engine::Time::deltaTime();
    m_timeTick = t;
    // The frame that reaches 1 restarts the timer, drops the excess and leaves the look unchanged.
    if (t >= 1) {
        m_timeTick = 0;
        return;
    }
    // At 0.25 this gives 0.75, at 0.5 the low of 0.5, at 0.75 again 0.75.
    const float v = t < 0.5f ? 1 - t : t;
    if (engine::SpriteRenderer* sr = m_sr.Get()) {
        sr->SetColor(engine::Color(1, 1, 1, v));
    }
    GetTransform()->SetLocalScale({v, v, v});
}
