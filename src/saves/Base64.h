#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 with "=" padding; decoding refuses anything that is not exactly that form.
class Base64
{
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Throws std::runtime_error for text that is not Base64.
    static std::vector<uint8_t> Decode(std::string_view text);
};
