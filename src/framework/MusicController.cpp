/*
 * Plays a looping track and fades it in or out by the SoundSource clock. SetInfo stores the track
 * and direction, Start loads the clip and calls OnLoadOver to begin playback and timing, and
 * Update moves the volume until FadeSeconds have passed. A finished fade-in removes just this
 * component, so the source stays; a finished fade-out removes the whole object.
 */
#include "framework/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "framework/GameDefine.h"
#include "framework/SoundSource.h"

#include <algorithm>

const std::string MusicController::MusicPath = std::string(GameDefine::ResModDir) + "Music/";

engine::AudioSource* MusicController::Source() const
{
    return GetComponent<engine::AudioSource>();
}

void MusicController::SetInfo(std::string name, bool show, float fullVolume)
{
    musicName = std::move(name);
    isShow = show;
    volume = fullVolume;
    timeTick = 0;
    // A fade-in stays off until OnLoadOver, so loading time does not count toward it.
    isEnable = !show;
}

void MusicController::OnLoadOver()
{
    isEnable = true;
    startUpTime = SoundSource::RealNow();
    if (engine::AudioSource* source = Source()) {
        source->SetLoop(true);
        SoundSource::Start(*source, volume);
    }
}

void MusicController::Start()
{
    if (musicName.empty()) {
        return;
    }
    engine::Log::Info("MusicController:" + musicName);
    // Packaged resources only, like the effects.
    std::shared_ptr<engine::AudioClip> clip = engine::Resources::Get().LoadAudioClip(MusicPath + musicName);
    engine::AudioSource* source = Source();
    if (clip != nullptr && source != nullptr) {
        source->SetClip(std::move(clip));
    } else if (clip == nullptr) {
        engine::Log::Error("MusicController Error:" + musicName);
    }
    // Called even without a clip, so the fade still runs and its cleanup still happens.
    OnLoadOver();
}

void MusicController::Update()
{
    if (!isEnable) {
        return;
    }
    float now = SoundSource::RealNow();
    timeTick += now - startUpTime;
    // Moved up each time, or the next call would add the same time again.
    startUpTime = now;
    engine::AudioSource* source = Source();
    if (timeTick < FadeSeconds) {
        float t = std::clamp(timeTick / FadeSeconds, 0.0f, 1.0f);
        if (source != nullptr) {
            // At a volume of 0.8 with a quarter of the fade gone, fading in sets 0.2 and fading
            // out 0.6.
            source->SetVolume(isShow ? volume * t : volume * (1 - t));
        }
        return;
    }
    isEnable = false;
    if (isShow) {
        if (source != nullptr) {
            source->SetVolume(volume);
        }
        engine::Object::Destroy(this);
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}
