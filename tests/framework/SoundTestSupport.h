#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/SoundController.h"
#include "support/EngineFixture.h"

#include <string>

// A test of the sound service over the demo content ("kqmq2/Sound/ACCEPT" is 0.06 s long, "kqmq2/Music/Theme01"
// a 10 s loop), with a fresh SoundController read from the fresh data folder's settings.
class SoundTest : public EngineTest
{
protected:
    SoundTest()
    {
        SoundController::Reset();
        sound().Initialize();
    }
    ~SoundTest() override { SoundController::Reset(); }

    static SoundController& sound() { return SoundController::Instance(); }

    // The live effect object of a sound name, or null.
    static engine::GameObject* Effect(const std::string& name)
    {
        auto it = sound().Sounds().find(name);
        return it == sound().Sounds().end() ? nullptr : it->second.Get();
    }
    static engine::AudioSource* SourceOf(const engine::GameObject* go)
    {
        return go != nullptr ? go->GetComponent<engine::AudioSource>() : nullptr;
    }
    static int ChildCount(const engine::GameObject* go)
    {
        return go != nullptr ? go->GetTransform()->GetChildCount() : 0;
    }
};
