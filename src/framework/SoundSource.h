#pragma once

namespace engine {
class AudioSource;
}

// What the effect and music sources share.
namespace SoundSource {

// The real-time clock now, in the single precision the fades count in.
float RealNow();

// Sets the source up as every sound of the game plays (no play on creation, heard in full up to 100 units, then
// a linear roll-off), gives it the volume and plays it; nothing plays while it has no clip.
void Start(engine::AudioSource& source, float volume);

} // namespace SoundSource
