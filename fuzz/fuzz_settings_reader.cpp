// Settings text from outside: it reads into values or is refused, and what it reads keeps to the stored kinds.
#include "engine/core/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<std::string, engine::Settings::Store::Value> values;
    if (engine::Settings::Store::Parse(std::string_view(reinterpret_cast<const char*>(data), size), values)) {
        for (const auto& [key, value] : values) {
            if (key.empty() || value.valueless_by_exception()) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
