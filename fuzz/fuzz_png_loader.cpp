// PNG bytes from outside: they decode into a texture within the size cap, or give null and a log line.
#include "engine/core/Log.h"
#include "engine/resources/Texture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    auto texture = engine::Texture::FromPNG(std::span<const uint8_t>(data, size), "fuzz.png");
    if (texture != nullptr) {
        const int w = texture->GetWidth();
        const int h = texture->GetHeight();
        const bool sound = w > 0 && h > 0 && w <= engine::Texture::kMaxSide && h <= engine::Texture::kMaxSide &&
                           texture->GetPixels32().size() == static_cast<size_t>(w) * static_cast<size_t>(h);
        if (!sound) {
            std::abort();
        }
    }
    return 0;
}
