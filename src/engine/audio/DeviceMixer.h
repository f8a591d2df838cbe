#pragma once

#include "engine/audio/AudioMixer.h"

#include <unordered_map>
#include <vector>

namespace engine {

// Plays voices on SDL_mixer channels of the open audio device.
class DeviceMixer : public AudioMixer
{
public:
    DeviceMixer();
    ~DeviceMixer() override;

    bool IsSilent() const override { return false; }
    int Start(const SoundClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    double GetTime(int voice) const override;
    void StopClip(const SoundClip& clip) override;

private:
    struct Voice
    {
        const SoundClip* clip;
        int channel;
        double start;
        double length;
        bool loop;
    };

    // The voice's channel while the channel still plays it, else -1.
    int ChannelOf(int voice) const;

    std::unordered_map<int, Voice> m_voices;
    std::vector<int> m_channelVoice; // which voice each channel last started
    int m_next = 1;
};

} // namespace engine
