#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {

class AudioClip;
class SoundClip;

enum class AudioRolloffMode
{
    Logarithmic = 0, // full volume within the minimum distance, then minDistance / distance
    Linear = 1,      // full volume within the minimum distance, falling in a straight line to 0 at the maximum
};

// Plays a clip at the object's position. The listener is the main camera: the roll-off by distance to it
// applies in the measure of the spatial blend, which starts at 0 (a plain 2D sound, heard the same anywhere).
class AudioSource : public Component
{
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);
    // Play as soon as the source is enabled (on by default).
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    float GetMinDistance() const { return m_minDistance; }
    void SetMinDistance(float distance) { m_minDistance = distance; }
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    AudioRolloffMode GetRolloffMode() const { return m_rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloff = mode; }
    // 0: 2D, no roll-off; 1: fully positioned.
    float GetSpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);

    // Starts the clip from its beginning; nothing without a clip or when it cannot be decoded.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    double GetTime() const;

    // The volume heard now: volume times the roll-off against the listener, by the spatial blend.
    float GetEffectiveVolume() const;
    // Engine side: passes the volume heard to the playing voice, and the voice's id in the mixer (0: none).
    void ApplyVolume();
    int GetVoice() const { return m_voice; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float RolloffGain(float distance) const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<SoundClip> m_sound; // what the voice plays, kept while it does
    bool m_loop = false;
    float m_volume = 1;
    bool m_playOnAwake = true;
    float m_minDistance = 1;
    float m_maxDistance = 500;
    AudioRolloffMode m_rolloff = AudioRolloffMode::Logarithmic;
    float m_spatialBlend = 0;
    int m_voice = 0;
};

} // namespace engine
