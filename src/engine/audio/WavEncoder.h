#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The bytes of a 16-bit PCM WAV file holding these samples (interleaved when there are several channels).
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int rate, int channels = 1);

} // namespace engine
