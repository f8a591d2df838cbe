/*
 * Builds a WAV file in memory, a 44-byte header followed by the samples. Numbers are appended byte
 * by byte, lowest first, so the result is little-endian on any machine.
 */
#include "engine/audio/WavEncoder.h"

namespace engine {

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int rate, int channels)
{
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(t[i]));
        }
    };
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    auto blockAlign = static_cast<uint32_t>(channels * 2);
    tag("RIFF");
    // This size leaves out the RIFF tag and the field itself, 8 of the 44 header bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(static_cast<uint32_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    u32(static_cast<uint32_t>(rate) * blockAlign);
    u16(blockAlign);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : samples) {
        u16(static_cast<uint16_t>(s));
    }
    return out;
}

} // namespace engine
