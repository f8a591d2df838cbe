#pragma once

#include <array>
#include <cstdint>

// The two permutations of the frame header scrambling. Every save slot, template and archive entry written so
// far depends on them: changing either makes all of those files unreadable. Each must stay its own inverse.
namespace EncryptionPermutations {

// Bit i of a byte moves to bit BitPosition[i]: the pairs (0 6), (1 3), (2 5), (4 7) swap.
inline constexpr std::array<uint8_t, 8> BitPosition = {6, 3, 5, 1, 7, 2, 0, 4};

// Byte j of a scrambled 64-byte block is taken from position BlockPosition(j) of the bit-permuted block.
constexpr int BlockPosition(int j)
{
    return j ^ 0x35;
}

} // namespace EncryptionPermutations
