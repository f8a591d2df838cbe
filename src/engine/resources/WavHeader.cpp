/*
 * Walks the chunk list of a RIFF/WAVE byte buffer just far enough to learn the sample layout and
 * where the samples lie. A bounds-checked little-endian cursor does the reading, and its failures
 * throw ResourceError with the clip's name and a byte offset. ReadWavHeader takes the chunks in
 * file order, fills the result from the fmt chunk, skips unknown ones and stops at the data chunk.
 * No samples are copied: the result holds an offset and a size into the caller's bytes.
 */
#include "engine/resources/WavHeader.h"

#include "engine/resources/ResourceError.h"

#include <cstdint>
#include <string_view>

namespace engine {

namespace {

// Keeps a view of the bytes and a reference to the name, so both must outlive it. Reads call Need
// before they advance m_offset, which keeps it within the buffer and the subtraction in Left from
// wrapping.
class Reader
{
public:
    Reader(std::span<const uint8_t> bytes, const std::string& name) : m_bytes(bytes), m_name(name) {}

    size_t Offset() const { return m_offset; }
    size_t Left() const { return m_bytes.size() - m_offset; }

    [[noreturn]] void Fail(const std::string& what, size_t at) const
    {
        throw ResourceError(m_name + ": " + what + " at byte " + std::to_string(at));
    }

    void Need(size_t count, std::string_view what) const
    {
        if (Left() < count) {
            Fail("truncated " + std::string(what) + " (" + std::to_string(count) + " bytes needed, " +
                     std::to_string(Left()) + " left)",
                 m_offset);
        }
    }

    std::string_view Tag()
    {
        Need(4, "chunk tag");
        std::string_view tag(reinterpret_cast<const char*>(m_bytes.data() + m_offset), 4);
        m_offset += 4;
        return tag;
    }

    uint32_t U32()
    {
        Need(4, "number");
        const uint8_t* p = m_bytes.data() + m_offset;
        m_offset += 4;
        // Lowest byte first: 44 AC 00 00 (hex) gives 68 + 172 * 256 = 44100. Each byte is widened
        // before the shift because a plain int could overflow when shifted by 24.
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }

    uint16_t U16()
    {
        Need(2, "number");
        const uint8_t* p = m_bytes.data() + m_offset;
        m_offset += 2;
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }

    void Skip(size_t count)
    {
        Need(count, "chunk");
        m_offset += count;
    }

private:
    std::span<const uint8_t> m_bytes;
    const std::string& m_name;
    size_t m_offset = 0;
};

} // namespace

WavHeader ReadWavHeader(std::span<const uint8_t> bytes, const std::string& name)
{
    Reader r(bytes, name);
    if (r.Tag() != "RIFF") {
        r.Fail("not a RIFF file", 0);
    }
    r.U32(); // the RIFF size is often wrong in the wild; the chunks themselves are checked instead
    if (r.Tag() != "WAVE") {
        r.Fail("not a WAVE file", 8);
    }
    WavHeader h;
    bool haveFormat = false;
    bool haveData = false;
    while (!haveData) {
        if (r.Left() == 0) {
            r.Fail(haveFormat ? "no data chunk" : "no fmt chunk", r.Offset());
        }
        size_t chunkStart = r.Offset();
        std::string_view tag = r.Tag();
        size_t size = r.U32();
        // Tested for every chunk, since the data chunk is recorded without a Skip that would catch
        // a size past the end.
        if (size > r.Left()) {
            r.Fail("chunk \"" + std::string(tag) + "\" of " + std::to_string(size) + " bytes with " +
                       std::to_string(r.Left()) + " left",
                   chunkStart);
        }
        if (tag == "fmt ") {
            // The fields below take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. This test also keeps size -
            // 16 from wrapping; an 18-byte chunk skips 2 more.
            if (size < 16) {
                r.Fail("fmt chunk of " + std::to_string(size) + " bytes", chunkStart);
            }
            size_t body = r.Offset();
            h.format = r.U16();
            h.channels = r.U16();
            uint32_t rate = r.U32();
            r.U32(); // byte rate: derived from the others
            h.blockAlign = r.U16();
            h.bitsPerSample = r.U16();
            if (h.channels == 0 || rate == 0 || rate > INT32_MAX || h.blockAlign == 0) {
                r.Fail("fmt chunk with a zero or impossible channel count, rate or block size", body);
            }
            h.frequency = static_cast<int>(rate);
            r.Skip(size - 16);
            haveFormat = true;
        } else if (tag == "data") {
            // The loop stops at the data chunk, so a fmt chunk behind it would never be read.
            if (!haveFormat) {
                r.Fail("data chunk before the fmt chunk", chunkStart);
            }
            h.dataOffset = r.Offset();
            h.dataSize = size;
            haveData = true;
        } else {
            r.Skip(size);
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        if (!haveData && size % 2 == 1 && r.Left() > 0) {
            r.Skip(1);
        }
    }
    return h;
}

} // namespace engine
