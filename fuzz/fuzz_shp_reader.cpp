// Decodes arbitrary bytes as an SHP file from memory: no input may crash the reader, read or write out of bounds,
// or yield a picture whose pixels do not match its size.
#include "engine/core/Log.h"
#include "framework/ShpReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    auto picture = ShpReader::Decode({data, size}, "fuzz.SHP");
    if (picture) {
        const bool sound =
            picture->width > 0 && picture->height > 0 && picture->width <= ShpReader::kMaxSide &&
            picture->height <= ShpReader::kMaxSide &&
            picture->pixels.size() == static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height);
        if (!sound) {
            std::abort();
        }
    }
    return 0;
}
