#pragma once

#include "archive/PackInfo.h"

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace kq2toxml {

// What a Big5 decoding met: the bytes that formed no character, each decoded as U+FFFD.
struct Big5Decoding
{
    std::string text;
    int64_t badCount = 0;
    // The position of the first bad byte in the input; -1 when there is none.
    int64_t firstBad = -1;
};

// The converter's mod pack store, shared by every conversion of the process, and the byte routines of pack files.
class Kq02ToModHandler
{
public:
    static std::string Password;
    // Chooses 16-bit pixel formats for converted sprites.
    static bool IsCompressed;
    static std::map<std::string, std::unique_ptr<PackInfo>> DicPackInfo;
    // The root the sheets' and sprites' pack names are taken relative to; nothing is stored while it is empty.
    static std::string outDir;
    // The source file being converted, set by the driver: when a second file of one run gives an entry already
    // given, the later wins and a warning names both.
    static std::string Source;

    // Empties the store and restores its start values, for a new conversion.
    static void ResetStore();

    // Saves the sheet with its declaration, a byte-order mark and two-blank indentation, compresses it and stores
    // it under the pack and entry that its file name gives.
    static void SaveXML(const pugi::xml_document& xml, const std::string& saveFileName);
    // Adds or replaces one entry; an empty buffer is ignored. Keys are upper case with "/" separators.
    static void AddOrChangeFile(const std::string& packName, const std::string& path, std::vector<uint8_t> buffer);
    // The folders of path below outDir, upper case, joined by "/"; empty for a file directly in outDir. Compared
    // by path components, so a trailing separator of outDir makes no difference; throws ArchiveError naming both
    // when outDir is empty or path does not lie under it.
    static std::string GetPackName(const std::string& path, const std::string& outDir);
    // The pack name, "/", and the file name without its extension, upper case.
    static std::string GetPathName(const std::string& path, const std::string& outDir);

    // Decodes Big5 (code page 950) through iconv; bytes that form no character become U+FFFD.
    static std::string Big5ToUtf8(std::span<const uint8_t> src);
    static Big5Decoding Big5ToUtf8Counted(std::span<const uint8_t> src);

    // The byte routines, each at the stream's position. Reads throw ArchiveError naming the byte on a short read
    // and check every count against the bytes left before allocating.
    static void WriteInt32(std::ostream& stream, int32_t value);
    static int32_t ReadInt32(std::istream& stream);
    static void WriteInt64(std::ostream& stream, int64_t value);
    static int64_t ReadInt64(std::istream& stream);
    static void WriteString(std::ostream& stream, std::string_view str);
    static std::string ReadString(std::istream& stream);
    static void WriteBytes(std::ostream& stream, std::span<const uint8_t> bytes, bool isEncrypt);
    static std::vector<uint8_t> ReadBytes(std::istream& stream, int32_t length, bool isEncrypt);
    static void WriteFromStream(std::ostream& destStream, std::istream& sourceStream, int64_t offset, int64_t length);

    // The bytes of a compressed frame, or ArchiveError naming `what` when it does not decode whole.
    static std::vector<uint8_t> DecryptChecked(std::span<const uint8_t> frame, const std::string& what);

    // Upper case by the default Unicode case mapping, whatever the user's locale.
    static std::string UpperCase(std::string_view text);
};

} // namespace kq2toxml
