#pragma once

#include "archive/ModFileHeadInfo.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace kq2toxml {

// One mod pack: its name, the places of its three areas in the pack file, and its entries in the order they were
// first added.
class PackInfo
{
public:
    std::string PackName;
    bool IsChange = false;
    int64_t DataOffset = 0;
    int64_t DataLength = 0;
    int64_t HeadInfoOffset = 0;
    int64_t HeadInfoLength = 0;

    // The offset record is this many bytes.
    static constexpr int64_t OffsetRecordLength = 32;

    // The entries in order, and one by path.
    const std::vector<std::unique_ptr<ModFileHeadInfo>>& Entries() const { return m_entries; }
    ModFileHeadInfo* Find(const std::string& path) const;
    // Adds an entry at the end; a path already held is an error.
    ModFileHeadInfo& Add(const std::string& path);

    // Writes every entry's bytes: changed ones from their buffers, settled ones copied from the old pack file.
    // True when the area was written and holds something; a settled entry with no old file to copy from is
    // refused (its offsets would point into a file that is gone).
    bool WriteData(std::ostream& destStream, std::istream* oldPackFile);
    // Writes the head record as one compressed frame; true when it was written.
    bool WriteHeadInfo(std::ostream& destStream);
    void WriteOffset(std::ostream& destStream) const;
    void ReadOffet(std::istream& srcStream);
    // Rebuilds the name and the entries from the head record the offsets point to. Every count, length and
    // offset is checked against the stream's size first; throws ArchiveError naming the byte.
    void ReadHeadInfo(std::istream& srcStream);

    // A whole pack file whose last 32 bytes are the offset record: the offsets and the head record, checked;
    // throws ArchiveError naming `label` and the place.
    void ReadPackFile(std::istream& srcStream, const std::string& label);

private:
    std::vector<std::unique_ptr<ModFileHeadInfo>> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace kq2toxml
