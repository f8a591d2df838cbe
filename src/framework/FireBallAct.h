#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

// A glow that pulses once a second: alpha and scale go from 1 down to 0.5 and back.
class FireBallAct : public engine::Component
{
public:
    engine::Ref<engine::SpriteRenderer> m_sr;
    float m_timeTick = 0;

protected:
    void Awake() override;
    void Update() override;
};
