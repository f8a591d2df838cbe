#pragma once

#include "archive/ShpColor.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kq2toxml {

// Turns sprite files (legacy SHP sprites, or PNG pictures with an optional side file giving the anchor) into the
// trimmed-PNG form: the picture cut to its visible pixels, encoded as PNG, with its first 16 bytes replaced by
// the anchor and the size. The results are stored as uncompressed entries of the mod pack store.
class ShpHandler
{
public:
    // The first 16 bytes of every PNG file (the signature, then the first chunk's length and type), which the
    // trimmed-PNG form overwrites; writing them back restores the PNG.
    static const std::array<uint8_t, 16> PngHead;

    // One conversion, done when the object is made.
    class ShpReader
    {
    public:
        // The anchor in the cut picture: X from its left edge, Y upwards from its bottom edge.
        int32_t X = 0;
        int32_t Y = 0;
        int32_t Width = 0;
        int32_t Height = 0;
        // The trimmed-PNG form; none when there is no file at the path.
        std::optional<std::vector<uint8_t>> Buffer;
        // What the caller should be told about a conversion that still gave a result; empty when nothing.
        std::string Warning;

        // Converts the file at `path`; its side file, for a picture, is `path` + ".info.txt". Throws ArchiveError
        // naming the file and the reason when it cannot be read or decoded.
        explicit ShpReader(const std::filesystem::path& path);
        // Converts bytes held in memory: `name` decides by its extension whether they are SHP, and `sideFile` is
        // the side file's text, for a picture. Throws ArchiveError naming `name` and the reason.
        ShpReader(std::span<const uint8_t> bytes, const std::string& name, const std::optional<std::string>& sideFile);

        // One edge of the visible pixels (alpha not 0) of a bottom-up picture, 0 when none is visible: type 0 the
        // lowest row holding one, 1 one above the highest, 2 the leftmost column, 3 one right of the rightmost.
        static int GetEdge(std::span<const ShpColor> pixels, int width, int height, int type);
        // Whether the file name's extension, in upper case, is ".SHP".
        static bool IsShp(const std::string& name);
        // The anchor a side file's text gives, from its second line of exactly four comma-separated fields (the
        // first two, as integers; one that is not an integer counts as 0); none otherwise. Only the first two
        // lines are read, each up to a bound, so a long file costs no memory.
        static std::optional<std::array<int32_t, 2>> ReadSideFile(std::istream& text);

    private:
        void Convert(std::span<const uint8_t> bytes, const std::string& name, std::istream* sideFile);
    };

    // A conversion with the pack and entry its result goes to; made without touching the store, so conversions
    // may run on several threads while the store is filled on one.
    struct Shape
    {
        std::string filePath;
        std::string packName;
        std::string entryPath;
        std::optional<ShpReader> reader;
    };

    // Converts the file at filePath and stores the result in the pack named after its folder below srcDir, under
    // the entry of its name without the extension, both taken below outDir. Throws ArchiveError naming both paths
    // when filePath does not lie under srcDir, and naming the file when it cannot be converted.
    static void HandlerShape(const std::string& filePath, const std::string& srcDir, const std::string& outDir);
    // The two halves of HandlerShape: the conversion and the names, then the storing.
    static Shape ConvertShape(const std::string& filePath, const std::string& srcDir, const std::string& outDir);
    static void StoreShape(Shape& shape);

    // Whether stored bytes are the trimmed-PNG form: their size fields agree with the PNG head's that follows.
    static bool IsTrimmedPng(std::span<const uint8_t> bytes);
    // The PNG file of the trimmed-PNG form: `PngHead` written back over its first 16 bytes.
    static std::vector<uint8_t> RestorePng(std::span<const uint8_t> bytes);
};

} // namespace kq2toxml
