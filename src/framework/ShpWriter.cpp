/*
 * Encodes a picture in two steps: Encode turns its rows into lists of 16-bit words, and Layout
 * places these behind a head and an offset table. Encode keeps to the reader's limits, while
 * Layout writes what it is given. Read back, covered pixels are opaque and have lost the low bits
 * of their colours.
 */
#include "framework/ShpWriter.h"

namespace {

constexpr uint16_t kEndOfRow = 0xFFFF;

// The low byte goes first, as the reader expects, and the four bytes must already exist in the
// buffer.
void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

bool HasByteFF(uint16_t word)
{
    return (word & 0xFF) == 0xFF || (word >> 8) == 0xFF;
}

} // namespace

std::optional<std::vector<uint8_t>> ShpWriter::Encode(const ShpPicture& picture)
{
    const int width = picture.width;
    const int height = picture.height;
    if (width <= 0 || height <= 0 || width > ShpReader::kMaxSide || height > ShpReader::kMaxSide ||
        int64_t{width} * height > ShpReader::kMaxPixels ||
        picture.pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return std::nullopt;
    }
    // One word list per file row. A row with alphas 0, 255, 255, 0, 9 becomes 1, 2, two colours,
    // 4, 1, one colour and the end word; a fully transparent row is the end word alone.
    std::vector<std::vector<uint16_t>> rows(static_cast<size_t>(height));
    for (int i = 0; i < height; ++i) {
        // The file stores the top row first; the picture stores the bottom row first.
        const engine::Color32* row = picture.pixels.data() + static_cast<size_t>(height - 1 - i) * width;
        std::vector<uint16_t>& words = rows[static_cast<size_t>(i)];
        int column = 0;
        while (column < width) {
            if (row[column].a == 0) {
                ++column;
                continue;
            }
            // Sides are at most 16384, so a run never needs more than a count word holds.
            const auto start = static_cast<uint16_t>(column);
            // Only the start column matters: a run may pass over column 255, and counts and
            // colours may contain 0xFF, since the reader looks for the end only at run heads.
            if (HasByteFF(start)) {
                return std::nullopt;
            }
            words.push_back(start);
            // The count is known only when the run ends, so its place is kept as an index, which
            // stays valid when the list grows.
            const size_t countAt = words.size();
            words.push_back(0);
            while (column < width && row[column].a != 0) {
                words.push_back(ColorToShort(row[column]));
                ++column;
            }
            words[countAt] = static_cast<uint16_t>(column - start);
        }
        words.push_back(kEndOfRow);
    }
    return Layout(ShpRect{picture.hotSpotX, picture.hotSpotY, width, height}, rows);
}

std::vector<uint8_t> ShpWriter::Layout(const ShpRect& head, const std::vector<std::vector<uint16_t>>& rows)
{
    // Two rows of 4 and 1 words take 36 + 8 + 10 = 54 bytes. Head bytes that are not set below
    // stay 0.
    size_t size = ShpReader::kHeadSize + 4 * rows.size();
    for (const auto& row : rows) {
        size += 2 * row.size();
    }
    std::vector<uint8_t> bytes(size, 0);
    PutInt32(bytes, ShpReader::kWidthAt, head.width);
    PutInt32(bytes, ShpReader::kHeightAt, head.height);
    PutInt32(bytes, ShpReader::kHotSpotXAt, head.x);
    PutInt32(bytes, ShpReader::kHotSpotYAt, head.y);
    size_t at = ShpReader::kHeadSize + 4 * rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The offset is noted before the row's words move `at` on; with two rows the first offset
        // is 44.
        PutInt32(bytes, ShpReader::kHeadSize + 4 * i, static_cast<int32_t>(at));
        for (uint16_t word : rows[i]) {
            bytes[at++] = static_cast<uint8_t>(word & 0xFF);
            bytes[at++] = static_cast<uint8_t>(word >> 8);
        }
    }
    return bytes;
}

uint16_t ShpWriter::ColorToShort(engine::Color32 color)
{
    // (255, 128, 8) gives 31, 32 and 1, packed as 0xFC01. Alpha is not stored.
    return static_cast<uint16_t>(((color.r >> 3) << 11) | ((color.g >> 2) << 5) | (color.b >> 3));
}
