#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

// A clip decoded for the mixer: its samples in the mixer's format (44100 Hz, 16-bit stereo) and the length it
// plays for. The audio system decodes each AudioClip once, on first use.
class SoundClip
{
public:
    // Decodes WAV or OGG bytes with the open mixer; null, with one log line naming the sound, when they cannot be
    // decoded. A known length (a WAV header's) wins over the decoded one, which resampling may round.
    static std::shared_ptr<SoundClip> Decode(std::span<const uint8_t> bytes, const std::string& name,
                                             double knownLength = 0);
    // A clip for the silent mixer, which only times it: no samples, the frames the mixer would play.
    static std::shared_ptr<SoundClip> Timed(const std::string& name, double length);

    SoundClip(std::string name, Mix_Chunk* chunk, int64_t frames, double length);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& GetName() const { return m_name; }
    double GetLength() const { return m_length; }
    int64_t GetSampleFrames() const { return m_frames; }
    // Null for a timed clip.
    Mix_Chunk* GetChunk() const { return m_chunk; }

private:
    std::string m_name;
    Mix_Chunk* m_chunk;
    int64_t m_frames;
    double m_length;
};

} // namespace engine
