/*
 * Registers the audio source under its template name, together with the properties that can be set
 * on it by name. Each entry ties a name to a getter and setter pair, so values go through the
 * class's accessors, not straight to its fields.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry)
{
    // The quoted strings are what templates refer to, so they must stay the same even if the class
    // or its accessors are renamed.
    registry.Register<AudioSource>(
        "AudioSource", {
                           Property("clip", &AudioSource::GetClip, &AudioSource::SetClip),
                           Property("loop", &AudioSource::GetLoop, &AudioSource::SetLoop),
                           Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume),
                           Property("playOnAwake", &AudioSource::GetPlayOnAwake, &AudioSource::SetPlayOnAwake),
                           Property("minDistance", &AudioSource::GetMinDistance, &AudioSource::SetMinDistance),
                           Property("maxDistance", &AudioSource::GetMaxDistance, &AudioSource::SetMaxDistance),
                           Property("rolloffMode", &AudioSource::GetRolloffMode, &AudioSource::SetRolloffMode),
                           Property("spatialBlend", &AudioSource::GetSpatialBlend, &AudioSource::SetSpatialBlend),
                       });
}

} // namespace engine
