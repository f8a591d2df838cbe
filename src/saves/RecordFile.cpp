#include "saves/RecordFile.h"

#include "archive/ArchiveError.h"
#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "engine/core/FileSystem.h"
#include "saves/Encryption.h"
#include "saves/RecordError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file)
{
    throw RecordError(what + " " + file.string() + ": " + std::strerror(errno));
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

void SyncFolder(const std::filesystem::path& folder)
{
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        // A folder that cannot be synced still holds the renamed file; only its survival of a power loss is
        // less certain, which is no reason to report the save as failed.
        ::fsync(fd.Get());
    }
}

} // namespace

std::vector<uint8_t> RecordFile::ReadPayload(const std::filesystem::path& file, int64_t maxPayload)
{
    // LZMA grows data it cannot compress by only a little, so a much larger file cannot hold a capped frame.
    const size_t maxFile = static_cast<size_t>(maxPayload) + 4096;
    std::optional<std::vector<uint8_t>> bytes = engine::FileSystem::ReadAllBytes(file, maxFile);
    if (!bytes) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > maxFile) {
            throw RecordError("file too large: " + file.filename().string());
        }
        throw RecordError("cannot read " + file.filename().string());
    }
    return DecodePayload(*bytes, maxPayload, file.filename().string());
}

std::vector<uint8_t> RecordFile::DecodePayload(std::span<const uint8_t> bytes, int64_t maxPayload,
                                               const std::string& name)
{
    namespace LZ = QVN::Compress::LZMA;
    if (bytes.size() >= 4) {
        QVN::Compress::MemoryInputStream input(bytes);
        try {
            LZ::LZMAFile::FrameHeader header = LZ::LZMAFile::ReadFrameHeader(input, name);
            if (header.size > maxPayload) {
                throw RecordError("frame of " + name + " claims " + std::to_string(header.size) +
                                  " bytes, more than a save can hold");
            }
        } catch (const QVN::Compress::ArchiveError&) {
            // A damaged header decodes to nothing, which the caller meets as an empty payload.
            return {};
        }
    }
    std::vector<uint8_t> payload = Encryption::Decrypt(bytes);
    if (payload.size() == 1 && payload[0] == 0 && bytes.size() <= 1) {
        payload.clear();
    }
    return payload;
}

std::vector<uint8_t> RecordFile::ReadPayloadPrefix(const std::filesystem::path& file, size_t maxPrefix)
{
    namespace LZ = QVN::Compress::LZMA;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw RecordError("cannot read " + file.filename().string());
    }
    // Decoding n bytes never needs much more than n bytes of the stream (LZMA grows data it cannot compress only
    // slightly), so this much of the file holds the frame's header and all the stream the prefix needs.
    std::vector<uint8_t> bytes(maxPrefix * 4 + 4096);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    QVN::Compress::MemoryInputStream input(bytes);
    QVN::Compress::MemoryOutputStream output;
    try {
        const std::string name = file.filename().string();
        LZ::LZMAFile::FrameHeader header = LZ::LZMAFile::ReadFrameHeader(input, name);
        const int64_t size = std::min<int64_t>(header.size, static_cast<int64_t>(maxPrefix));
        LZ::LZMARawCoder::Decode(input, header.properties, size, output, {}, name);
    } catch (const QVN::Compress::ArchiveError&) {
        // As the whole-frame decoder does: what decoded before the damage is the result.
    }
    return output.TakeBytes();
}

void RecordFile::WriteReplacing(const std::filesystem::path& file, const std::filesystem::path& temporary,
                                std::span<const uint8_t> bytes, size_t minBytes)
{
    {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            Fail("cannot create", temporary);
        }
        size_t written = 0;
        while (written < bytes.size()) {
            ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Fail("cannot write", temporary);
            }
            written += static_cast<size_t>(n);
        }
        if (::fsync(fd.Get()) != 0) {
            Fail("cannot sync", temporary);
        }
        if (::close(fd.Release()) != 0) {
            Fail("cannot close", temporary);
        }
    }
    struct stat info
    {
    };
    if (::stat(temporary.c_str(), &info) != 0) {
        Fail("cannot inspect", temporary);
    }
    if (static_cast<size_t>(info.st_size) < minBytes) {
        throw RecordError("written file is only " + std::to_string(info.st_size) +
                          " bytes: " + temporary.filename().string());
    }
    // One rename over the old file: there is no moment at which the slot has no file.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Fail("cannot move into place", file);
    }
    SyncFolder(file.parent_path());
}
