/*
 * Maps voice ids to SDL_mixer channels. Ids count up while channels are reused, and m_channelVoice
 * remembers the voice last started on each channel. When Start reuses a channel it erases the
 * former voice, so an old id finds nothing and cannot disturb the newer sound. Positions come from
 * the engine clock, not from the device.
 */
#include "engine/audio/DeviceMixer.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 512;

int MixVolume(float volume)
{
    // SDL_mixer takes whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.3 gives 38.4,
    // rounded to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

DeviceMixer::DeviceMixer()
{
    m_channelVoice.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

DeviceMixer::~DeviceMixer()
{
    Mix_HaltChannel(-1);
}

int DeviceMixer::Start(const SoundClip& clip, bool loop, float volume)
{
    // A timed clip has no chunk and cannot be played here.
    if (clip.GetChunk() == nullptr) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, clip.GetChunk(), loop ? -1 : 0);
    // The count doubles from 32 until it reaches 512; with all of those busy, Start returns 0.
    if (channel < 0 && static_cast<int>(m_channelVoice.size()) < kMaxChannels) {
        // Every channel is busy: add more and try again.
        int count = Mix_AllocateChannels(static_cast<int>(m_channelVoice.size()) * 2);
        m_channelVoice.resize(static_cast<size_t>(std::max(count, 0)), 0);
        channel = Mix_PlayChannel(-1, clip.GetChunk(), loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(m_channelVoice.size())) {
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    int id = m_next++;
    // This voice ended by itself and left its entry behind; dropping it here keeps m_voices from
    // growing with each sound played.
    if (int old = m_channelVoice[static_cast<size_t>(channel)]; old != 0) {
        m_voices.erase(old);
    }
    m_channelVoice[static_cast<size_t>(channel)] = id;
    m_voices[id] = Voice{&clip, channel, Time::realtimeSinceStartup(), clip.GetLength(), loop};
    return id;
}

int DeviceMixer::ChannelOf(int voice) const
{
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) {
        return -1;
    }
    int channel = it->second.channel;
    // An entry outlives its sound, so Mix_Playing has to tell whether the voice is still heard.
    if (m_channelVoice[static_cast<size_t>(channel)] != voice || Mix_Playing(channel) == 0) {
        return -1;
    }
    return channel;
}

void DeviceMixer::Stop(int voice)
{
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        m_channelVoice[static_cast<size_t>(channel)] = 0;
    }
    m_voices.erase(voice);
}

bool DeviceMixer::IsPlaying(int voice) const
{
    return ChannelOf(voice) >= 0;
}

void DeviceMixer::SetVolume(int voice, float volume)
{
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

double DeviceMixer::GetTime(int voice) const
{
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || it->second.length <= 0 || ChannelOf(voice) < 0) {
        return 0;
    }
    double t = Time::realtimeSinceStartup() - it->second.start;
    // Five seconds after the start of a 2 second clip, a looping voice reads 1.
    return it->second.loop ? std::fmod(t, it->second.length) : std::min(t, it->second.length);
}

void DeviceMixer::StopClip(const SoundClip& clip)
{
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        if (it->second.clip == &clip) {
            int channel = it->second.channel;
            if (m_channelVoice[static_cast<size_t>(channel)] == it->first) {
                // The channel reads the clip's chunk, so it must halt before the clip frees that
                // memory.
                Mix_HaltChannel(channel);
                m_channelVoice[static_cast<size_t>(channel)] = 0;
            }
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
