#pragma once

#include "engine/audio/AudioMixer.h"

#include <unordered_map>

namespace engine {

// Plays nothing but keeps each voice's time on the engine clock, so a voice plays for exactly its clip's length
// of clock time, as it would with sound (headless runs, tests, --mute, no device).
class SilentMixer : public AudioMixer
{
public:
    bool IsSilent() const override { return true; }
    int Start(const SoundClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    double GetTime(int voice) const override;
    void StopClip(const SoundClip& clip) override;

    float GetVolume(int voice) const;

private:
    struct Voice
    {
        const SoundClip* clip;
        double start;
        double length;
        bool loop;
        float volume;
    };

    double Elapsed(const Voice& v) const;
    void DropFinished();

    std::unordered_map<int, Voice> m_voices;
    int m_next = 1;
};

} // namespace engine
