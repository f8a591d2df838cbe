/*
 * Gives effects and music one clock and one way to start a source, with all settings made before
 * it plays.
 */
#include "framework/SoundSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace SoundSource {

float RealNow()
{
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void Start(engine::AudioSource& source, float volume)
{
    source.SetPlayOnAwake(false);
    source.SetMinDistance(100);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    source.SetVolume(volume);
    source.Play();
}

} // namespace SoundSource
