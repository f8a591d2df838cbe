/*
 * Plays effects through one object per sound name, kept under a common root, and music through one
 * current object. PlaySound and PlaySound3D go through GetSound, which finds or makes the object
 * and starts it. PlayBackgroundMusic lets the old music object fade out and makes a new one. The
 * mute flags are tested in the play methods and saved whenever they are set; until Initialize has
 * read them, both are false.
 */
#include "framework/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "framework/EffectController.h"
#include "framework/MusicController.h"
#include "framework/SoundSource.h"

namespace {

void SaveFlag(const char* key, bool on)
{
    engine::Settings::SetInt(key, on ? 1 : 0);
    engine::Settings::Save();
}

} // namespace

void SoundController::Initialize()
{
    isMusicMute = engine::Settings::GetInt(MusicMuteKey, 0) == 1;
    isEffectMute = engine::Settings::GetInt(EffectMuteKey, 0) == 1;
}

void SoundController::SetMusicMute(bool isMute)
{
    // The music must be stopped before the flag is set, because PlayBackgroundMusic returns at
    // once when muted and the old music would play on.
    if (isMute) {
        PlayBackgroundMusic("");
    }
    isMusicMute = isMute;
    SaveFlag(MusicMuteKey, isMute);
}

void SoundController::SetEffectMute(bool isMute)
{
    isEffectMute = isMute;
    SaveFlag(EffectMuteKey, isMute);
}

void SoundController::PlaySound(const std::string& soundName)
{
    if (!isEffectMute) {
        GetSound(soundName, effectVolume);
    }
}

void SoundController::PlaySound3D(const std::string& soundName, engine::Vector3 position)
{
    if (!isEffectMute) {
        // The effect is started before it is moved, and one that is already playing moves too.
        GetSound(soundName, effectVolume)->GetTransform()->SetPosition(position);
    }
}

// The volume is used only when the object is made; an existing one keeps its own.
engine::GameObject* SoundController::GetSound(const std::string& soundName, float volume)
{
    if (!root) {
        root = engine::GameObject::Create("Sounds");
    }
    engine::GameObject* go = nullptr;
    if (auto it = sounds.find(soundName); it != sounds.end()) {
        go = it->second.Get();
    }
    EffectController* controller = nullptr;
    if (go == nullptr) {
        // A dead entry (its clip was missing) is replaced, so each request tries the clip again.
        go = engine::GameObject::Create(soundName, root->GetTransform());
        controller = go->AddComponent<EffectController>();
        go->AddComponent<engine::AudioSource>();
        sounds[soundName] = go;
        controller->SetInfo(soundName, volume);
        controller->OnLoadOver();
    } else {
        controller = go->GetComponent<EffectController>();
    }
    if (controller != nullptr && !controller->isPlaying()) {
        controller->Play();
    }
    return go;
}

void SoundController::PlayBackgroundMusic(const std::string& musicName)
{
    if (isMusicMute) {
        return;
    }
    if (engine::GameObject* current = musicGO.Get()) {
        // The object already has the controller that started its music; this second one does the
        // fade-out, timed from now.
        auto* fadeOut = current->AddComponent<MusicController>();
        fadeOut->SetInfo("", false, musicVolume);
        fadeOut->startUpTime = SoundSource::RealNow();
        // Once fading out it is no longer the current music: a second stop must not start its fade again from
        // full volume.
        musicGO.Reset();
    }
    if (musicName.empty()) {
        return;
    }
    // Old and new music are separate objects, so both can sound during the cross-fade.
    engine::GameObject* go = engine::GameObject::Create("BackgroundMusic" + musicName);
    go->AddComponent<engine::AudioSource>()->SetLoop(true);
    go->AddComponent<MusicController>()->SetInfo(musicName, true, musicVolume);
    musicGO = go;
}

void SoundController::SetEffectVolume(float volume)
{
    effectVolume = volume;
    for (const auto& [name, ref] : sounds) {
        engine::GameObject* go = ref.Get();
        // Entries whose object is gone stay in the map until GetSound replaces them.
        if (go == nullptr) {
            continue;
        }
        if (auto* source = go->GetComponent<engine::AudioSource>()) {
            source->SetVolume(volume);
        }
        // An effect whose clip has not loaded yet starts at this volume too, not the one it was made with.
        if (auto* controller = go->GetComponent<EffectController>()) {
            controller->volume = volume;
        }
    }
}

// Only the current music changes at once; music already fading out has left musicGO and is not
// touched. The next music starts with the stored value.
void SoundController::SetBackgroundMusicVolume(float volume)
{
    musicVolume = volume;
    if (engine::GameObject* go = musicGO.Get()) {
        if (auto* source = go->GetComponent<engine::AudioSource>()) {
            source->SetVolume(volume);
        }
    }
}
