/*
 * These helpers build the input of archive tests and read back the results: temporary folders,
 * whole file trees held as maps, compressed frames and archives laid out byte by byte. A typical
 * test writes under a TempFolder, runs the code under test and compares trees or bytes. Numbers go
 * low byte first, whatever the machine's own order, and BuildArchive puts its table together from
 * them.
 */
#pragma once

#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Files, folders and frames for the archive and save tests.
namespace archive_test {

// A fresh temporary folder, removed with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tianxia-archive-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so it needs a writable buffer, and the
        // pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The error code form does not throw on a file system error, which would end the program
        // if it left a destructor.
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& relative) const { return m_path / relative; }

private:
    std::filesystem::path m_path;
};

inline std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The same seed gives the same bytes, so a failing test can be repeated. Each byte is the low
// eight bits of one draw.
inline std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed)
{
    engine::RandomGenerator generator(seed);
    std::vector<uint8_t> out(n);
    for (auto& b : out) {
        b = static_cast<uint8_t>(generator.NextUInt());
    }
    return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    // Missing parent folders are made first, as an ofstream does not create them. A file already
    // there is replaced.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string, not as an error.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::string s = ReadFile(path);
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Every regular file under the folder, by path relative to it, with its content.
inline std::map<std::string, std::string> ReadTree(const std::filesystem::path& root)
{
    std::map<std::string, std::string> tree;
    // A missing folder gives an empty map, since the iterator would throw on it.
    if (!std::filesystem::exists(root)) {
        return tree;
    }
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (item.is_regular_file()) {
            // Keys use forward slashes on every platform, and the map sorts them, so trees compare
            // equal whatever order the folder is walked in.
            tree[std::filesystem::relative(item.path(), root).generic_string()] = ReadFile(item.path());
        }
    }
    return tree;
}

inline void WriteTree(const std::filesystem::path& root, const std::map<std::string, std::string>& tree)
{
    // An empty tree still makes the folder. Files already in it under other names stay.
    std::filesystem::create_directories(root);
    for (const auto& [path, content] : tree) {
        WriteFile(root / path, content);
    }
}

// Compresses the bytes in memory into one LZMAFile frame; Unframe turns such a frame back into the
// bytes.
inline std::vector<uint8_t> Frame(const std::vector<uint8_t>& bytes)
{
    QVN::Compress::MemoryInputStream in(bytes);
    QVN::Compress::MemoryOutputStream out;
    QVN::Compress::LZMA::LZMAFile::Compress(in, out);
    return out.TakeBytes();
}

inline std::vector<uint8_t> Unframe(const std::vector<uint8_t>& frame)
{
    QVN::Compress::MemoryInputStream in(frame);
    QVN::Compress::MemoryOutputStream out;
    QVN::Compress::LZMA::LZMAFile::DeCompress(in, out);
    return out.TakeBytes();
}

inline void PutInt32(std::vector<uint8_t>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i) {
        // The value goes through an unsigned type so the shift brings in zeros: 258 is stored as
        // 2, 1, 0, 0 and -2 as 254, 255, 255, 255.
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
}

inline void PutInt64(std::vector<uint8_t>& out, int64_t v)
{
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
}

inline int32_t GetInt32(const std::vector<uint8_t>& in, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        // at() throws when fewer than four bytes are left, so a short buffer fails the test
        // instead of reading past its end.
        v |= static_cast<uint32_t>(in.at(at + static_cast<size_t>(i))) << (8 * i);
    }
    return static_cast<int32_t>(v);
}

// One archive entry as it is stored: the record's fields and the data block's bytes.
struct StoredEntry
{
    int32_t id;
    std::string path;
    std::vector<uint8_t> data;
};

// Lays the entries out as the packer does: the table, then the blocks in record order.
inline std::vector<uint8_t> BuildArchive(const std::vector<StoredEntry>& entries)
{
    // The first block starts after the whole table: 4 bytes for the count, then 16 bytes of
    // numbers and the path for each entry. Paths of 3 and 5 bytes give 4 + 19 + 21 = 44.
    int32_t position = 4;
    for (const auto& e : entries) {
        position += 16 + static_cast<int32_t>(e.path.size());
    }
    std::vector<uint8_t> out;
    PutInt32(out, static_cast<int32_t>(entries.size()));
    for (const auto& e : entries) {
        PutInt32(out, e.id);
        PutInt32(out, position);
        PutInt32(out, static_cast<int32_t>(e.data.size()));
        PutInt32(out, static_cast<int32_t>(e.path.size()));
        out.insert(out.end(), e.path.begin(), e.path.end());
        // Moves on to the next entry's block: with the first at 44 and 10 bytes long, the second
        // is recorded at 54. The last loop must write the blocks in this same order, or the
        // positions would be wrong.
        position += static_cast<int32_t>(e.data.size());
    }
    for (const auto& e : entries) {
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

inline std::vector<StoredEntry> FramedEntries(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<StoredEntry> entries;
    for (const auto& [path, content] : files) {
        // The size before the push is the id, so ids run from 0 in the order of the files.
        entries.push_back({static_cast<int32_t>(entries.size()), path, Frame(Bytes(content))});
    }
    return entries;
}

// Does for raw bytes what WriteFile does for a string.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace archive_test
