/*
 * Reads an archive's entry table and the frame bytes its entries point to. ReadTable rewinds the
 * stream, measures it and walks the records with a TableReader, which keeps its own byte count so
 * that an error can name the place. ReadEntryData takes one entry of that table, seeks to its
 * offset and reads its block. Both clear the stream's state first, since a failure left by an
 * earlier read would make the seek fail too. Damage ends in an ArchiveError, so a caller gets a
 * fully checked table or none.
 */
#include "archive/ArchiveError.h"
#include "archive/LittleEndian.h"
#include "archive/MemoryStreams.h"
#include "archive/UPKFolder.h"

#include "engine/core/Log.h"

#include <set>

namespace QVN::Compress::UPK {

namespace {

// Bytes of a record before its path: id, data offset, data size and path length, four bytes each.
// A record with an empty path is exactly this long.
constexpr int64_t RecordHead = 16;

// Reads the table front to back, naming the byte where anything goes wrong.
class TableReader
{
public:
    // The stream must stand at byte 0, where the count of m_position starts. The name is kept by
    // reference and has to outlive the reader.
    TableReader(std::istream& in, int64_t length, const std::string& name) : m_in(in), m_length(length), m_name(name) {}

    int64_t Position() const { return m_position; }
    int64_t Left() const { return m_length - m_position; }

    int32_t Int32(const char* field, int64_t entry)
    {
        // The position moves only after a successful read, so a failure names the field's first
        // byte.
        std::optional<int32_t> v = ReadInt32(m_in);
        if (!v) {
            Fail(std::string("the archive ends inside ") + field + Of(entry));
        }
        m_position += 4;
        return *v;
    }

    // The caller must have checked the length against zero and Left(), because it is allocated
    // here before a byte is read.
    std::string Text(int32_t length)
    {
        std::string s(static_cast<size_t>(length), '\0');
        m_in.read(s.data(), length);
        if (m_in.gcount() != length) {
            Fail("the archive ends inside a path");
        }
        m_position += length;
        return s;
    }

    // A negative `at` means the current position; checks made after a field was read pass that
    // field's own place instead.
    [[noreturn]] void Fail(const std::string& what, int64_t at = -1) const
    {
        throw ArchiveError(m_name + ": " + what + " at byte " + std::to_string(at < 0 ? m_position : at));
    }

    static std::string Of(int64_t entry) { return entry < 0 ? "" : " of entry " + std::to_string(entry); }

private:
    std::istream& m_in;
    int64_t m_length;
    const std::string& m_name;
    int64_t m_position = 0;
};

} // namespace

std::vector<UPKFolder::OneFileInfor> UPKFolder::ReadTable(std::istream& archive, const std::string& archiveName)
{
    archive.clear();
    archive.seekg(0);
    int64_t length = BytesLeft(archive);
    if (!archive || length < 0) {
        throw ArchiveError(archiveName + ": the archive cannot be read from its start");
    }
    TableReader r(archive, length, archiveName);
    int32_t count = r.Int32("the entry count", -1);
    engine::Log::Info("filecount=" + std::to_string(count));
    std::vector<OneFileInfor> table;
    if (count <= 0) {
        return table;
    }
    // Bounds the count before reserve allocates for it. In a 100-byte archive 96 bytes are left
    // after the count, room for 96 / 16 = 6 records, so a count of 7 is refused, at byte 0 where
    // the count stands.
    if (count > r.Left() / RecordHead) {
        r.Fail("entry count " + std::to_string(count) + " does not fit the " + std::to_string(length) +
                   " bytes of the archive",
               0);
    }
    table.reserve(static_cast<size_t>(count));
    std::set<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) {
        int64_t recordStart = r.Position();
        OneFileInfor e;
        e.id = r.Int32("the id", i);
        e.startPos = r.Int32("the data offset", i);
        e.size = r.Int32("the data size", i);
        e.pathLength = r.Int32("the path length", i);
        if (e.pathLength < 0) {
            // The path length is the fourth field, 12 bytes into the record.
            r.Fail("negative path length " + std::to_string(e.pathLength) + TableReader::Of(i), recordStart + 12);
        }
        if (e.pathLength > r.Left()) {
            r.Fail("path length " + std::to_string(e.pathLength) + TableReader::Of(i) + " runs past the end",
                   recordStart + 12);
        }
        e.path = r.Text(e.pathLength);
        if (!ids.insert(e.id).second) {
            r.Fail("duplicate id " + std::to_string(e.id) + TableReader::Of(i), recordStart);
        }
        // Offsets count from the start of the archive. The sum is made in 64 bits: 2000000000 +
        // 2000000000 would overflow an int32_t and could pass as a small number.
        if (e.startPos < 0 || e.size < 0 || int64_t(e.startPos) + e.size > length) {
            r.Fail("data block" + TableReader::Of(i) + " (" + std::to_string(e.size) + " bytes from byte " +
                       std::to_string(e.startPos) + ") lies outside the " + std::to_string(length) + "-byte archive",
                   recordStart + 4);
        }
        table.push_back(std::move(e));
    }
    return table;
}

std::vector<uint8_t> UPKFolder::ReadEntryData(std::istream& archive, const OneFileInfor& entry,
                                              const std::string& archiveName)
{
    archive.clear();
    archive.seekg(entry.startPos);
    int64_t left = BytesLeft(archive);
    // Checked again here because the entry is the caller's and need not come from this stream;
    // `left` is measured from the entry's offset.
    if (!archive || entry.size < 0 || left < entry.size) {
        throw ArchiveError(archiveName + ": the data block of \"" + entry.path + "\" at byte " +
                           std::to_string(entry.startPos) + " lies outside the archive");
    }
    std::vector<uint8_t> data(static_cast<size_t>(entry.size));
    archive.read(reinterpret_cast<char*>(data.data()), entry.size);
    if (archive.gcount() != entry.size) {
        throw ArchiveError(archiveName + ": the archive ends inside the data block of \"" + entry.path + "\"");
    }
    return data;
}

} // namespace QVN::Compress::UPK
