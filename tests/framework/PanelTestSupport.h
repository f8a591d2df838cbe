#pragma once

#include "WidgetTestSupport.h"

#include "bindings/BindingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"

#include <string>

// The common panels over the demo content: the widgets' scene with the game's Lua runtime, a fresh UIManager and
// an empty timer list.
class PanelTest : public WidgetTestOf<BindingTest>
{
protected:
    PanelTest()
    {
        UIManager::Reset();
        TimerManager::Instance()->Initialize();
    }
    ~PanelTest() override
    {
        TimerManager::Instance()->UnInitialize();
        UIManager::Reset();
    }

    static engine::RectTransform* RectOf(engine::GameObject* go)
    {
        return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
    }
    static engine::Vector2 AnchoredOf(engine::GameObject* go) { return RectOf(go)->GetAnchoredPosition(); }
    static bool Alive(engine::GameObject* go) { return go != nullptr && !go->IsDestroyRequested(); }
};
