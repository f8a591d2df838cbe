#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// What the RIFF/WAVE header says about a clip's samples.
struct WavHeader
{
    int format = 0; // 1: integer PCM, 3: float, 0xFFFE: extensible
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0;

    // Sample frames (one sample per channel each).
    int64_t Samples() const { return blockAlign > 0 ? static_cast<int64_t>(dataSize / blockAlign) : 0; }
    double LengthSeconds() const { return frequency > 0 ? static_cast<double>(Samples()) / frequency : 0; }
};

// Reads the header of WAV bytes; throws ResourceError naming `name` and the byte offset when the bytes are not a
// WAV file or a chunk runs past the end.
WavHeader ReadWavHeader(std::span<const uint8_t> bytes, const std::string& name);

} // namespace engine
