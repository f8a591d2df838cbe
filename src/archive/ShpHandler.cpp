/*
 * Turns sprite files, SHP or PNG, into trimmed pictures for a mod pack. ShpReader decodes a file,
 * cuts away the clear border, moves the anchor to match and encodes the rest as a PNG whose first
 * 16 bytes are replaced by anchor and size. ConvertShape works out the pack and entry names and
 * runs the reader; StoreShape then hands the bytes to Kq02ToModHandler, and HandlerShape does both
 * in turn. IsTrimmedPng recognises the result, and RestorePng makes it an ordinary PNG again.
 */
#include "archive/ShpHandler.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/LittleEndian.h"
#include "archive/PngCodec.h"
#include "engine/core/Log.h"
#include "framework/ShpReader.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace kq2toxml {

namespace fs = std::filesystem;
using QVN::Compress::ArchiveError;

// The bytes that the trimmed form overwrites. They are the same in every PNG, so RestorePng can
// put them back without having stored them.
const std::array<uint8_t, 16> ShpHandler::PngHead = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                                     0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};

namespace {

// A side file's line is never longer than this in use; the rest of a longer line is skipped unread into memory.
constexpr size_t kMaxSideLine = 4096;

// Reads one line, keeping at most kMaxSideLine characters; false when the line was longer.
bool ReadBoundedLine(std::istream& in, std::string& line)
{
    line.clear();
    bool whole = true;
    // The rest of a long line is still consumed, so the next call starts at the next line; at the
    // end of the input the result is an empty line that counts as whole.
    for (int ch = in.get(); ch != std::char_traits<char>::eof() && ch != '\n'; ch = in.get()) {
        if (line.size() < kMaxSideLine) {
            line.push_back(static_cast<char>(ch));
        } else {
            whole = false;
        }
    }
    return whole;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal integer with optional blanks around it and an optional sign; 0 for anything else.
int32_t FieldValue(std::string_view field)
{
    while (!field.empty() && IsBlank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && IsBlank(field.back())) {
        field.remove_suffix(1);
    }
    // from_chars accepts a minus but no plus, so the plus is removed here; the test below keeps
    // "+-5" from passing as -5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && field.front() == '-') {
            return 0;
        }
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be used up, so "12x" gives 0, as does a number too large for 32 bits.
    return error == std::errc() && end == field.data() + field.size() && !field.empty() ? value : 0;
}

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    // Unsigned, so that the shifts take the bytes of a negative value as stored: -2 becomes FE FF
    // FF FF, lowest byte first.
    const auto v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

uint32_t LittleAt(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint32_t>(QVN::Compress::ReadLittleEndian(bytes.data() + at, 4));
}

uint32_t BigAt(std::span<const uint8_t> bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// A value of the trimmed form, which holds Int32 only.
int32_t Checked(int64_t value, const char* what, const std::string& name)
{
    // An anchor from a side file can be any 32-bit number, so moving it by the cut can leave the
    // range.
    if (value < INT32_MIN || value > INT32_MAX) {
        throw ArchiveError(name + ": the anchor's " + what + " in the cut picture, " + std::to_string(value) +
                           ", does not fit 32 bits");
    }
    return static_cast<int32_t>(value);
}

// The pixel kept as the chosen format holds it: 16-bit formats keep the top bits of each colour channel, the low
// bits 0, as SHP colours are read. A 4-bit alpha is spread over the byte instead, so opaque stays 255 and a sprite
// does not turn faintly see-through.
ShpColor Reduced(ShpColor c, bool compressed, bool alpha)
{
    if (!compressed) {
        return c;
    }
    // With alpha each channel keeps 4 bits, without it the colours keep 5, 6 and 5. An alpha of
    // 200 gives 12 * 17 = 204, and 255 stays 255.
    if (alpha) {
        return ShpColor{static_cast<uint8_t>(c.r & 0xF0), static_cast<uint8_t>(c.g & 0xF0),
                        static_cast<uint8_t>(c.b & 0xF0), static_cast<uint8_t>((c.a >> 4) * 17)};
    }
    return ShpColor{static_cast<uint8_t>(c.r & 0xF8), static_cast<uint8_t>(c.g & 0xFC),
                    static_cast<uint8_t>(c.b & 0xF8), 255};
}

// filePath's components below srcDir; throws naming both when it does not lie under it.
fs::path RelativeBelow(const std::string& filePath, const std::string& srcDir)
{
    // The paths are compared as text, without touching the disk, and part by part, so that
    // src2/a.shp does not count as lying under src.
    const fs::path file = fs::path(filePath).lexically_normal();
    const fs::path root = fs::path(srcDir).lexically_normal();
    auto f = file.begin();
    if (root != ".") {
        for (const auto& part : root) {
            // A trailing separator shows as one empty component.
            if (part.empty()) {
                continue;
            }
            if (f == file.end() || *f != part) {
                throw ArchiveError(filePath + " does not lie under the source folder " + srcDir);
            }
            ++f;
        }
    }
    fs::path relative;
    for (; f != file.end(); ++f) {
        relative /= *f;
    }
    // Nothing is left when the file is the folder itself; a leading ".." remains when the folder
    // is "." and the path climbs out of it.
    if (relative.empty() || *relative.begin() == "..") {
        throw ArchiveError(filePath + " does not lie under the source folder " + srcDir);
    }
    return relative;
}

} // namespace

ShpHandler::ShpReader::ShpReader(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        // Leaves Buffer unset, which StoreShape takes as nothing to store.
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    const auto size = fs::file_size(path, ec);
    if (in && !ec) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that shrank since its size was taken counts as unreadable, not as a shorter picture.
    if (!in || ec || static_cast<uintmax_t>(in.gcount()) != size) {
        throw ArchiveError(path.string() + ": the file cannot be read");
    }
    std::ifstream side;
    if (!IsShp(path.string())) {
        fs::path sidePath = path;
        // The suffix follows the full name: a.png has its anchor in a.png.info.txt.
        sidePath += ".info.txt";
        if (fs::is_regular_file(sidePath, ec)) {
            side.open(sidePath, std::ios::binary);
        }
    }
    Convert(bytes, path.string(), side.is_open() ? &side : nullptr);
}

ShpHandler::ShpReader::ShpReader(std::span<const uint8_t> bytes, const std::string& name,
                                 const std::optional<std::string>& sideFile)
{
    std::istringstream side(sideFile.value_or(""));
    Convert(bytes, name, sideFile ? &side : nullptr);
}

// Fills X, Y, Width, Height and Buffer from the picture; an undecodable one throws, while one
// without visible pixels sets Warning and goes on.
void ShpHandler::ShpReader::Convert(std::span<const uint8_t> bytes, const std::string& name, std::istream* sideFile)
{
    // The picture bottom row first, and the anchor from its top-left corner.
    PngPicture grid;
    int64_t ax = 0;
    int64_t ay = 0;
    std::string reason;
    if (IsShp(name)) {
        std::optional<ShpPicture> shp = ::ShpReader::TryDecode(bytes, reason);
        if (!shp) {
            throw ArchiveError(name + ": the SHP file is rejected: " + reason);
        }
        grid.width = shp->width;
        grid.height = shp->height;
        grid.pixels = std::move(shp->pixels);
        ax = shp->hotSpotX;
        ay = shp->hotSpotY;
    } else {
        std::optional<PngPicture> picture = PngCodec::Decode(bytes, reason);
        if (!picture) {
            throw ArchiveError(name + ": the picture cannot be decoded: " + reason);
        }
        grid = std::move(*picture);
        // The centre is the default for a PNG; a readable side file replaces it.
        ax = grid.width / 2;
        ay = grid.height / 2;
        std::optional<std::array<int32_t, 2>> anchor = sideFile != nullptr ? ReadSideFile(*sideFile) : std::nullopt;
        if (anchor) {
            ax = (*anchor)[0];
            ay = (*anchor)[1];
        }
    }
    const int w = grid.width;
    const int h = grid.height;
    // First and one-past-last visible row, then the same for columns, so the differences are the
    // size of the cut.
    const int r0 = GetEdge(grid.pixels, w, h, 0);
    const int r1 = GetEdge(grid.pixels, w, h, 1);
    const int c0 = GetEdge(grid.pixels, w, h, 2);
    const int c1 = GetEdge(grid.pixels, w, h, 3);
    // An anchor at the corner counts as not set, whichever source it came from.
    if (ax == 0 && ay == 0) {
        ax = w / 2;
        ay = h / 2;
    }
    // The anchor is now measured from the cut's left edge: 40 with 10 columns removed gives 30.
    X = Checked(ax - c0, "x", name);
    // Y is measured upwards from the cut's bottom row. In a picture 100 high, an anchor 30 below
    // the top with 20 clear rows at the bottom gives 100 - 30 - 20 = 50.
    Y = Checked(int64_t{h} - ay - r0, "y", name);

    PngPicture cut;
    bool alpha = false;
    if (c1 - c0 <= 0 || r1 - r0 <= 0) {
        // A PNG cannot be empty: the sprite keeps one clear pixel, so its anchor still has a place.
        Warning = name + ": no pixel is visible; stored as one transparent pixel";
        cut.width = 1;
        cut.height = 1;
        cut.pixels.assign(1, ShpColor{0, 0, 0, 0});
        alpha = true;
    } else {
        cut.width = c1 - c0;
        cut.height = r1 - r0;
        cut.pixels.resize(static_cast<size_t>(cut.width) * static_cast<size_t>(cut.height));
        for (int r = 0; r < cut.height; ++r) {
            // Skips the clear rows below and the clear columns to the left; both pictures have
            // their bottom row first.
            const ShpColor* from = grid.pixels.data() + static_cast<size_t>(r0 + r) * static_cast<size_t>(w) + c0;
            ShpColor* to = cut.pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(cut.width);
            std::copy(from, from + cut.width, to);
            // One pixel that is not fully opaque is enough to give the whole picture an alpha
            // channel.
            alpha = alpha || std::any_of(from, from + cut.width, [](const ShpColor& c) { return c.a != 255; });
        }
    }
    Width = cut.width;
    Height = cut.height;
    // The reduction has to wait until all rows are copied, because alpha decides how many bits
    // each channel keeps.
    const bool compressed = Kq02ToModHandler::IsCompressed;
    for (ShpColor& c : cut.pixels) {
        c = Reduced(c, compressed, alpha);
    }
    std::vector<uint8_t> png = PngCodec::Encode(cut, alpha);
    // Four little-endian numbers replace the first 16 bytes. The PNG's own width and height follow
    // them untouched, and IsTrimmedPng compares the two pairs.
    PutInt32(png, 0, X);
    PutInt32(png, 4, Y);
    PutInt32(png, 8, Width);
    PutInt32(png, 12, Height);
    Buffer = std::move(png);
}

// If rows 3 to 6 hold visible pixels, type 0 gives 3 and type 1 gives 7. A wholly clear picture
// gives 0 for every type, which Convert sees as an empty cut.
int ShpHandler::ShpReader::GetEdge(std::span<const ShpColor> pixels, int width, int height, int type)
{
    auto visible = [&](int c, int r) {
        return pixels[static_cast<size_t>(r) * static_cast<size_t>(width) + static_cast<size_t>(c)].a != 0;
    };
    // Rows for types 0 and 1, columns for 2 and 3; the odd types scan from the last line and give one past it.
    const bool rows = type == 0 || type == 1;
    const bool fromLast = type == 1 || type == 3;
    const int lines = rows ? height : width;
    const int across = rows ? width : height;
    if (type < 0 || type > 3) {
        return 0;
    }
    for (int k = 0; k < lines; ++k) {
        const int line = fromLast ? lines - 1 - k : k;
        for (int i = 0; i < across; ++i) {
            // A scan over columns swaps the arguments, since visible takes the column first.
            if (rows ? visible(i, line) : visible(line, i)) {
                return fromLast ? line + 1 : line;
            }
        }
    }
    return 0;
}

bool ShpHandler::ShpReader::IsShp(const std::string& name)
{
    // The folder part is dropped first, so a dot in a folder name is not taken for the extension.
    const std::string file = fs::path(name).filename().string();
    const size_t dot = file.rfind('.');
    return dot != std::string::npos && Kq02ToModHandler::UpperCase(file.substr(dot)) == ".SHP";
}

// The anchor is in the second line, which needs exactly four fields: "12,34,0,0" gives 12 and 34.
// Otherwise there is no anchor, and Convert keeps the centre.
std::optional<std::array<int32_t, 2>> ShpHandler::ShpReader::ReadSideFile(std::istream& text)
{
    std::string line;
    // The first line is read only to get past it, so its length does not matter.
    ReadBoundedLine(text, line);
    if (!ReadBoundedLine(text, line)) {
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    std::string_view rest(line);
    for (size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
        fields.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    // The part after the last comma is a field too, even when empty, so three commas make four
    // fields.
    fields.push_back(rest);
    if (fields.size() != 4) {
        return std::nullopt;
    }
    return std::array<int32_t, 2>{FieldValue(fields[0]), FieldValue(fields[1])};
}

void ShpHandler::HandlerShape(const std::string& filePath, const std::string& srcDir, const std::string& outDir)
{
    Shape shape = ConvertShape(filePath, srcDir, outDir);
    StoreShape(shape);
}

ShpHandler::Shape ShpHandler::ConvertShape(const std::string& filePath, const std::string& srcDir,
                                           const std::string& outDir)
{
    Shape shape;
    shape.filePath = filePath;
    // The source file's place below srcDir is repeated below outDir: src/a/b.shp with src and out
    // becomes out/a/b.shp. Both names below are derived from this path.
    const std::string outPath = (fs::path(outDir) / RelativeBelow(filePath, srcDir)).generic_string();
    shape.packName = Kq02ToModHandler::GetPackName(outPath, outDir);
    shape.entryPath = Kq02ToModHandler::GetPathName(outPath, outDir);
    shape.reader.emplace(fs::path(filePath));
    return shape;
}

void ShpHandler::StoreShape(Shape& shape)
{
    // Nothing to store when the source was no regular file, or when this shape was stored before,
    // since the buffer is released at the end.
    if (!shape.reader || !shape.reader->Buffer) {
        return;
    }
    if (!shape.reader->Warning.empty()) {
        engine::Log::Warning(shape.reader->Warning);
    }
    Kq02ToModHandler::AddOrChangeFile(shape.packName, shape.entryPath, std::move(*shape.reader->Buffer));
    shape.reader->Buffer.reset();
}

// A 64 x 32 picture has 64 at byte 8 in little-endian and at byte 16 in big-endian, and 32 at
// bytes 12 and 20. Sizes of 0 are refused, so a block of zeros does not match.
bool ShpHandler::IsTrimmedPng(std::span<const uint8_t> bytes)
{
    // The head of the first chunk (IHDR) gives the width and height big-endian; the form repeats them in front.
    return bytes.size() >= 33 && LittleAt(bytes, 8) == BigAt(bytes, 16) && LittleAt(bytes, 12) == BigAt(bytes, 20) &&
           BigAt(bytes, 16) != 0 && BigAt(bytes, 20) != 0;
}

// Works on a copy and does not check the form, so callers test with IsTrimmedPng first where that
// is in doubt; the anchor is absent from the result. Input shorter than 16 bytes is overwritten
// only as far as it goes.
std::vector<uint8_t> ShpHandler::RestorePng(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> png(bytes.begin(), bytes.end());
    std::copy(PngHead.begin(), PngHead.begin() + static_cast<std::ptrdiff_t>(std::min(png.size(), PngHead.size())),
              png.begin());
    return png;
}

} // namespace kq2toxml
