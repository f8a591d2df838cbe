#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"

#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// A particle trail that follows the finger (the first mouse button) in the UI's 640 x 480 space. It survives
// scene loads; its trail is an instance of a template with the children "Fire" and "Smoke".
class ClickTrackController : public engine::Component
{
public:
    // The trail template, set in the component's own template.
    std::shared_ptr<engine::Template> m_particleTemplate;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::ParticleSystem> smoke;

    // The pointer in world space through the main camera at z = -11; zero without a main camera.
    engine::Vector3 CalcPosition() const;

protected:
    void Awake() override;
    void Update() override;
};
