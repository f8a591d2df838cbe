#pragma once

#include "engine/core/Component.h"
#include "framework/Callback.h"

#include <string>

// Plays the engine's named clips of its object's Animation, with a callback at a time into the clip and one at
// its end, counted in scaled time (not while looping).
class AnimationControl : public engine::Component
{
public:
    bool m_isLoop = false;
    float m_finishTime = 0;
    float m_eventTime = 0;
    Callback<> m_eventCallback;
    Callback<> m_finishCallback;

    // Starts the clip without callbacks.
    void Play(const std::string& animName);
    // The finish callback runs after the clip's length.
    void Play(const std::string& animName, bool isLoop, float eventTime, Callback<> eventCallback,
              Callback<> finishCallback);
    void Play(const std::string& animName, bool isLoop, float eventTime, Callback<> eventCallback, float finishTime,
              Callback<> finishCallback);
    // The clip's length in seconds; 0 without such a clip.
    float GetAnimationTime(const std::string& animName) const;

protected:
    void Update() override;
};
