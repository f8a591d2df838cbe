#pragma once

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <vector>

namespace QVN::Compress {

// A file written through a descriptor opened without following a final link, so an entry cannot be
// redirected through a link planted at its own name.
class NoFollowFileBuf : public std::streambuf
{
public:
    explicit NoFollowFileBuf(int fd);
    ~NoFollowFileBuf() override;
    NoFollowFileBuf(const NoFollowFileBuf&) = delete;
    NoFollowFileBuf& operator=(const NoFollowFileBuf&) = delete;
    // Writes what is buffered and closes the descriptor; false when a write failed.
    bool Close();

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Drain();
    int m_fd;
    std::vector<char> m_buffer;
};

class NoFollowOutputFile : public std::ostream
{
public:
    enum class Mode
    {
        CreateOrEmpty,
        CreateNew, // fails with EEXIST when anything, a link included, has the name
    };

    // Creates (or empties) the file; throws filesystem_error when it cannot (a link at the name included).
    explicit NoFollowOutputFile(const std::filesystem::path& path, Mode mode = Mode::CreateOrEmpty);
    // Throws filesystem_error when the file could not be written completely.
    void Close();

private:
    std::filesystem::path m_path;
    NoFollowFileBuf m_buf;
};

} // namespace QVN::Compress
