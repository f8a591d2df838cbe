/*
 * Splits a move into two steps: TweenMove stores its settings, and Start later builds the tween
 * from them. TweenMove therefore has to be called before Start runs.
 */
#include "framework/TweenComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

void TweenComponent::TweenMove(float time, bool beIgnoreScale, engine::Vector3 pos1, engine::Vector3 pos2, int ease,
                               engine::LuaFunction onComplete, std::vector<engine::Value> args)
{
    GetTransform()->SetLocalPosition(pos1);
    m_time = time;
    m_beIgnoreScale = beIgnoreScale;
    m_pos = pos2;
    m_ease = ease;
    m_onComplete = std::move(onComplete);
    m_args = std::move(args);
}

void TweenComponent::Start()
{
    // The completion captures these copies and not the component, which is destroyed at the end of
    // Start, before a timed move has finished.
    engine::LuaFunction onComplete = m_onComplete;
    std::vector<engine::Value> args = m_args;
    engine::TweenLocalMove(GetTransform(), m_pos, m_time)
        ->SetEase(engine::EaseFromCode(m_ease).value_or(engine::Ease::Default))
        .SetIgnoreTimeScale(m_beIgnoreScale)
        .OnComplete([onComplete, args] {
            if (onComplete) {
                onComplete.Call(args);
            }
        });
    engine::Object::Destroy(this);
}
