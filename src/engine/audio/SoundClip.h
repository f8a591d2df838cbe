#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound, WAV or OGG, converted to the mixer's format (44100 Hz, 16-bit stereo) and ready to play.
// Its length is that of the decoded samples.
class SoundClip : public Asset
{
public:
    ~SoundClip() override;

    // Null, with one log line naming the file, when the bytes cannot be decoded.
    static std::shared_ptr<SoundClip> FromMemory(std::span<const uint8_t> bytes, const std::string& name);
    static std::shared_ptr<SoundClip> Load(const std::filesystem::path& path);

    double GetLength() const { return m_length; }
    int64_t GetSampleFrames() const { return m_frames; }
    Mix_Chunk* GetChunk() const { return m_chunk; }

    // Takes ownership of a decoded chunk (engine side).
    SoundClip(std::string name, Mix_Chunk* chunk, int64_t frames, double length);

protected:
    void Release() override;

private:
    Mix_Chunk* m_chunk;
    int64_t m_frames;
    double m_length;
};

} // namespace engine
