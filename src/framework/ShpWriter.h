#pragma once

#include "framework/ShpReader.h"

#include <cstdint>
#include <optional>
#include <vector>

// Writes SHP files, for tools that make content and for checking the reader against pictures.
struct ShpWriter
{
    // The file for `picture`: its size and hot spot in the head, and each row as runs of its covered pixels (alpha
    // not 0) in RGB565, which keeps the top 5, 6 and 5 bits of red, green and blue. None when the reader would
    // reject the picture's size, or when a run would have to start at a column with a 0xFF byte, which the format
    // cannot hold (it reads such a word as the end of the row).
    static std::optional<std::vector<uint8_t>> Encode(const ShpPicture& picture);
    // The file laid out as given: the head, a row offset table of one entry per given row (whatever the head's
    // height says), then the words of each row in order. Nothing is checked, so malformed files can be made too.
    static std::vector<uint8_t> Layout(const ShpRect& head, const std::vector<std::vector<uint16_t>>& rows);
    // The RGB565 word of a colour.
    static uint16_t ColorToShort(engine::Color32 color);
};
