#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The head of an SHP file as read: the hot spot (x columns from the left edge, y rows down from the top edge)
// and the size in pixels.
struct ShpRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const ShpRect&) const = default;
};

// A decoded SHP picture in RGBA8, free of engine objects so that textures, sprites and the converter can all be
// made from it. Pixels are stored row by row from the bottom row up, as textures store them: pixel (c, r) is
// pixels[r * width + c], row 0 is the bottom of the picture (the file's last row) and column 0 its left edge.
// Pixels that no run covers are (0, 0, 0, 0).
struct ShpPicture
{
    int width = 0;
    int height = 0;
    // The hot spot as the file gives it, counted from the top-left corner; (0, 0) means the file gives none.
    int hotSpotX = 0;
    int hotSpotY = 0;
    // 0..1 of the picture from its lower-left corner, by ShpReader::GetPrivot.
    engine::Vector2 pivot{0.5f, 0.5f};
    std::vector<engine::Color32> pixels;
};

// Decodes SHP sprite files: a 36-byte head, a table of row offsets, and rows of runs of RGB565 pixels, all
// little-endian. The files come from users' folders, so every offset and count is checked against the bytes before
// it is used, and a malformed file is rejected whole with one error line naming it.
class ShpReader
{
public:
    // Byte positions in the head; the 20 bytes before it are not read.
    static constexpr size_t kWidthAt = 20;
    static constexpr size_t kHeightAt = 24;
    static constexpr size_t kHotSpotXAt = 28;
    static constexpr size_t kHotSpotYAt = 32;
    // The row offset table follows the head.
    static constexpr size_t kHeadSize = 36;
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    // The picture in the file at `path`: none when there is no such file (not an error, nothing is logged) or when
    // the file cannot be read or is malformed (one error line naming the path).
    static std::optional<ShpPicture> ReadFile(const std::filesystem::path& path);
    // The picture in `bytes`; none when they are malformed, with one error line naming `name` and the place.
    static std::optional<ShpPicture> Decode(std::span<const uint8_t> bytes, std::string_view name);
    // The same without a log line: none, with what is wrong and where in `reason`, when the bytes are malformed.
    static std::optional<ShpPicture> TryDecode(std::span<const uint8_t> bytes, std::string& reason);

    // The head; none when the bytes are shorter than it.
    static std::optional<ShpRect> GetRect(std::span<const uint8_t> bytes);
    // The `height` row offsets that follow the head; none when the table runs past the end of the bytes.
    static std::optional<std::vector<int32_t>> GetLinesOffset(std::span<const uint8_t> bytes, int32_t height);
    // Walks the runs of one row whose first word is at byte `headOffset` and, unless `row` is empty, writes their
    // pixels into it (`row` then holds the row's `width` pixels). An empty text when the row is sound, otherwise
    // what is wrong with it and where (the runs before the fault may have been written).
    static std::string GetOneLineColor(std::span<const uint8_t> bytes, int32_t headOffset, int32_t width,
                                       std::span<engine::Color32> row);
    // One RGB565 word as an opaque colour; each channel's bits move to the top of its byte, the low bits stay 0.
    static engine::Color32 ShortToColor(uint16_t data);
    // The centre for a hot spot of (0, 0), otherwise the hot spot in 0..1 from the lower-left corner. The rectangle
    // must have a positive size.
    static engine::Vector2 GetPrivot(const ShpRect& rect);
};
