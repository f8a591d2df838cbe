#pragma once

#include "engine/resources/Asset.h"
#include "engine/resources/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a clip goes on at its end. Default takes the Animation component's mode.
enum class WrapMode
{
    Default = 0,
    Once = 1,         // stops at the end, keeping its last frame
    Loop = 2,         // starts again
    PingPong = 4,     // runs back and forth
    ClampForever = 8, // holds the last frame and keeps playing
};

// A named clip of sprite keyframes: each keyframe shows its sprite from its time until the next keyframe.
class AnimationClip : public Asset
{
public:
    explicit AnimationClip(std::string name = {}, float frameRate = 12);
    static std::shared_ptr<AnimationClip> Create(std::string name, float frameRate = 12);

    // A keyframe one frame (1 / frame rate) after the last one, or at 0 for the first.
    void AddFrame(std::shared_ptr<Sprite> sprite);
    void AddKeyframe(float time, std::shared_ptr<Sprite> sprite);
    int GetKeyframeCount() const { return static_cast<int>(m_keys.size()); }
    float GetFrameRate() const { return m_frameRate; }

    // The set length, else one frame past the last keyframe; 0 for a clip without keyframes.
    float GetLength() const;
    void SetLength(float seconds) { m_length = seconds; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // The sprite of the last keyframe at or before the time (the first keyframe before it starts).
    std::shared_ptr<Sprite> SampleSprite(float time) const;

protected:
    void Release() override { m_keys.clear(); }

private:
    struct Key
    {
        float time;
        std::shared_ptr<Sprite> sprite;
    };

    std::vector<Key> m_keys;
    float m_frameRate;
    float m_length = -1;
    WrapMode m_wrapMode = WrapMode::Default;
};

} // namespace engine
