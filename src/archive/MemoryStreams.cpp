/*
 * Lets code written for standard streams read from and append to byte arrays in memory, and adds
 * helpers that measure and close streams of any kind. On the reading side the whole span is the
 * get area, so reading and seeking only move a pointer within it. On the writing side there is no
 * put area, so characters go straight to the vector through overflow and xsputn.
 */
#include "archive/MemoryStreams.h"

#include <fstream>

namespace QVN::Compress {

SpanStreamBuf::SpanStreamBuf(std::span<const uint8_t> bytes)
{
    // The get area never writes: the cast only satisfies the streambuf interface.
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    setg(begin, begin, begin + bytes.size());
}

SpanStreamBuf::pos_type SpanStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in)) {
        return pos_type(off_type(-1));
    }
    // With 10 bytes and the position at 4, an offset of -3 from the current place gives the target
    // 1.
    off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    off_type target = base + off;
    // A target equal to the size is allowed: it is the end position, which BytesLeft has to reach.
    if (target < 0 || target > egptr() - eback()) {
        return pos_type(off_type(-1));
    }
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

SpanStreamBuf::pos_type SpanStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

// The base is constructed before m_buf exists, so it starts with a null buffer. The rdbuf call
// then attaches the real one and clears the error state the null buffer caused.
MemoryInputStream::MemoryInputStream(std::span<const uint8_t> bytes) : std::istream(nullptr), m_buf(bytes)
{
    rdbuf(&m_buf);
}

// Relies on m_owned being declared before m_buf: the vector must hold its bytes before the span
// over them is taken.
MemoryInputStream::MemoryInputStream(std::vector<uint8_t>&& owned)
    : std::istream(nullptr), m_owned(std::move(owned)), m_buf(m_owned)
{
    rdbuf(&m_buf);
}

// An eof argument carries no character, so nothing is appended, yet the call still reports
// success.
VectorStreamBuf::int_type VectorStreamBuf::overflow(int_type ch)
{
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        m_bytes.push_back(static_cast<uint8_t>(traits_type::to_char_type(ch)));
    }
    return traits_type::not_eof(ch);
}

std::streamsize VectorStreamBuf::xsputn(const char* s, std::streamsize n)
{
    m_bytes.insert(m_bytes.end(), reinterpret_cast<const uint8_t*>(s), reinterpret_cast<const uint8_t*>(s) + n);
    return n;
}

VectorStreamBuf::pos_type VectorStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which)
{
    // Only the write position can be asked for (tellp); writing always appends.
    if (off != 0 || dir != std::ios_base::cur || !(which & std::ios_base::out)) {
        return pos_type(off_type(-1));
    }
    return pos_type(static_cast<off_type>(m_bytes.size()));
}

MemoryOutputStream::MemoryOutputStream() : std::ostream(nullptr)
{
    rdbuf(&m_buf);
}

int64_t BytesLeft(std::istream& in)
{
    if (!in) {
        return -1;
    }
    std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1)) {
        // Clears the failure so that a stream that cannot seek can still be read on.
        in.clear();
        return -1;
    }
    in.seekg(0, std::ios::end);
    std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (!in || end == std::istream::pos_type(-1)) {
        // Clearing must come first, since seekg does nothing on a failed stream and the old
        // position would be lost.
        in.clear();
        in.seekg(here);
        return -1;
    }
    return static_cast<int64_t>(end - here);
}

// A null pointer is accepted, as dynamic_cast then gives null; streams that are not file streams
// are left alone.
void CloseStream(std::istream* in)
{
    if (auto* file = dynamic_cast<std::ifstream*>(in)) {
        file->close();
    } else if (auto* both = dynamic_cast<std::fstream*>(in)) {
        both->close();
    }
}

void CloseStream(std::ostream* out)
{
    if (out == nullptr) {
        return;
    }
    out->flush();
    if (auto* file = dynamic_cast<std::ofstream*>(out)) {
        file->close();
    } else if (auto* both = dynamic_cast<std::fstream*>(out)) {
        both->close();
    }
}

} // namespace QVN::Compress
