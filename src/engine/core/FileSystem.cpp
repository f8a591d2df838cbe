/*
 * Reads and writes whole files through POSIX and C stdio calls, reporting failure by return value.
 * The two readers share one template, and the plain and atomic writers share one routine that
 * makes the parent folder, writes and closes; the atomic ones aim it at a temporary name, sync it
 * and then rename. A rename that refuses to replace an existing name stands apart from these.
 */
#include "engine/core/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::FileSystem {

namespace {

template <class Container> std::optional<Container> ReadAll(const std::filesystem::path& file, size_t maxBytes)
{
    // Opened without blocking and checked on the open descriptor, so a FIFO put in a file's place cannot stall
    // the reader and a folder never reads as a huge file.
    int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<Container> out;
    struct stat info = {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<uint64_t>(info.st_size) <= maxBytes) {
        Container bytes(static_cast<size_t>(info.st_size), 0);
        size_t done = 0;
        bool ok = true;
        // read may return fewer bytes than asked, so the loop resumes at done. The size was fixed
        // by fstat: bytes appended later are left out, and an empty file skips the loop and gives
        // an empty container, not nullopt.
        while (done < bytes.size()) {
            ssize_t n = read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ok = false; // an error, or the file shrank while being read
                break;
            }
            done += static_cast<size_t>(n);
        }
        if (ok) {
            out = std::move(bytes);
        }
    }
    close(fd);
    return out;
}

bool MakeParent(const std::filesystem::path& file)
{
    // The error code decides, since create_directories also returns false when the folder already
    // exists. A bare file name has no parent and succeeds.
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
    // The call stands left of && so that it runs even after a failed write; fsync and fclose below
    // follow the same pattern. Flushing has to come before fsync, which sees only what has left
    // the stdio buffer.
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
    // Syncing before the rename puts the new contents on disk before the name points at them.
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

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& file, size_t maxBytes)
{
    return ReadAll<std::vector<uint8_t>>(file, maxBytes);
}

std::optional<std::string> ReadAllText(const std::filesystem::path& file, size_t maxBytes)
{
    return ReadAll<std::string>(file, maxBytes);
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

bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error)
{
    error.clear();
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    int why = errno;
    if (why == EINVAL || why == ENOSYS) {
        // A file system without the no-replace rename: a hard link refuses an existing name just the same.
        if (link(from.c_str(), to.c_str()) == 0) {
            if (unlink(from.c_str()) == 0) {
                return true;
            }
            // Saved before the next unlink can overwrite errno. That unlink takes the new name
            // away again, leaving the file under its old name.
            why = errno;
            unlink(to.c_str());
        } else {
            why = errno;
        }
    }
    error = std::error_code(why, std::generic_category());
    return false;
}

} // namespace engine::FileSystem
