/*
 * Turns the bytes of an SHP file into a picture, or into a text saying why it cannot. ReadFile
 * loads the bytes, Decode adds the log line, and TryDecode turns the error text of DecodeInto into
 * an optional. DecodeInto checks the head, the size and the row offsets in that order, then sends
 * each row through GetOneLineColor twice, once to check and once to fill. In both of these an
 * empty text means success.
 */
#include "framework/ShpReader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace {

// Joining the bytes by hand works on any host byte order and alignment: 0x34, 0x12 gives 0x1234.
uint16_t WordAt(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

// The caller must have made sure that four bytes exist from `at` on. They are joined unsigned, so
// the top byte can be shifted safely into the sign bit; four 0xFF bytes give -1.
int32_t Int32At(std::span<const uint8_t> bytes, size_t at)
{
    uint32_t v = static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
                 (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
    return static_cast<int32_t>(v);
}

// A run head with 0xFF in either byte ends its row, so columns such as 255 or 511 cannot start a run.
bool IsEndOfRow(const uint8_t* word)
{
    return word[0] == 0xFF || word[1] == 0xFF;
}

std::string At(size_t position)
{
    return " at byte " + std::to_string(position);
}

// Why the file as a whole cannot be a picture, or an empty text; fills `picture` when it can.
std::string DecodeInto(std::span<const uint8_t> bytes, ShpPicture& picture)
{
    std::optional<ShpRect> rect = ShpReader::GetRect(bytes);
    if (!rect) {
        return "the file has " + std::to_string(bytes.size()) + " bytes, fewer than its " +
               std::to_string(ShpReader::kHeadSize) + "-byte head";
    }
    const std::string size = std::to_string(rect->width) + " x " + std::to_string(rect->height);
    // This comes first because the height sizes the offset table and GetPrivot divides by both
    // sides.
    if (rect->width <= 0 || rect->height <= 0) {
        return "the size " + size + " is not positive";
    }
    if (rect->width > ShpReader::kMaxSide || rect->height > ShpReader::kMaxSide) {
        return "the size " + size + " has a side over " + std::to_string(ShpReader::kMaxSide);
    }
    // The side limit alone would let 16384 x 16384 = 268435456 pixels through, so the area has its
    // own; 8192 x 8192 = 67108864 just meets it and passes.
    const int64_t pixelCount = int64_t{rect->width} * rect->height;
    if (pixelCount > ShpReader::kMaxPixels) {
        return "the size " + size + " has more than " + std::to_string(ShpReader::kMaxPixels) + " pixels";
    }
    std::optional<std::vector<int32_t>> offsets = ShpReader::GetLinesOffset(bytes, rect->height);
    if (!offsets) {
        return "the row offset table of " + std::to_string(rect->height) + " entries" + At(ShpReader::kHeadSize) +
               " runs past the end of the file (" + std::to_string(bytes.size()) + " bytes)";
    }
    // Every row is checked before the picture is allocated, so a bad file never costs a large buffer.
    for (int32_t i = 0; i < rect->height; ++i) {
        // The empty row asks for the check alone.
        std::string error = ShpReader::GetOneLineColor(bytes, (*offsets)[i], rect->width, {});
        if (!error.empty()) {
            return "row " + std::to_string(i) + ": " + error;
        }
    }
    picture.width = rect->width;
    picture.height = rect->height;
    picture.hotSpotX = rect->x;
    picture.hotSpotY = rect->y;
    picture.pivot = ShpReader::GetPrivot(*rect);
    // Runs write only the pixels they cover, so the rest must start out transparent.
    picture.pixels.assign(static_cast<size_t>(pixelCount), engine::Color32{0, 0, 0, 0});
    const size_t width = static_cast<size_t>(rect->width);
    for (int32_t i = 0; i < rect->height; ++i) {
        // The file stores the top row first; the picture stores the bottom row first.
        const size_t target = static_cast<size_t>(rect->height - 1 - i) * width;
        // With a height of 3, file row 0 fills picture row 2, which starts at pixel 2 * width.
        std::span<engine::Color32> row(picture.pixels.data() + target, width);
        std::string error = ShpReader::GetOneLineColor(bytes, (*offsets)[i], rect->width, row);
        if (!error.empty()) {
            return "row " + std::to_string(i) + ": " + error;
        }
    }
    return {};
}

} // namespace

std::optional<ShpPicture> ShpReader::ReadFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // A directory ends here too, and the error code keeps the test from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    const auto fileSize = std::filesystem::file_size(path, ec);
    std::vector<uint8_t> bytes;
    // A failed file_size returns the largest possible number, which must not become the size of
    // the buffer.
    if (in && !ec) {
        bytes.resize(static_cast<size_t>(fileSize));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that became shorter after it was measured fails here. An empty one passes and is
    // rejected by Decode for its missing head.
    if (!in || ec || static_cast<uintmax_t>(in.gcount()) != fileSize) {
        engine::Log::Error("SHP file cannot be read: " + path.string());
        return std::nullopt;
    }
    return Decode(bytes, path.string());
}

std::optional<ShpPicture> ShpReader::Decode(std::span<const uint8_t> bytes, std::string_view name)
{
    std::string error;
    std::optional<ShpPicture> picture = TryDecode(bytes, error);
    if (!picture) {
        engine::Log::Error("SHP file rejected: " + std::string(name) + ": " + error);
    }
    return picture;
}

std::optional<ShpPicture> ShpReader::TryDecode(std::span<const uint8_t> bytes, std::string& reason)
{
    ShpPicture picture;
    // A failure can leave the picture partly filled, so it is dropped. On success `reason` is
    // overwritten with an empty text.
    reason = DecodeInto(bytes, picture);
    if (!reason.empty()) {
        return std::nullopt;
    }
    return picture;
}

std::optional<ShpRect> ShpReader::GetRect(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeadSize) {
        return std::nullopt;
    }
    // The fields follow ShpRect's order, hot spot first, whereas the file holds the size first.
    return ShpRect{Int32At(bytes, kHotSpotXAt), Int32At(bytes, kHotSpotYAt), Int32At(bytes, kWidthAt),
                   Int32At(bytes, kHeightAt)};
}

std::optional<std::vector<int32_t>> ShpReader::GetLinesOffset(std::span<const uint8_t> bytes, int32_t height)
{
    // Dividing the bytes left avoids a product that could overflow, and the head test must precede
    // the unsigned subtraction. A file of 48 bytes has 12 after the head, room for 3 offsets, so a
    // height of 4 gives none.
    if (height < 0 || bytes.size() < kHeadSize || (bytes.size() - kHeadSize) / 4 < static_cast<size_t>(height)) {
        return std::nullopt;
    }
    std::vector<int32_t> offsets(static_cast<size_t>(height));
    for (size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = Int32At(bytes, kHeadSize + 4 * i);
    }
    return offsets;
}

// Each run is a start column, a count and that many pixel words; a word with a 0xFF byte in place
// of a column ends the row. With a width of 4, the words 2, 1, 0xF800, 0xFFFF turn column 2 into
// (248, 0, 0, 255) and leave the other three as they were.
std::string ShpReader::GetOneLineColor(std::span<const uint8_t> bytes, int32_t headOffset, int32_t width,
                                       std::span<engine::Color32> row)
{
    const size_t size = bytes.size();
    if (!row.empty() && (width < 0 || row.size() != static_cast<size_t>(width))) {
        return "a row of " + std::to_string(width) + " pixels given " + std::to_string(row.size()) + " to fill";
    }
    // Fewer than 2 bytes must be ruled out before size - 2, which would wrap around.
    if (headOffset < 0 || size < 2 || static_cast<size_t>(headOffset) > size - 2) {
        return "its offset " + std::to_string(headOffset) + " lies outside the file (" + std::to_string(size) +
               " bytes)";
    }
    // p is the position of the current word, always a whole word inside the file.
    size_t p = static_cast<size_t>(headOffset);
    while (!IsEndOfRow(bytes.data() + p)) {
        // The run head, its count and the word after them (the first pixel, or the next run head).
        if (size - p < 6) {
            return "the run" + At(p) + " runs past the end of the file";
        }
        // Both words are signed: from 0x8000 up a count is negative and means no pixels, and a
        // column is negative and fails below if its run has pixels.
        const int column = static_cast<int16_t>(WordAt(bytes.data() + p));
        const int count = static_cast<int16_t>(WordAt(bytes.data() + p + 2));
        // Runs of no pixels are skipped whatever their column.
        const size_t pixels = count > 0 ? static_cast<size_t>(count) : 0;
        // The 6 bytes are the column, the count and the word that must follow the pixels; with 10
        // bytes left, a run can hold 2 pixels at most.
        if ((size - p - 6) / 2 < pixels) {
            return "the run" + At(p) + " with a count of " + std::to_string(count) + " runs past the end of the file";
        }
        // In a width of 8, a run from column 6 may have 2 pixels but not 3.
        if (count > 0 && (column < 0 || column + count > width)) {
            return "the run" + At(p) + " covers columns " + std::to_string(column) + " to " +
                   std::to_string(column + count - 1) + ", outside the width " + std::to_string(width);
        }
        if (pixels > 0 && !row.empty()) {
            const uint8_t* in = bytes.data() + p + 4;
            engine::Color32* out = row.data() + column;
            for (size_t k = 0; k < pixels; ++k) {
                out[k] = ShortToColor(WordAt(in + 2 * k));
            }
        }
        // A run of 3 pixels moves p on by 10 bytes. The checks above leave a whole word there for
        // the loop test, and a step of at least 4 bytes makes the loop end.
        p += 4 + 2 * pixels;
    }
    return {};
}

engine::Color32 ShpReader::ShortToColor(uint16_t data)
{
    return engine::Color32{static_cast<uint8_t>((data >> 11) << 3), static_cast<uint8_t>(((data >> 5) & 0x3F) << 2),
                           static_cast<uint8_t>((data & 0x1F) << 3), 255};
}

engine::Vector2 ShpReader::GetPrivot(const ShpRect& rect)
{
    if (rect.x == 0 && rect.y == 0) {
        return {0.5f, 0.5f};
    }
    // The file counts y down from the top, hence the flip: in a 100 x 50 picture, the hot spot
    // (25, 10) gives (0.25, 0.8).
    return {static_cast<float>(rect.x) / static_cast<float>(rect.width),
            1.0f - static_cast<float>(rect.y) / static_cast<float>(rect.height)};
}
