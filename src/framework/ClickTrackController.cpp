/*
 * Shows a particle trail at the pointer while the first mouse button is held. Awake creates the
 * trail object and looks up its two particle systems. Update moves the trail and starts or stops
 * both systems, with the playing state of the fire system deciding for the pair.
 */
#include "framework/ClickTrackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/UtilityScene.h"

namespace {

engine::ParticleSystem* ChildSystem(engine::GameObject* root, const char* name)
{
    engine::Transform* child = root != nullptr ? root->GetTransform()->Find(name) : nullptr;
    return child != nullptr ? child->GetGameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

} // namespace

void ClickTrackController::Awake()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
    particle = UtilityScene::AddChild(GetGameObject(), m_particleTemplate);
    fire = ChildSystem(particle.Get(), "Fire");
    smoke = ChildSystem(particle.Get(), "Smoke");
}

void ClickTrackController::Update()
{
    // The references are resolved anew each frame and tested before use, so a missing trail or
    // child only drops its own part of the work.
    engine::ParticleSystem* f = fire.Get();
    engine::ParticleSystem* s = smoke.Get();
    if (engine::Input::GetMouseButton(0)) {
        if (engine::GameObject* trail = particle.Get()) {
            trail->GetTransform()->SetLocalPosition(UtilityScene::GetMousePointToUIPoint());
        }
        // Holding the button does not restart the systems each frame: they start only when the
        // fire system is not already playing. Without a fire system the smoke is not started
        // either.
        if (f != nullptr && !f->IsPlaying()) {
            for (engine::ParticleSystem* system : {f, s}) {
                if (system != nullptr) {
                    system->Simulate(0);
                    system->Play();
                }
            }
        }
    } else if (f != nullptr && f->IsPlaying()) {
        f->Stop();
        if (s != nullptr) {
            s->Stop();
        }
    }
}

engine::Vector3 ClickTrackController::CalcPosition() const
{
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return {0, 0, 0};
    }
    engine::Vector3 mouse = engine::Input::mousePosition();
    mouse.z = -11;
    return camera->ScreenToWorldPoint(mouse);
}
