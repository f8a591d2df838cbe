#pragma once

#include "archive/ShpColor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kq2toxml {

// A picture of the converter, bottom row first: pixel (c, r) is pixels[r * width + c], row 0 the bottom row.
struct PngPicture
{
    int width = 0;
    int height = 0;
    std::vector<ShpColor> pixels;
};

// PNG reading and writing through libpng, for the sprite conversion. Pixels are taken as the file stores them
// (no gamma or colour-space conversion), 8 bits per channel.
class PngCodec
{
public:
    // Largest picture read, as for SHP sprites: checked from the file's head before any pixel is allocated.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    // The picture of PNG bytes in RGBA8, whatever the file's colour type and depth; none, with the reason, when
    // they are not a PNG that decodes whole or the picture is too large.
    static std::optional<PngPicture> Decode(std::span<const uint8_t> bytes, std::string& reason);
    // A PNG of the picture, top row first, 8 bits per channel: colour type RGBA with `alpha`, RGB without.
    // Throws ArchiveError when libpng refuses it (an empty picture, for one).
    static std::vector<uint8_t> Encode(const PngPicture& picture, bool alpha);
};

} // namespace kq2toxml
