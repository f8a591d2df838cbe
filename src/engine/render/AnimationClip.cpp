/*
 * Keeps sprite keyframes sorted by time, so that adding and sampling can both use a binary search.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float frameRate)
    : Asset(std::move(name)), m_frameRate(frameRate > 0 ? frameRate : 12)
{}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float frameRate)
{
    return std::make_shared<AnimationClip>(std::move(name), frameRate);
}

void AnimationClip::AddFrame(std::shared_ptr<Sprite> sprite)
{
    float t = m_keys.empty() ? 0.0f : m_keys.back().time + 1.0f / m_frameRate;
    AddKeyframe(t, std::move(sprite));
}

void AnimationClip::AddKeyframe(float time, std::shared_ptr<Sprite> sprite)
{
    // A new key goes after those with the same time, so the one added last is the one sampled.
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    m_keys.insert(at, Key{time, std::move(sprite)});
}

float AnimationClip::GetLength() const
{
    // A negative length means unset. Three frames added at rate 10 sit at 0, 0.1 and 0.2, giving
    // 0.3.
    if (m_length >= 0) {
        return m_length;
    }
    return m_keys.empty() ? 0.0f : m_keys.back().time + 1.0f / m_frameRate;
}

std::shared_ptr<Sprite> AnimationClip::SampleSprite(float time) const
{
    if (m_keys.empty()) {
        return nullptr;
    }
    auto after = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == m_keys.begin() ? m_keys.front().sprite : std::prev(after)->sprite;
}

} // namespace engine
