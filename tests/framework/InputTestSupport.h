#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/InputManager.h"
#include "framework/startup/GameComponents.h"
#include "support/EngineFixture.h"

#include <string>

// Steps the input dispatcher late in every frame, as the game's frame loop does.
class InputStepper : public engine::Component
{
protected:
    void LateUpdate() override { InputManager::Instance().Update(); }
};

// A test with the input dispatcher on a 1280 x 720 screen: an orthographic scene camera looking along +z shows one
// world unit per pixel, so the screen point (640, 360) is the world origin; a fresh InputManager, initialised
// with that camera, is stepped late in every frame. Base is EngineTest or a test derived from it.
template <class Base = EngineTest> class InputTestOf : public Base
{
protected:
    InputTestOf()
    {
        engine::RenderSystem::Get().UseNone(1280, 720);
        RegisterGameComponents(engine::ComponentRegistry::Global());
        InputManager::Reset();
        auto* cameraObject = engine::GameObject::Create("SceneCamera");
        cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
        camera = cameraObject->template AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(360);
        input().Initialize();
        input().SetSceneCamera(camera);
        engine::GameObject::Create("InputStepper")->template AddComponent<InputStepper>();
    }
    ~InputTestOf() override
    {
        engine::Input::Driver().Clear();
        InputManager::Reset();
    }

    static InputManager& input() { return InputManager::Instance(); }
    static engine::InputDriver& driver() { return engine::Input::Driver(); }
    // The screen point of a world point in the plane z = 0.
    static engine::Vector2 ScreenOf(engine::Vector2 world) { return {world.x + 640, world.y + 360}; }

    // A scene object with a box collider centred at the world point.
    static engine::GameObject* Target(const std::string& name, engine::Vector2 centre,
                                      engine::Vector2 size = {100, 100})
    {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetLocalPosition({centre.x, centre.y, 0});
        go->template AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A root canvas "UI Root" of the screen's size, one design unit per pixel.
    static engine::Canvas* UIRootCanvas()
    {
        auto* go = engine::GameObject::Create("UI Root");
        go->template AddComponent<engine::RectTransform>();
        auto* canvas = go->template AddComponent<engine::Canvas>();
        canvas->SetDesignSize({1280, 720});
        canvas->UpdateLayout();
        return canvas;
    }

    // Runs every queued input frame, and one more.
    void RunQueued() { this->app.RunFrames(driver().QueuedFrames() + 1); }

    engine::Camera* camera = nullptr;
};

using InputTest = InputTestOf<>;
