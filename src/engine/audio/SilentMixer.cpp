/*
 * Imitates playback by arithmetic on the engine clock: whether a voice plays, and where it is, is
 * worked out from its start time and length when asked. No step moves voices along, so a finished
 * one stays in the map until Stop, StopClip or the next Start removes it.
 */
#include "engine/audio/SilentMixer.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

double SilentMixer::Elapsed(const Voice& v) const
{
    return Time::realtimeSinceStartup() - v.start;
}

void SilentMixer::DropFinished()
{
    std::erase_if(m_voices, [this](const auto& entry) {
        const Voice& v = entry.second;
        return !v.loop && Elapsed(v) >= v.length;
    });
}

int SilentMixer::Start(const SoundClip& clip, bool loop, float volume)
{
    DropFinished();
    int id = m_next++;
    // The length is copied for timing; the clip pointer serves only for the comparison in
    // StopClip.
    m_voices[id] = Voice{&clip, Time::realtimeSinceStartup(), clip.GetLength(), loop, volume};
    return id;
}

void SilentMixer::Stop(int voice)
{
    m_voices.erase(voice);
}

bool SilentMixer::IsPlaying(int voice) const
{
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) {
        return false;
    }
    const Voice& v = it->second;
    // Without a length even a looping voice counts as not playing. GetTime has the same test,
    // which also keeps fmod from dividing by 0.
    if (v.length <= 0) {
        return false;
    }
    return v.loop || Elapsed(v) < v.length;
}

void SilentMixer::SetVolume(int voice, float volume)
{
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        it->second.volume = volume;
    }
}

float SilentMixer::GetVolume(int voice) const
{
    auto it = m_voices.find(voice);
    return it != m_voices.end() ? it->second.volume : 0.0f;
}

double SilentMixer::GetTime(int voice) const
{
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || it->second.length <= 0) {
        return 0;
    }
    double t = Elapsed(it->second);
    return it->second.loop ? std::fmod(t, it->second.length) : std::min(t, it->second.length);
}

void SilentMixer::StopClip(const SoundClip& clip)
{
    std::erase_if(m_voices, [&clip](const auto& entry) { return entry.second.clip == &clip; });
}

} // namespace engine
