#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The MD5 digests of Utility (RFC 1321), written as 32 lower-case hexadecimal characters.
struct UtilityDigest
{
    static std::string GetMD5Hash(std::span<const uint8_t> buff);
    // The digest of the text's UTF-8 bytes.
    static std::string GetMD5Hash(std::string_view str);
    // The bytes of the 32-character text, not the 16 bytes of the digest.
    static std::vector<uint8_t> GetMD5HashBytes(std::span<const uint8_t> buff);
    static std::vector<uint8_t> GetMD5HashBytes(std::string_view str);
};
