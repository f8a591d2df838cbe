/*
 * Converts integers to and from little-endian bytes by shifting, so the result is the same on
 * machines of either byte order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

namespace QVN::Compress {

// The bytes 34 12 (hex) give 0x1234. count must be at most 8, since a shift by 64 bits or more is
// undefined.
inline uint64_t ReadLittleEndian(const uint8_t* bytes, int count)
{
    uint64_t v = 0;
    for (int i = 0; i < count; ++i) {
        v |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    return v;
}

inline void PutInt32(std::ostream& out, int32_t value)
{
    std::array<char, 4> b{};
    for (int i = 0; i < 4; ++i) {
        // Shifts the unsigned form, so -2 is written as FE FF FF FF.
        b[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    }
    out.write(b.data(), 4);
}

// Reads an Int32; none when the stream ends first.
inline std::optional<int32_t> ReadInt32(std::istream& in)
{
    std::array<uint8_t, 4> b{};
    in.read(reinterpret_cast<char*>(b.data()), 4);
    if (in.gcount() != 4) {
        return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(b.data(), 4)));
}

} // namespace QVN::Compress
