#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kq2toxml {

// One entry of a mod pack: its path, where its bytes lie in the pack file, and its new bytes until written.
class ModFileHeadInfo
{
public:
    std::string Path;
    bool IsChange = false;
    int64_t Offset = 0;
    int64_t Length = 0;
    std::optional<std::vector<uint8_t>> Buffer;
    // The source file that gave the new bytes, when the driver names one; kept in memory only.
    std::string Source;

    // Writes the buffer at the stream's position, recording there as the offset, and drops it.
    void WriteBuffer(std::ostream& destStream);
    // Loads the stored bytes, as stored; throws ArchiveError when they lie past the stream's end.
    void ReadBuffer(std::istream& srcStream);
    // The entry's line of the head record: path, offset, length.
    void WriteInfo(std::ostream& destStream) const;
    void ReadInfo(std::istream& srcStream);
};

} // namespace kq2toxml
