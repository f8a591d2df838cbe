// WAV bytes from outside: the header reads or is a ResourceError, never a read past the end.
#include "engine/resources/ResourceError.h"
#include "engine/resources/WavHeader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        engine::WavHeader h = engine::ReadWavHeader(std::span<const uint8_t>(data, size), "fuzz.wav");
        if (h.dataOffset + h.dataSize > size) {
            __builtin_trap();
        }
    } catch (const engine::ResourceError&) {
    }
    return 0;
}
