/*
 * Packs and unpacks byte arrays as LZMA frames held in memory, and scrambles 64-byte blocks by a
 * fixed permutation. Encrypt and Decrypt share one template that differs only in the direction of
 * the LZMA call. The scrambling is a separate step that they do not call directly.
 */
#include "saves/Encryption.h"

#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "saves/EncryptionPermutations.h"

#include <array>

namespace {

template <bool Compressing> std::vector<uint8_t> Code(std::span<const uint8_t> src)
{
    if (src.empty()) {
        return {0};
    }
    QVN::Compress::MemoryInputStream input(src);
    QVN::Compress::MemoryOutputStream output;
    if constexpr (Compressing) {
        QVN::Compress::LZMA::LZMAFile::Compress(input, output);
    } else {
        QVN::Compress::LZMA::LZMAFile::DeCompress(input, output);
    }
    return output.TakeBytes();
}

} // namespace

std::vector<uint8_t> Encryption::Encrypt(std::span<const uint8_t> src)
{
    return Code<true>(src);
}

std::vector<uint8_t> Encryption::Decrypt(std::span<const uint8_t> src)
{
    return Code<false>(src);
}

std::span<uint8_t> Encryption::IOSEncryption(std::span<uint8_t> src)
{
    constexpr size_t Block = 64;
    std::array<uint8_t, Block> scratch{};
    // Only whole blocks are touched: of 100 bytes the first 64 change and the last 36 stay as they
    // are.
    for (size_t start = 0; start + Block <= src.size(); start += Block) {
        for (size_t j = 0; j < Block; ++j) {
            scratch[j] = ChangeBit(src[start + j]);
        }
        for (size_t j = 0; j < Block; ++j) {
            // Reads from the scratch copy because positions swap in pairs: byte 0 comes from 53
            // and byte 53 from 0, so working directly in src would overwrite one of them.
            src[start + j] = scratch[static_cast<size_t>(EncryptionPermutations::BlockPosition(static_cast<int>(j)))];
        }
    }
    return src;
}

// Each set bit moves to its partner's place: 0x01 becomes 0x40, and 0x40 becomes 0x01 again.
uint8_t Encryption::ChangeBit(uint8_t data)
{
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i) {
        if (data & (1u << i)) {
            out = static_cast<uint8_t>(out | (1u << EncryptionPermutations::BitPosition[static_cast<size_t>(i)]));
        }
    }
    return out;
}
