#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The save compression wrapper: one LZMA file frame around a byte array, and the frame's header scrambling.
class Encryption
{
public:
    // One frame of src; an empty src gives one byte holding 0.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> src);
    // The bytes the frame in src holds (as much as decodes when it is damaged); an empty src gives one byte 0.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> src);

    // Scrambles every whole 64-byte block of src in place and returns it; its own inverse.
    static std::span<uint8_t> IOSEncryption(std::span<uint8_t> src);
    // The byte with its bit positions permuted; its own inverse.
    static uint8_t ChangeBit(uint8_t data);
};
