#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The playback of one clip in an Animation.
struct AnimationState
{
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    bool playing = false;

    float GetLength() const { return clip ? clip->GetLength() : 0.0f; }
};

// Named sprite clips on an object, shown on its SpriteRenderer. Playing one clip stops the others; clips step
// on scaled time in the per-frame step.
class Animation : public Component
{
public:
    // Adds a clip under a name, replacing a clip of that name.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    // In the order they were added.
    std::vector<std::string> GetClipNames() const;
    AnimationState* GetState(const std::string& name);
    const AnimationState* GetState(const std::string& name) const;

    // The clip Play() without a name plays, and plays when the component is enabled if playAutomatically.
    const std::shared_ptr<AnimationClip>& GetClip() const { return m_clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { m_clip = std::move(clip); }
    bool GetPlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
    // The mode of clips whose own mode is Default.
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    bool Play();
    // Plays the clip from its start; false when there is no clip of that name.
    bool Play(const std::string& name);
    // The same, setting the clip's wrap mode first.
    bool Play(const std::string& name, WrapMode mode);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Shows the playing clips' frames at their current time.
    void Sample();

protected:
    void OnEnable() override;
    void Update() override;

private:
    WrapMode ModeOf(const AnimationState& s) const;
    // The time within the clip for the state's time; false once a Once clip has run out.
    bool ClipTime(const AnimationState& s, float& clipTime) const;
    void Show(const AnimationState& s, float clipTime);

    std::vector<AnimationState> m_states;
    std::shared_ptr<AnimationClip> m_clip;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Once;
};

} // namespace engine
