/*
 * Plays one named sound effect through the audio source on its own object. SetInfo stores the name
 * and volume, and Start loads the clip, gives it to the source and starts it through OnLoadOver.
 * SetInfo therefore has to run before Start to have an effect on what is loaded.
 */
#include "framework/EffectController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "framework/GameDefine.h"
#include "framework/SoundSource.h"

const std::string EffectController::EffectPath = std::string(GameDefine::ResModDir) + "Sound/";

engine::AudioSource* EffectController::Source() const
{
    return GetComponent<engine::AudioSource>();
}

bool EffectController::isPlaying() const
{
    engine::AudioSource* source = Source();
    return source != nullptr && source->IsPlaying();
}

void EffectController::Play()
{
    engine::AudioSource* source = Source();
    if (source != nullptr && source->GetClip() != nullptr) {
        source->Play();
    }
}

void EffectController::OnLoadOver()
{
    if (engine::AudioSource* source = Source()) {
        SoundSource::Start(*source, volume);
    }
}

void EffectController::SetInfo(std::string name, float newVolume)
{
    effectName = std::move(name);
    volume = newVolume;
}

void EffectController::Start()
{
    // Without a name nothing is loaded, and the source keeps the clip it has, which Play can still
    // start.
    if (effectName.empty()) {
        return;
    }
    // Packaged resources only: sounds are never taken from the persistent mod folder.
    std::shared_ptr<engine::AudioClip> clip = engine::Resources::Get().LoadAudioClip(EffectPath + effectName);
    if (clip == nullptr) {
        engine::Log::Error("EffectController:" + effectName);
        // A clip that cannot be loaded removes the whole object, not just this component.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    if (engine::AudioSource* source = Source()) {
        source->SetClip(std::move(clip));
    }
    // Comes after SetClip so that the source is started with the new clip.
    OnLoadOver();
}
