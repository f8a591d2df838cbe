#pragma once

#include <ostream>
#include <string>

namespace kq2toxml {

// Writes the entries of a mod pack out as files for a person to look at: sheets decrypted to ".xml", sprites
// restored to ".png" with their anchor and size in a ".png.info.txt" beside them. A file whose place would leave
// the folder is skipped and reported, and no file is written through a link.
class PackExtractor
{
public:
    // 0 when every entry was written, 1 when one was skipped or could not be decoded or written; throws
    // ArchiveError when the pack file cannot be read.
    static int Extract(const std::string& packFile, const std::string& folder, std::ostream& out, std::ostream& err);
    // The side-file text of a sprite: a line naming the fields, then the anchor from the picture's top-left corner
    // and its size, as the converter reads a side file back.
    static std::string SideFileText(int32_t x, int32_t y, int32_t width, int32_t height);
};

} // namespace kq2toxml
