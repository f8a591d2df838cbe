/*
 * Plays a random clip of its object's animation each time a random wait runs out.
 */
#include "framework/ChangeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"

void ChangeAnimation::Awake()
{
    NewWait();
}

void ChangeAnimation::NewWait()
{
    m_time = 0;
    m_waitTime = static_cast<float>(engine::Random::Range(2, 10));
}

void ChangeAnimation::Update()
{
    m_time += engine::Time::deltaTime();
    if (m_time <= m_waitTime) {
        return;
    }
    // The wait restarts before the checks, so an object without clips tries again after another
    // full wait, not on the next frame.
    NewWait();
    auto* animation = GetComponent<engine::Animation>();
    if (animation == nullptr || animation->GetClipCount() == 0) {
        return;
    }
    const std::vector<std::string> names = animation->GetClipNames();
    // The upper bound is exclusive: 3 clips give an index of 0 to 2.
    m_animName = names[static_cast<size_t>(engine::Random::Range(0, animation->GetClipCount()))];
    animation->Play(m_animName);
}
