#include "engine/audio/SoundClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

SoundClip::SoundClip(std::string name, Mix_Chunk* chunk, int64_t frames, double length)
    : Asset(std::move(name)), m_chunk(chunk), m_frames(frames), m_length(length)
{}

SoundClip::~SoundClip()
{
    Release();
}

void SoundClip::Release()
{
    if (m_chunk == nullptr) {
        return;
    }
    if (AudioSystem* audio = AudioSystem::Find()) {
        audio->GetMixer().StopClip(*this);
    }
    Mix_FreeChunk(m_chunk);
    m_chunk = nullptr;
    m_frames = 0;
    m_length = 0;
}

std::shared_ptr<SoundClip> SoundClip::FromMemory(std::span<const uint8_t> bytes, const std::string& name)
{
    AudioSystem& audio = AudioSystem::Get();
    if (!audio.CanDecode()) {
        Log::Error("Cannot open sound " + name + ": " + audio.GetDecoderError());
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Log::Error("Cannot open sound " + name + ": too large");
        return nullptr;
    }
    if (bytes.empty() || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        Log::Error("Cannot open sound " + name + ": " + (bytes.empty() ? "empty file" : Mix_GetError()));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        Log::Error("Cannot open sound " + name + ": " + Mix_GetError());
        return nullptr;
    }
    int64_t frameBytes = static_cast<int64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    int64_t frames = frameBytes > 0 ? static_cast<int64_t>(chunk->alen) / frameBytes : 0;
    return std::make_shared<SoundClip>(name, chunk, frames, static_cast<double>(frames) / frequency);
}

std::shared_ptr<SoundClip> SoundClip::Load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open sound " + path.string() + ": no such file");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromMemory(bytes, path.string());
}

} // namespace engine
