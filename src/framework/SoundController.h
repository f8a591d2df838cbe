#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/Singleton.h"

#include <map>
#include <string>

// The game's one sound service: named effects, one reusable object per sound name (so the same sound never plays
// twice at once), and one looping background music that cross-fades into the next. The two mute settings persist
// across runs; the volumes start at 1 on every run.
class SoundController : public Singleton<SoundController>
{
public:
    SoundController() = default;

    bool isMusicMute = false;
    bool isEffectMute = false;
    float effectVolume = 1;
    float musicVolume = 1;

    using Singleton<SoundController>::Initialize;
    // Reads the two mute settings (a missing key: not muted).
    void Initialize() override;

    // Muting fades the current music out first; unmuting plays nothing until music is asked for again.
    void SetMusicMute(bool isMute);
    // Effects already playing go on.
    void SetEffectMute(bool isMute);

    // Nothing while effects are muted.
    void PlaySound(const std::string& soundName);
    // As PlaySound, with the effect's object moved to the world position.
    void PlaySound3D(const std::string& soundName, engine::Vector3 position);
    // The sound's object, made on the first request, started unless it plays already; mute is not tested.
    engine::GameObject* GetSound(const std::string& soundName, float volume);

    // Fades the current music out and the named one in; an empty name only stops the music. Asking again for the
    // music that plays starts it anew.
    void PlayBackgroundMusic(const std::string& musicName);

    void SetEffectVolume(float volume);
    void SetBackgroundMusicVolume(float volume);

    // The object "Sounds" that holds the effect objects, the current music object, and the effect objects by name.
    engine::GameObject* Root() const { return root.Get(); }
    engine::GameObject* MusicObject() const { return musicGO.Get(); }
    const std::map<std::string, engine::Ref<engine::GameObject>>& Sounds() const { return sounds; }

    static constexpr const char* MusicMuteKey = "isMusicMute";
    static constexpr const char* EffectMuteKey = "isEffectMute";

private:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> musicGO;
    std::map<std::string, engine::Ref<engine::GameObject>> sounds;
};
