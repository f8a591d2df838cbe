#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

// The riderless horse a fallen cavalryman leaves: it turns away from where its rider faced, runs off at 80 units
// per second of game time, and fades out over half a second once it nears the field's edge or has run 1000 units.
class SolidersHorse : public engine::Component
{
public:
    // 0 running, 1 fading.
    int state = 0;
    float orgPosX = 0;
    float speed = 80;
    float timeTick = 0;
    engine::Ref<engine::SpriteRenderer> m_sprite;

protected:
    void Start() override;
    void Update() override;
};
