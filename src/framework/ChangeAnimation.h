#pragma once

#include "engine/core/Component.h"

#include <string>

// Idle variety for template objects: after a random wait of 2 to 9 whole seconds of scaled time it plays one of
// its object's clips, picked at random, and waits again.
class ChangeAnimation : public engine::Component
{
public:
    float m_waitTime = 0;
    float m_time = 0;
    // The clip picked last; empty before the first pick.
    std::string m_animName;

protected:
    void Awake() override;
    void Update() override;

private:
    void NewWait();
};
