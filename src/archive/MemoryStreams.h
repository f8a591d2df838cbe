#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <streambuf>
#include <vector>

namespace QVN::Compress {

// Reads a byte span in place, with seeking, so frames and archives decode from memory without a copy.
class SpanStreamBuf : public std::streambuf
{
public:
    explicit SpanStreamBuf(std::span<const uint8_t> bytes);

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
};

// Reads bytes in memory: a span the caller keeps alive, or a vector the stream takes over (so a temporary is safe).
class MemoryInputStream : public std::istream
{
public:
    explicit MemoryInputStream(std::span<const uint8_t> bytes);
    explicit MemoryInputStream(std::vector<uint8_t>&& owned);

private:
    std::vector<uint8_t> m_owned;
    SpanStreamBuf m_buf;
};

// Appends everything written to a growable byte vector.
class VectorStreamBuf : public std::streambuf
{
public:
    std::vector<uint8_t>& Bytes() { return m_bytes; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;

private:
    std::vector<uint8_t> m_bytes;
};

class MemoryOutputStream : public std::ostream
{
public:
    MemoryOutputStream();
    std::vector<uint8_t>& Bytes() { return m_buf.Bytes(); }
    std::vector<uint8_t> TakeBytes() { return std::move(m_buf.Bytes()); }

private:
    VectorStreamBuf m_buf;
};

// The number of bytes from the stream's position to its end, or -1 when the stream cannot seek.
int64_t BytesLeft(std::istream& in);

// Flushes the stream and, for a file stream, closes it.
void CloseStream(std::istream* in);
void CloseStream(std::ostream* out);

} // namespace QVN::Compress
