#pragma once

#include "InputTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "framework/SoundController.h"

#include <string>

// Widgets of the game below a "UI Root" canvas, over the demo content (its click sound "ACCEPT"), with a fresh
// sound service and the input dispatcher stepped every frame.
template <class Base = EngineTest> class WidgetTestOf : public InputTestOf<Base>
{
protected:
    WidgetTestOf()
    {
        SoundController::Reset();
        SoundController::Instance().Initialize();
        canvas = this->UIRootCanvas();
    }
    ~WidgetTestOf() override { SoundController::Reset(); }

    // A template's tree built below the UI root.
    engine::GameObject* Build(const std::string& xml)
    {
        return engine::Instantiate(engine::Template::Parse(xml, "Prefabs/UI/Test.prefab.xml"), canvas->GetTransform());
    }

    // Whether the effect "ACCEPT" is playing (the silent mixer keeps it playing for its 0.06 s).
    static bool AcceptPlays()
    {
        auto it = SoundController::Instance().Sounds().find("ACCEPT");
        if (it == SoundController::Instance().Sounds().end() || it->second.Get() == nullptr) {
            return false;
        }
        auto* source = it->second.Get()->template GetComponent<engine::AudioSource>();
        return source != nullptr && source->IsPlaying();
    }
    static bool AcceptMade() { return SoundController::Instance().Sounds().contains("ACCEPT"); }

    engine::Canvas* canvas = nullptr;
};

using WidgetTest = WidgetTestOf<>;
