/*
 * Gives UI tests a way to build element trees in code and to drive them with simulated input. A
 * test sets the screen size if it needs one, makes a canvas, hangs elements below it, then queues
 * input on the driver and runs frames until the queue is used up. Queued input has no effect until
 * those frames run.
 */
#pragma once

#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <string>

// An engine with a 1280 x 720 screen (offscreen when a test draws), and helpers to build UI trees.
class UiTest : public EngineTest
{
protected:
    // Call this before MakeCanvas, which reads the screen size once and does not follow later
    // changes.
    void UseOffscreen(int width = 1280, int height = 720) { engine::RenderSystem::Get().UseOffscreen(width, height); }

    // A root canvas whose design size is the screen's, so one design unit is one pixel.
    engine::Canvas* MakeCanvas(const std::string& name = "UI Root", int sortOrder = 0)
    {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        auto& render = engine::RenderSystem::Get();
        canvas->SetDesignSize(
            {static_cast<float>(render.GetScreenWidth()), static_cast<float>(render.GetScreenHeight())});
        // Laying out at once gives the canvas its size before the first frame, so positions can be
        // read straight after building.
        canvas->UpdateLayout();
        return canvas;
    }

    static engine::RectTransform* Element(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                          engine::Vector2 anchorMax = {0.5f, 0.5f})
    {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        // With both anchors at the same point, the size delta is the element's size and the
        // position is its offset from that point, by default the parent's centre. With anchors
        // apart, the size delta is added to the stretched size instead.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color = engine::Color::white())
    {
        auto* image = Element(name, parent, position, size)->GetGameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    static engine::InputDriver& Driver() { return engine::Input::Driver(); }
    static engine::EventSystem& Events() { return engine::EventSystem::current(); }
    static engine::Vector2 CentreOf(engine::Component* c)
    {
        // The component must sit on an object whose transform is a RectTransform, since the cast
        // result is used without a check.
        return engine::UIGeometry::ScreenCenter(*dynamic_cast<engine::RectTransform*>(c->GetTransform()));
    }

    // Runs every queued input frame, and one more.
    void RunQueued() { app.RunFrames(Driver().QueuedFrames() + 1); }
};
