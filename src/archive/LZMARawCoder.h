#pragma once

#include "archive/FileChangeInfo.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace QVN::Compress::LZMA {

// The five standard LZMA property bytes: lc, lp, pb in one byte, then the dictionary size.
struct CoderProperties
{
    uint32_t lc = 3;
    uint32_t lp = 0;
    uint32_t pb = 2;
    uint32_t dictSize = 1u << 22;

    uint8_t PropertiesByte() const { return static_cast<uint8_t>((pb * 5 + lp) * 9 + lc); }
    void Write(uint8_t out[5]) const;
    // Throws ArchiveError for a properties byte that names no valid lc/lp/pb.
    static CoderProperties Read(const uint8_t in[5]);
};

// Raw LZMA1 coding over liblzma with the archive's fixed settings (lc 3, lp 0, pb 2, 4 MiB dictionary, 32 fast
// bytes, BT4) and no end marker. Both report (total, done) through progress as they go; errors are ArchiveError.
class LZMARawCoder
{
public:
    // Encodes exactly `size` bytes read from in; progress gets (size, consumed) per step and (size, size) at the end.
    static void Encode(std::istream& in, int64_t size, std::ostream& out, const Info::ProgressDelegate& progress);
    // Decodes until `size` bytes have been written to out. Streams with an end marker after them decode too.
    // Fails when the input ends early or is damaged; `where` names the input in messages.
    static void Decode(std::istream& in, const CoderProperties& properties, int64_t size, std::ostream& out,
                       const Info::ProgressDelegate& progress, const std::string& where);
};

} // namespace QVN::Compress::LZMA
