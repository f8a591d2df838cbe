/*
 * Runs liblzma's raw LZMA1 coder between two C++ streams and converts the five property bytes that
 * describe its settings. Encode and Decode each own an lzma_stream through StreamPtr, refill an
 * input chunk once it is used up, call lzma_code and write what came out before looking at the
 * result. The raw data carries neither settings nor length, so the caller has to supply both to
 * Decode. Failures are thrown as ArchiveError, and output written up to then stays in place.
 */
#include "archive/LZMARawCoder.h"

#include "archive/ArchiveError.h"
#include "archive/LittleEndian.h"

#include <algorithm>
#include <lzma.h>
#include <memory>
#include <string>
#include <vector>

namespace QVN::Compress::LZMA {

namespace {

// Bounds the buffers, not the input: 150000 bytes are encoded from reads of 65536, 65536 and
// 18928.
constexpr size_t ChunkSize = 64 * 1024;

struct StreamEnd
{
    void operator()(lzma_stream* s) const
    {
        // lzma_end frees what liblzma allocated inside the stream but not the structure itself,
        // which came from new.
        lzma_end(s);
        delete s;
    }
};
using StreamPtr = std::unique_ptr<lzma_stream, StreamEnd>;

StreamPtr NewStream()
{
    return StreamPtr(new lzma_stream(LZMA_STREAM_INIT));
}

std::string CoderMessage(lzma_ret ret)
{
    switch (ret) {
    case LZMA_MEM_ERROR:
        return "out of memory";
    case LZMA_OPTIONS_ERROR:
        return "unsupported coder settings";
    case LZMA_DATA_ERROR:
        return "damaged LZMA data";
    case LZMA_BUF_ERROR:
        return "the LZMA data ends early";
    default:
        return "coder error " + std::to_string(static_cast<int>(ret));
    }
}

void WriteAll(std::ostream& out, const uint8_t* data, size_t n)
{
    if (n == 0) {
        return;
    }
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
    if (!out) {
        throw ArchiveError("cannot write the output stream");
    }
}

size_t ReadSome(std::istream& in, uint8_t* buf, size_t cap)
{
    // Reaching the end sets eofbit and failbit, which is no error here: a short count is how
    // callers learn of it. Only badbit means the read itself failed.
    in.read(reinterpret_cast<char*>(buf), static_cast<std::streamsize>(cap));
    size_t got = static_cast<size_t>(in.gcount());
    if (in.bad()) {
        throw ArchiveError("cannot read the input stream");
    }
    return got;
}

} // namespace

void CoderProperties::Write(uint8_t out[5]) const
{
    out[0] = PropertiesByte();
    // Lowest byte first: a dictionary of 4 MiB (0x400000) gives the bytes 00 00 40 00.
    for (int i = 0; i < 4; ++i) {
        out[1 + i] = static_cast<uint8_t>(dictSize >> (8 * i));
    }
}

CoderProperties CoderProperties::Read(const uint8_t in[5])
{
    CoderProperties p;
    uint32_t b = in[0];
    // The byte packs (pb * 5 + lp) * 9 + lc, so 225 is the first impossible value. For 93 the
    // steps below give lc 93 % 9 = 3, lp 10 % 5 = 0 and pb 93 / 45 = 2.
    if (b >= 9 * 5 * 5) {
        throw ArchiveError("LZMA properties byte " + std::to_string(b) + " is out of range");
    }
    p.lc = b % 9;
    p.lp = (b / 9) % 5;
    p.pb = b / 45;
    p.dictSize = static_cast<uint32_t>(ReadLittleEndian(in + 1, 4));
    return p;
}

void LZMARawCoder::Encode(std::istream& in, int64_t size, std::ostream& out, const Info::ProgressDelegate& progress)
{
    lzma_options_lzma opt{};
    // The preset fills the fields not set below. The values of lc, lp, pb and the dictionary size
    // must agree with the CoderProperties that CompressBody writes to the header, as the decoder
    // learns them only from there.
    lzma_lzma_preset(&opt, LZMA_PRESET_DEFAULT);
    opt.dict_size = 1u << 22;
    opt.lc = 3;
    opt.lp = 0;
    opt.pb = 2;
    opt.mode = LZMA_MODE_NORMAL;
    opt.nice_len = 32;
    opt.mf = LZMA_MF_BT4;
    opt.depth = 0;
    opt.ext_flags = 0; // no end marker: the frame stores the size
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};

    StreamPtr s = NewStream();
    lzma_ret ret = lzma_raw_encoder(s.get(), filters);
    if (ret != LZMA_OK) {
        throw ArchiveError("cannot start the LZMA encoder: " + CoderMessage(ret));
    }
    std::vector<uint8_t> inBuf(ChunkSize);
    std::vector<uint8_t> outBuf(ChunkSize);
    int64_t consumed = 0;
    bool finishing = false;
    for (;;) {
        if (s->avail_in == 0 && !finishing) {
            // Stops at the announced size even if the stream holds more. With size 0 nothing is
            // read, finishing turns true at once and the coder is only told to close its output.
            size_t want = static_cast<size_t>(std::min<int64_t>(ChunkSize, size - consumed));
            size_t got = want > 0 ? ReadSome(in, inBuf.data(), want) : 0;
            // The size already stands in the frame header, so a shorter input would leave a frame
            // that cannot be decoded whole.
            if (got < want) {
                throw ArchiveError("the input stream ended after " + std::to_string(consumed + got) + " of " +
                                   std::to_string(size) + " bytes");
            }
            consumed += static_cast<int64_t>(got);
            s->next_in = inBuf.data();
            s->avail_in = got;
            // liblzma wants LZMA_FINISH with the last input and on each later call until
            // LZMA_STREAM_END, so the flag is not cleared again.
            finishing = consumed >= size;
        }
        s->next_out = outBuf.data();
        s->avail_out = outBuf.size();
        ret = lzma_code(s.get(), finishing ? LZMA_FINISH : LZMA_RUN);
        WriteAll(out, outBuf.data(), outBuf.size() - s->avail_out);
        if (ret == LZMA_STREAM_END) {
            break;
        }
        if (ret != LZMA_OK) {
            throw ArchiveError("LZMA encoding failed: " + CoderMessage(ret));
        }
        // One report per used-up chunk; the last comes after the loop, so 150000 bytes give 65536,
        // 131072 and 150000.
        if (progress && s->avail_in == 0 && !finishing) {
            progress(size, consumed);
        }
    }
    if (progress) {
        progress(size, size);
    }
}

void LZMARawCoder::Decode(std::istream& in, const CoderProperties& properties, int64_t size, std::ostream& out,
                          const Info::ProgressDelegate& progress, const std::string& where)
{
    lzma_options_lzma opt{};
    opt.lc = properties.lc;
    opt.lp = properties.lp;
    opt.pb = properties.pb;
    // No match reaches further back than the output's own length, so a dictionary larger than the stored size is
    // never needed; bounding it keeps a lying header from reserving memory up front.
    uint64_t dict = std::min<uint64_t>(properties.dictSize, static_cast<uint64_t>(size));
    // A 4 MiB dictionary with a stored size of 1000 is cut to 1000, then raised to liblzma's
    // minimum of 4096.
    opt.dict_size = static_cast<uint32_t>(std::max<uint64_t>(dict, LZMA_DICT_SIZE_MIN));
    // Accepts an end marker although the size is known; without this flag the decoder would reject
    // one as damaged data.
    opt.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(opt, static_cast<uint64_t>(size));
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};

    StreamPtr s = NewStream();
    lzma_ret ret = lzma_raw_decoder(s.get(), filters);
    if (ret != LZMA_OK) {
        throw ArchiveError(where + ": cannot start the LZMA decoder: " + CoderMessage(ret));
    }
    std::vector<uint8_t> inBuf(ChunkSize);
    std::vector<uint8_t> outBuf(ChunkSize);
    bool inputEnded = false;
    // A size of 0 skips the loop, so no input is read.
    while (static_cast<int64_t>(s->total_out) < size) {
        if (s->avail_in == 0 && !inputEnded) {
            size_t got = ReadSome(in, inBuf.data(), inBuf.size());
            // Input is taken in whole chunks, so afterwards the stream may stand beyond the
            // frame's last byte.
            inputEnded = got < inBuf.size();
            s->next_in = inBuf.data();
            s->avail_in = got;
        }
        s->next_out = outBuf.data();
        // Room is capped at what is still owed, so the output cannot exceed size: with 65536 of
        // 100000 bytes out, the next pass gets room for 34464.
        s->avail_out = static_cast<size_t>(std::min<int64_t>(outBuf.size(), size - s->total_out));
        ret = lzma_code(s.get(), inputEnded ? LZMA_FINISH : LZMA_RUN);
        size_t produced = s->next_out - outBuf.data();
        WriteAll(out, outBuf.data(), produced);
        if (progress && produced > 0) {
            progress(size, static_cast<int64_t>(s->total_out));
        }
        // Once the stored size is out the frame is complete, whatever the decoder would say about what follows.
        if (static_cast<int64_t>(s->total_out) >= size) {
            break;
        }
        // The coder finished before the stored size was reached; the check after the loop turns
        // this into an exception.
        if (ret == LZMA_STREAM_END) {
            break;
        }
        if (ret != LZMA_OK) {
            throw ArchiveError(where + ": " + CoderMessage(ret) + " after " + std::to_string(s->total_out) + " of " +
                               std::to_string(size) + " bytes (input byte " + std::to_string(s->total_in) + ")");
        }
    }
    if (static_cast<int64_t>(s->total_out) < size) {
        throw ArchiveError(where + ": the LZMA data ends after " + std::to_string(s->total_out) + " of " +
                           std::to_string(size) + " bytes");
    }
}

} // namespace QVN::Compress::LZMA
