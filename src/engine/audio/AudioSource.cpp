/*
 * Ties one component to one voice in the mixer. Play gets the decoded clip from the audio system,
 * starts a voice and registers the source, so that the render phase calls ApplyVolume on it each
 * frame. Stop undoes all of that, and disabling, destroying or changing the clip goes through it.
 * An m_voice of 0 means that no voice is held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/AudioClip.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip != m_clip) {
        Stop();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetSpatialBlend(float blend)
{
    m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::OnEnable()
{
    if (m_playOnAwake && m_clip) {
        Play();
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Play()
{
    // The old voice goes first; its id would otherwise be overwritten and a looping sound could no
    // longer be stopped.
    Stop();
    if (!m_clip || m_clip->IsDestroyed()) {
        return;
    }
    AudioSystem& audio = AudioSystem::Get();
    m_sound = audio.GetDecoded(*m_clip);
    if (!m_sound) {
        return;
    }
    m_voice = audio.GetMixer().Start(*m_sound, m_loop, GetEffectiveVolume());
    if (m_voice != 0) {
        audio.AddSource(this);
    }
}

void AudioSource::Stop()
{
    if (m_voice != 0) {
        // Find may give null when the application is going down; the id and the sound are cleared
        // all the same.
        if (AudioSystem* audio = AudioSystem::Find()) {
            audio->GetMixer().Stop(m_voice);
            audio->RemoveSource(this);
        }
        m_voice = 0;
    }
    m_sound.reset();
}

bool AudioSource::IsPlaying() const
{
    // A clip destroyed while it plays stops at once (the volume pass then frees its voice).
    AudioSystem* audio = AudioSystem::Find();
    return m_voice != 0 && m_clip && !m_clip->IsDestroyed() && audio != nullptr && audio->GetMixer().IsPlaying(m_voice);
}

double AudioSource::GetTime() const
{
    AudioSystem* audio = AudioSystem::Find();
    return m_voice != 0 && audio != nullptr ? audio->GetMixer().GetTime(m_voice) : 0.0;
}

float AudioSource::RolloffGain(float distance) const
{
    float lo = std::max(0.0f, m_minDistance);
    if (distance <= lo) {
        return 1;
    }
    if (m_rolloff == AudioRolloffMode::Linear) {
        float hi = std::max(lo, m_maxDistance);
        // With a minimum of 1 and a maximum of 5, distance 2 gives (5 - 2) / (5 - 1) = 0.75. An
        // empty range is silent beyond the minimum.
        return hi > lo ? std::clamp((hi - distance) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    }
    return distance > 0 ? lo / distance : 1.0f;
}

float AudioSource::GetEffectiveVolume() const
{
    float gain = 1;
    Camera* listener = Camera::main();
    if (m_spatialBlend > 0 && listener != nullptr && GetTransform() != nullptr) {
        float d = Vector3::Distance(GetTransform()->GetPosition(), listener->GetPosition());
        // A roll-off of 0.2 at blend 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6.
        gain = 1 + (RolloffGain(d) - 1) * m_spatialBlend;
    }
    return m_volume * gain;
}

void AudioSource::ApplyVolume()
{
    if (m_voice == 0) {
        return;
    }
    if (!IsPlaying()) {
        Stop(); // finished, or its clip is gone: the voice and the decoded copy go
        return;
    }
    if (AudioSystem* audio = AudioSystem::Find()) {
        audio->GetMixer().SetVolume(m_voice, GetEffectiveVolume());
    }
}

} // namespace engine
