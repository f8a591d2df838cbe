/*
 * Starts a named clip and keeps two countdowns beside it, one for the event and one for the
 * finish. The longer Play forms store times and callbacks and then start the clip, and Update
 * fires each callback when its time has run out. The state of the clip itself is not asked, so the
 * countdowns run even when the object has no Animation.
 */
#include "framework/AnimationControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"

namespace {

// Counts the time down; at 0 the callback runs once and is dropped.
void CountDown(float& time, Callback<>& callback)
{
    if (!callback) {
        return;
    }
    time -= engine::Time::deltaTime();
    if (time <= 0) {
        time = 0;
        // The callback is moved out and its slot cleared before the call, so a callback that calls
        // Play can store a new one there without losing it afterwards.
        Callback<> due = std::move(callback);
        callback = nullptr;
        due();
    }
}

} // namespace

void AnimationControl::Play(const std::string& animName)
{
    m_isLoop = false;
    m_eventTime = 0;
    m_finishTime = 0;
    m_eventCallback = nullptr;
    m_finishCallback = nullptr;
    if (auto* animation = GetComponent<engine::Animation>()) {
        animation->Play(animName);
    }
}

void AnimationControl::Play(const std::string& animName, bool isLoop, float eventTime, Callback<> eventCallback,
                            Callback<> finishCallback)
{
    // For an unknown clip the length is 0, so without looping the finish callback runs on the next
    // Update.
    Play(animName, isLoop, eventTime, std::move(eventCallback), GetAnimationTime(animName), std::move(finishCallback));
}

void AnimationControl::Play(const std::string& animName, bool isLoop, float eventTime, Callback<> eventCallback,
                            float finishTime, Callback<> finishCallback)
{
    m_isLoop = isLoop;
    m_eventTime = eventTime;
    m_eventCallback = std::move(eventCallback);
    m_finishTime = finishTime;
    m_finishCallback = std::move(finishCallback);
    if (auto* animation = GetComponent<engine::Animation>()) {
        animation->Play(animName, isLoop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    }
}

float AnimationControl::GetAnimationTime(const std::string& animName) const
{
    auto* animation = GetComponent<engine::Animation>();
    const engine::AnimationState* state = animation != nullptr ? animation->GetState(animName) : nullptr;
    return state != nullptr ? state->GetLength() : 0.0f;
}

void AnimationControl::Update()
{
    if (m_isLoop) {
        return;
    }
    CountDown(m_eventTime, m_eventCallback);
    CountDown(m_finishTime, m_finishCallback);
}
