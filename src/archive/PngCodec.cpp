/*
 * Converts between PNG bytes in memory and pictures stored bottom row first, using libpng. Source
 * and Sink stand in for files, and libpng reaches them through callbacks. Decode checks the size,
 * lets ReadHead set up the conversion to four channels, then has ReadRows fill a buffer that it
 * turns upside down into the picture. Encode flips the rows back and hands them to WriteRows. A
 * libpng error lands in OnError, which keeps the message and jumps back into the helper that was
 * running; the helper returns false, and Decode or Encode reports the text.
 */
#include "archive/PngCodec.h"

#include "archive/ArchiveError.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace kq2toxml {

namespace {

// libpng reports its failures by a long jump out of its own frames. Every function that sets the jump target
// below holds only plain values, so the jump skips no destructor; buffers are owned by the callers.
struct Failure
{
    // Filled with zeros, and OnError copies at most 199 characters, so the text is terminated even
    // when it is cut.
    char message[200] = {};
};

// Must not return to libpng; the jump goes to the setjmp of the helper that is running, where it
// shows up as a nonzero result.
void OnError(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on.
void OnWarning(png_structp, png_const_charp) {}

struct Source
{
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep into, size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // The position never passes the size, so the subtraction cannot wrap around; a request beyond
    // the remaining bytes is an error and not a short read.
    if (source->size - source->at < count) {
        png_error(png, "the file ends inside the picture");
    }
    std::memcpy(into, source->data + source->at, count);
    source->at += count;
}

struct Sink
{
    std::vector<uint8_t>* bytes;
};

void WriteToMemory(png_structp png, png_bytep data, size_t count)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    // The flag carries the failure out of the handler, so that the jump made by png_error does not
    // leave from inside a catch block, and no exception passes through libpng's C frames.
    bool full = false;
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + count);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    if (full) {
        png_error(png, "out of memory");
    }
}

void FlushNothing(png_structp) {}

uint32_t BigEndian(const uint8_t* at)
{
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
}

struct Head
{
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    // Bytes of one row after the transforms: 400 for a row of 100 pixels at 8 bits per channel,
    // 800 at 16 bits.
    size_t rowBytes = 0;
};

// Reads the head and sets the transforms that give RGBA rows of 8 or 16 bits per channel.
bool ReadHead(png_structp png, png_infop info, Head& head)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // Nothing has been consumed yet, since Decode checks the signature in the span and Source
    // starts at byte 0.
    png_set_sig_bytes(png, 0);
    png_read_info(png, info);
    head.width = png_get_image_width(png, info);
    head.height = png_get_image_height(png, info);
    // Palette colours, small grey depths and transparency chunks become full channels; together
    // with the two calls below, each pixel gets the four channels that Decode steps over.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Files without alpha get an opaque one; the value covers both channel depths.
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transforms to the info, so depth and row length must be read after it and not
    // before.
    png_read_update_info(png, info);
    head.depth = png_get_bit_depth(png, info);
    head.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    // Reads on to the end chunk, so a file cut off after its last row is refused too.
    png_read_end(png, info);
    return true;
}

bool WriteRows(png_structp png, png_infop info, const Head& head, bool alpha, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, head.width, head.height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

// A channel of 8 or 16 bits as a byte: its share of the full value times 255, truncated.
uint8_t Channel(const uint8_t* at, int depth)
{
    if (depth == 16) {
        const uint32_t value = (uint32_t{at[0]} << 8) | at[1];
        // The product is at most 65535 * 255, which fits 32 bits; a value of 32768 gives 127.
        return static_cast<uint8_t>(value * 255 / 65535);
    }
    return at[0];
}

} // namespace

std::optional<PngPicture> PngCodec::Decode(std::span<const uint8_t> bytes, std::string& reason)
{
    // The length is tested first because the comparison reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        reason = "it is not a PNG file";
        return std::nullopt;
    }
    // The first chunk is the head (libpng refuses any other); its size is checked before libpng reads on.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        // The signature takes 8 bytes and the chunk's length and type 4 each, so the width starts
        // at byte 16 and the height at 20. A shorter file skips this test and fails in libpng.
        const uint32_t width = BigEndian(bytes.data() + 16);
        const uint32_t height = BigEndian(bytes.data() + 20);
        // The product is taken in 64 bits. A picture of 8192 x 8192 is exactly at the pixel limit
        // and passes; 16384 x 16384 keeps within the side limit but has four times too many
        // pixels.
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
            int64_t{width} * height > kMaxPixels) {
            reason = "the picture's size " + std::to_string(width) + " x " + std::to_string(height) +
                     " is empty or over " + std::to_string(kMaxSide) + " a side or " + std::to_string(kMaxPixels) +
                     " pixels";
            return std::nullopt;
        }
    }
    // libpng keeps the address of this object, so it has to live until the structures are
    // destroyed.
    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        reason = "the PNG decoder cannot start";
        return std::nullopt;
    }
    Source source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &source, ReadFromMemory);
    Head head;
    std::optional<PngPicture> picture;
    if (!ReadHead(png, info, head)) {
        reason = std::string("the PNG is damaged: ") + failure.message;
    } else {
        std::vector<uint8_t> data(head.rowBytes * head.height);
        std::vector<png_bytep> rows(head.height);
        for (size_t r = 0; r < rows.size(); ++r) {
            // The row pointers refer into data, which must not be resized while libpng fills it.
            rows[r] = data.data() + r * head.rowBytes;
        }
        if (!ReadRows(png, info, rows.data())) {
            reason = std::string("the PNG is damaged: ") + failure.message;
        } else {
            picture.emplace();
            picture->width = static_cast<int>(head.width);
            picture->height = static_cast<int>(head.height);
            picture->pixels.resize(size_t{head.width} * head.height);
            // Bytes per channel: a pixel takes 4 bytes at 8 bits and 8 bytes at 16 bits.
            const size_t step = head.depth == 16 ? 2 : 1;
            for (size_t r = 0; r < head.height; ++r) {
                // The file's top row is the picture's highest row.
                const uint8_t* in = rows[head.height - 1 - r];
                ShpColor* out = picture->pixels.data() + r * head.width;
                for (size_t c = 0; c < head.width; ++c, in += 4 * step) {
                    out[c] = ShpColor{Channel(in, head.depth), Channel(in + step, head.depth),
                                      Channel(in + 2 * step, head.depth), Channel(in + 3 * step, head.depth)};
                }
            }
        }
    }
    // Reached after success and after a failed read alike; the picture is still empty in the
    // second case.
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

std::vector<uint8_t> PngCodec::Encode(const PngPicture& picture, bool alpha)
{
    // The loop below reads width * height pixels, so a list of any other length is refused before
    // it starts.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        throw QVN::Compress::ArchiveError("a PNG of " + std::to_string(picture.width) + " x " +
                                          std::to_string(picture.height) + " pixels cannot be written");
    }
    const size_t width = static_cast<size_t>(picture.width);
    const size_t height = static_cast<size_t>(picture.height);
    const size_t channels = alpha ? 4 : 3;
    std::vector<uint8_t> data(width * height * channels);
    std::vector<png_bytep> rows(height);
    for (size_t r = 0; r < height; ++r) {
        // The PNG's first row is the picture's highest.
        uint8_t* out = data.data() + (height - 1 - r) * width * channels;
        // With three rows, picture row 0 goes to PNG row 2 and row 2 to PNG row 0.
        rows[height - 1 - r] = out;
        const ShpColor* in = picture.pixels.data() + r * width;
        for (size_t c = 0; c < width; ++c) {
            *out++ = in[c].r;
            *out++ = in[c].g;
            *out++ = in[c].b;
            if (alpha) {
                *out++ = in[c].a;
            }
        }
    }
    Failure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw QVN::Compress::ArchiveError("the PNG encoder cannot start");
    }
    std::vector<uint8_t> bytes;
    // Only a first guess at the compressed size; WriteToMemory lets the vector grow past it.
    bytes.reserve(data.size() / 2 + 64);
    Sink sink{&bytes};
    png_set_write_fn(png, &sink, WriteToMemory, FlushNothing);
    // Writing uses just the width and height of this struct.
    Head head;
    head.width = static_cast<png_uint_32>(width);
    head.height = static_cast<png_uint_32>(height);
    // The result is kept so that the libpng structures are freed before the throw below.
    const bool written = WriteRows(png, info, head, alpha, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!written) {
        throw QVN::Compress::ArchiveError(std::string("the PNG cannot be written: ") + failure.message);
    }
    return bytes;
}

} // namespace kq2toxml
