// A picture's meta file from outside: it reads or is a ResourceError.
#include "engine/resources/ResourceError.h"
#include "engine/resources/SpriteMeta.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        engine::SpriteMeta::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.png.meta");
    } catch (const engine::ResourceError&) {
    }
    return 0;
}
