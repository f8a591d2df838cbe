/*
 * Holds one sound's length and, when decoded, its samples. Timed works out the frame count from
 * the length and carries no chunk, while Decode has SDL_mixer convert the bytes and hands the
 * chunk to the new clip, which owns it.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <cmath>
#include <cstdint>

namespace engine {

SoundClip::SoundClip(std::string name, Mix_Chunk* chunk, int64_t frames, double length)
    : m_name(std::move(name)), m_chunk(chunk), m_frames(frames), m_length(length)
{}

SoundClip::~SoundClip()
{
    if (AudioSystem* audio = AudioSystem::Find()) {
        // Voices stop before the chunk is freed, since a channel may still be reading it.
        audio->GetMixer().StopClip(*this);
    }
    if (m_chunk != nullptr) {
        Mix_FreeChunk(m_chunk);
    }
}

std::shared_ptr<SoundClip> SoundClip::Timed(const std::string& name, double length)
{
    // Half a second gives 0.5 * 44100 = 22050 frames.
    auto frames = static_cast<int64_t>(std::llround(length * AudioSystem::MixerFrequency));
    return std::make_shared<SoundClip>(name, nullptr, frames, length);
}

std::shared_ptr<SoundClip> SoundClip::Decode(std::span<const uint8_t> bytes, const std::string& name,
                                             double knownLength)
{
    auto fail = [&name](const std::string& why) {
        Log::Error("Cannot open sound " + name + ": " + why);
        return nullptr;
    };
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.OpenDecoder()) {
        return fail(audio.GetDecoderError());
    }
    if (bytes.empty()) {
        return fail("empty file");
    }
    // SDL takes the size as an int, so it has to fit the cast below.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return fail("too large");
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return fail(Mix_GetError());
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close rw, on failure as well.
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        return fail(Mix_GetError());
    }
    // 16-bit stereo takes 2 * 2 = 4 bytes a frame, so 176400 bytes are 44100 frames.
    int64_t frameBytes = static_cast<int64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    int64_t frames = frameBytes > 0 ? static_cast<int64_t>(chunk->alen) / frameBytes : 0;
    double length = knownLength > 0 ? knownLength : static_cast<double>(frames) / frequency;
    return std::make_shared<SoundClip>(name, chunk, frames, length);
}

} // namespace engine
