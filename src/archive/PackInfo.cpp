/*
 * Keeps a pack's entries in a list with an index by path, and moves them to and from a pack file.
 * Writing takes three steps in a fixed order, WriteData, WriteHeadInfo and WriteOffset, because
 * each records stream positions that a later one stores. Reading goes from the end: ReadPackFile
 * takes the offset record from the last bytes, and that leads ReadHeadInfo to the record that
 * lists the entries. WriteData and WriteHeadInfo turn exceptions into a log line and false, while
 * ReadHeadInfo and ReadPackFile throw ArchiveError.
 */
#include "archive/PackInfo.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Log.h"

namespace kq2toxml {

namespace {

using QVN::Compress::ArchiveError;

int64_t Position(std::ostream& out)
{
    // A failed stream gives -1 here, so the writers also test good() before they report success.
    return static_cast<int64_t>(out.tellp());
}

} // namespace

ModFileHeadInfo* PackInfo::Find(const std::string& path) const
{
    // The index holds positions in m_entries, which stay right because entries are only appended,
    // or cleared together with the index.
    auto found = m_index.find(path);
    return found == m_index.end() ? nullptr : m_entries[found->second].get();
}

ModFileHeadInfo& PackInfo::Add(const std::string& path)
{
    // Tested first because emplace would leave the old index value in place, and the second entry
    // could not be found by its path.
    if (m_index.count(path) != 0) {
        throw ArchiveError("duplicate entry path " + path);
    }
    // The size before the push is the new entry's position: with three entries held, the fourth
    // gets 3.
    m_index.emplace(path, m_entries.size());
    m_entries.push_back(std::make_unique<ModFileHeadInfo>());
    m_entries.back()->Path = path;
    // The entry is held by pointer, so this reference stays valid while the list grows, until
    // ReadHeadInfo clears it.
    return *m_entries.back();
}

bool PackInfo::WriteData(std::ostream& destStream, std::istream* oldPackFile)
{
    try {
        DataOffset = Position(destStream);
        bool ok = true;
        for (auto& entry : m_entries) {
            // An entry marked as changed but without a buffer falls through to the copy from the
            // old file.
            if (entry->IsChange && entry->Buffer) {
                entry->WriteBuffer(destStream);
            } else if (oldPackFile != nullptr) {
                // The old place must be saved before Offset takes the new one, or the copy would
                // read from the wrong position.
                int64_t oldOffset = entry->Offset;
                entry->Offset = Position(destStream);
                Kq02ToModHandler::WriteFromStream(destStream, *oldPackFile, oldOffset, entry->Length);
            } else {
                engine::Log::Error("pack " + PackName + ": entry " + entry->Path +
                                   " has no new bytes and no old pack file to copy them from");
                // The loop goes on, so each entry that cannot be written gets its own log line.
                ok = false;
            }
            // From here on the entry is settled: its bytes are no longer in memory, and a later
            // WriteData has to be given a file to copy them from.
            entry->Buffer.reset();
            entry->IsChange = false;
        }
        DataLength = Position(destStream) - DataOffset;
        // A pack without entries counts as not written.
        return ok && !m_entries.empty() && destStream.good();
    } catch (const std::exception& e) {
        engine::Log::Error("pack " + PackName + ": " + e.what());
        return false;
    }
}

bool PackInfo::WriteHeadInfo(std::ostream& destStream)
{
    try {
        HeadInfoOffset = Position(destStream);
        // The record is built in memory first, so that it can be written as a single frame.
        QVN::Compress::MemoryOutputStream head;
        Kq02ToModHandler::WriteString(head, PackName);
        Kq02ToModHandler::WriteInt32(head, static_cast<int32_t>(m_entries.size()));
        for (const auto& entry : m_entries) {
            entry->WriteInfo(head);
        }
        Kq02ToModHandler::WriteBytes(destStream, head.Bytes(), true);
        // Measured on the target stream, so this is the length of the stored frame and not of the
        // plain record; ReadHeadInfo reads exactly this many bytes.
        HeadInfoLength = Position(destStream) - HeadInfoOffset;
        return destStream.good();
    } catch (const std::exception& e) {
        engine::Log::Error("pack " + PackName + ": " + e.what());
        return false;
    }
}

// Four numbers of 8 bytes make up the 32 of OffsetRecordLength; ReadOffet must take them in the
// same order.
void PackInfo::WriteOffset(std::ostream& destStream) const
{
    Kq02ToModHandler::WriteInt64(destStream, DataOffset);
    Kq02ToModHandler::WriteInt64(destStream, DataLength);
    Kq02ToModHandler::WriteInt64(destStream, HeadInfoOffset);
    Kq02ToModHandler::WriteInt64(destStream, HeadInfoLength);
}

// Takes the numbers as they come; the range checks are left to ReadPackFile and ReadHeadInfo.
void PackInfo::ReadOffet(std::istream& srcStream)
{
    DataOffset = Kq02ToModHandler::ReadInt64(srcStream);
    DataLength = Kq02ToModHandler::ReadInt64(srcStream);
    HeadInfoOffset = Kq02ToModHandler::ReadInt64(srcStream);
    HeadInfoLength = Kq02ToModHandler::ReadInt64(srcStream);
}

void PackInfo::ReadHeadInfo(std::istream& srcStream)
{
    // The old entries go before anything is checked, so pointers from Find and Add end here, and a
    // throw leaves the pack empty or partly filled.
    m_entries.clear();
    m_index.clear();
    // A stream left in a failed state by an earlier read would ignore the seek.
    srcStream.clear();
    srcStream.seekg(0, std::ios::end);
    const int64_t size = static_cast<int64_t>(srcStream.tellg());
    // Comparing with the bytes left avoids a sum that could overflow: in a file of 1000 bytes, a
    // record at 900 with 200 bytes fails because 200 is more than 100. A size of -1 from a failed
    // stream is refused as well.
    if (HeadInfoOffset < 0 || HeadInfoLength <= 0 || HeadInfoOffset > size || HeadInfoLength > size - HeadInfoOffset ||
        HeadInfoLength > INT32_MAX) {
        throw ArchiveError("head record at byte " + std::to_string(HeadInfoOffset) + " with " +
                           std::to_string(HeadInfoLength) + " bytes lies outside the file of " +
                           std::to_string(size) + " bytes");
    }
    srcStream.seekg(HeadInfoOffset);
    std::vector<uint8_t> frame = Kq02ToModHandler::ReadBytes(srcStream, static_cast<int32_t>(HeadInfoLength), false);
    std::vector<uint8_t> head = Kq02ToModHandler::DecryptChecked(frame, "head record");
    QVN::Compress::MemoryInputStream in(std::move(head));
    try {
        PackName = Kq02ToModHandler::ReadString(in);
        // With 100 bytes left in the record, a count of 5 passes and 6 is refused.
        int32_t count = Kq02ToModHandler::ReadInt32(in);
        // Each line takes at least a count and two offsets: a count the record cannot hold is refused at once.
        if (count < 0 || count > QVN::Compress::BytesLeft(in) / 20) {
            throw ArchiveError("entry count " + std::to_string(count) + " does not fit the record");
        }
        for (int32_t i = 0; i < count; ++i) {
            // Taken before the line is read, so that an error names the byte where the line
            // starts.
            int64_t at = static_cast<int64_t>(in.tellg());
            // Read into a temporary, so that an entry joins the pack only after its range and path
            // have passed.
            ModFileHeadInfo line;
            line.ReadInfo(in);
            if (line.Offset < 0 || line.Length < 0 || line.Length > INT32_MAX || line.Offset > size ||
                line.Length > size - line.Offset) {
                throw ArchiveError("entry " + line.Path + " at record byte " + std::to_string(at) + " points to " +
                                   std::to_string(line.Length) + " bytes at byte " + std::to_string(line.Offset) +
                                   ", past the end of the file");
            }
            // Add would refuse the duplicate too, but could not name the byte.
            if (Find(line.Path) != nullptr) {
                throw ArchiveError("duplicate entry path " + line.Path + " at record byte " + std::to_string(at));
            }
            ModFileHeadInfo& entry = Add(line.Path);
            entry.Offset = line.Offset;
            entry.Length = line.Length;
        }
    } catch (const ArchiveError& e) {
        throw ArchiveError(std::string("head record: ") + e.what());
    }
}

void PackInfo::ReadPackFile(std::istream& srcStream, const std::string& label)
{
    try {
        srcStream.clear();
        srcStream.seekg(0, std::ios::end);
        const int64_t size = static_cast<int64_t>(srcStream.tellg());
        if (!srcStream || size < OffsetRecordLength) {
            // The size is -1 when the stream cannot tell its position; the message then shows 0.
            throw ArchiveError("file of " + std::to_string(std::max<int64_t>(size, 0)) +
                               " bytes is too short for the offset record");
        }
        srcStream.seekg(size - OffsetRecordLength);
        ReadOffet(srcStream);
        // The areas have to end before the offset record: in a file of 1000 bytes they may reach
        // up to byte 968.
        const int64_t areas = size - OffsetRecordLength;
        if (DataOffset < 0 || DataLength < 0 || DataOffset > areas || DataLength > areas - DataOffset) {
            throw ArchiveError("data area at byte " + std::to_string(DataOffset) + " with " +
                               std::to_string(DataLength) + " bytes lies outside the file");
        }
        if (HeadInfoOffset > areas || HeadInfoLength > areas - HeadInfoOffset) {
            throw ArchiveError("head record at byte " + std::to_string(HeadInfoOffset) + " with " +
                               std::to_string(HeadInfoLength) + " bytes lies outside the file");
        }
        ReadHeadInfo(srcStream);
        for (const auto& entry : m_entries) {
            // An entry that starts past the area's end leaves a negative remainder and is refused,
            // even with length 0. In an area from 0 to 500, an entry at 480 with 30 bytes fails
            // because only 20 are left.
            if (entry->Offset < DataOffset || entry->Length > DataOffset + DataLength - entry->Offset) {
                throw ArchiveError("entry " + entry->Path + " at byte " + std::to_string(entry->Offset) +
                                   " lies outside the data area");
            }
        }
    } catch (const ArchiveError& e) {
        throw ArchiveError(label + ": " + e.what());
    }
}

} // namespace kq2toxml
