#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {
class Camera;
class ParticleSystem;
class AudioSource;
} // namespace engine

namespace engine::demo {

// The world demo: an orthographic view of soldiers with sorting orders, one mirrored by its parent's negative
// scale, a turning sprite, an animated gem and a particle fountain; and, in an inset, a perspective view down
// onto rows of soldiers, as the battle camera looks. The pointer moves a spark trail (button 0 or a finger),
// a click sounds, the wheel zooms and Escape quits.
void BuildWorldDemo();

// Turns its object about z at a steady rate.
class DemoSpinner : public Component
{
public:
    float degreesPerSecond = 45;

protected:
    void Update() override;
};

// Reads the pointer, the wheel and Escape for the demo.
class DemoController : public Component
{
public:
    Camera* camera = nullptr;
    ParticleSystem* trail = nullptr;
    AudioSource* click = nullptr;

protected:
    void Update() override;
};

} // namespace engine::demo
