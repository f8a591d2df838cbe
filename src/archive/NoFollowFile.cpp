/*
 * Provides an output stream over a POSIX descriptor that is opened with O_NOFOLLOW. Characters
 * gather in a 64 KiB buffer, and Drain sends them to the descriptor when the buffer is full, on a
 * flush and on Close. Callers should call Close themselves, because the destructor drops the
 * result of the last write.
 */
#include "archive/NoFollowFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace QVN::Compress {

namespace {

int OpenNoFollow(const std::filesystem::path& path, NoFollowOutputFile::Mode mode)
{
    // With O_CREAT, O_EXCL makes open fail if the name exists, while O_TRUNC empties an existing
    // file.
    int how = mode == NoFollowOutputFile::Mode::CreateNew ? O_EXCL : O_TRUNC;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | how | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::filesystem::filesystem_error("cannot create the file", path,
                                                std::error_code(errno, std::generic_category()));
    }
    return fd;
}

} // namespace

NoFollowFileBuf::NoFollowFileBuf(int fd) : m_fd(fd), m_buffer(64 * 1024)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

NoFollowFileBuf::~NoFollowFileBuf()
{
    Close();
}

// write may take fewer bytes than asked: of 65536 pending it may take 40000, and the loop then
// offers the other 25536. A call interrupted by a signal is repeated. The buffer is reset only
// after everything is out.
bool NoFollowFileBuf::Drain()
{
    const char* p = pbase();
    while (p < pptr()) {
        ssize_t n = ::write(m_fd, p, static_cast<size_t>(pptr() - p));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return true;
}

NoFollowFileBuf::int_type NoFollowFileBuf::overflow(int_type ch)
{
    if (m_fd < 0 || !Drain()) {
        return traits_type::eof();
    }
    // Drain has just emptied the buffer, so there is room for the character that did not fit.
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int NoFollowFileBuf::sync()
{
    return m_fd >= 0 && Drain() ? 0 : -1;
}

// A repeated call returns true and does nothing, so the destructor may follow an explicit Close.
bool NoFollowFileBuf::Close()
{
    if (m_fd < 0) {
        return true;
    }
    bool ok = Drain();
    // close stands before "&& ok" so that the descriptor is released even when draining failed.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    return ok;
}

NoFollowOutputFile::NoFollowOutputFile(const std::filesystem::path& path, Mode mode)
    : std::ostream(nullptr), m_path(path), m_buf(OpenNoFollow(path, mode))
{
    rdbuf(&m_buf);
}

void NoFollowOutputFile::Close()
{
    // bad() also catches a write that failed earlier, even if the final drain succeeds.
    if (!m_buf.Close() || bad()) {
        throw std::filesystem::filesystem_error("cannot write the file", m_path,
                                                std::error_code(EIO, std::generic_category()));
    }
}

} // namespace QVN::Compress
