#include "engine/core/FileSystem.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace engine::FileSystem {

namespace {

template <class Container> std::optional<Container> ReadAll(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    Container out(static_cast<size_t>(size), 0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        return std::nullopt;
    }
    return out;
}

bool MakeParent(const std::filesystem::path& file)
{
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return !ec;
}

bool Write(const std::filesystem::path& file, const char* data, size_t size, bool sync)
{
    if (!MakeParent(file)) {
        return false;
    }
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    if (sync) {
        ok = fsync(fileno(f)) == 0 && ok;
    }
    return std::fclose(f) == 0 && ok;
}

bool WriteRenamed(const std::filesystem::path& file, const char* data, size_t size)
{
    std::filesystem::path temp = file;
    temp += ".tmp";
    if (!Write(temp, data, size, true)) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& file)
{
    return ReadAll<std::vector<uint8_t>>(file);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& file)
{
    return ReadAll<std::string>(file);
}

bool WriteAllBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    return Write(file, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false);
}

bool WriteAllText(const std::filesystem::path& file, std::string_view text)
{
    return Write(file, text.data(), text.size(), false);
}

bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes)
{
    return WriteRenamed(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view text)
{
    return WriteRenamed(file, text.data(), text.size());
}

} // namespace engine::FileSystem
