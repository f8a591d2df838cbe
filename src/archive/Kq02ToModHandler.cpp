/*
 * Keeps the packs being built in memory and supplies the text, number and byte routines used to
 * read and write them. SaveXML derives the pack and entry names from a path below the output root,
 * encrypts the document and gives it to AddOrChangeFile, which stores it under normalised keys.
 * The store, the root and the current source are static and unlocked, so changes to them belong on
 * one thread. Counted reads compare the length with the bytes left before allocating, and report
 * failure as ArchiveError.
 */
#include "archive/Kq02ToModHandler.h"

#include "archive/ArchiveError.h"
#include "archive/FileChangeInfo.h"
#include "archive/LZMAFile.h"
#include "archive/LittleEndian.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Log.h"
#include "saves/Encryption.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <pugixml.hpp>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kq2toxml {

using QVN::Compress::ArchiveError;

std::string Kq02ToModHandler::Password;
bool Kq02ToModHandler::IsCompressed = true;
std::map<std::string, std::unique_ptr<PackInfo>> Kq02ToModHandler::DicPackInfo;
std::string Kq02ToModHandler::outDir;
std::string Kq02ToModHandler::Source;

namespace {

// Gives the form in which packs and entries are looked up: "map\Town" and "Map/town" both become
// "MAP/TOWN" and so mean the same item.
std::string Normalised(std::string_view key)
{
    std::string text(key);
    std::replace(text.begin(), text.end(), '\\', '/');
    return Kq02ToModHandler::UpperCase(text);
}

// The non-empty components of a path with either separator; a leading separator is kept as an empty first one,
// so an absolute path never matches a relative root.
std::vector<std::string> Components(std::string_view path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) {
        parts.emplace_back();
        start = 1;
    }
    // "out//a/./b" gives "out", "a", "b"; ".." is kept as an ordinary component and not resolved.
    // After the last part start is one past the size, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return parts;
}

void ReadExactly(std::istream& stream, uint8_t* into, int64_t count, const char* what)
{
    // Taken before the read, because a short read leaves the stream failed and tellg would then
    // give -1.
    int64_t at = static_cast<int64_t>(stream.tellg());
    stream.read(reinterpret_cast<char*>(into), count);
    if (stream.gcount() != count) {
        throw ArchiveError(std::string("short read of ") + what + " at byte " + std::to_string(at));
    }
}

} // namespace

void Kq02ToModHandler::ResetStore()
{
    Password.clear();
    IsCompressed = true;
    DicPackInfo.clear();
    outDir.clear();
    Source.clear();
}

void Kq02ToModHandler::SaveXML(const pugi::xml_document& xml, const std::string& saveFileName)
{
    std::string path = saveFileName;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Both names first: a path outside the root stores nothing.
    std::string packName = GetPackName(path, outDir);
    std::string entryPath = GetPathName(path, outDir);
    QVN::Compress::MemoryOutputStream text;
    xml.save(text, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    AddOrChangeFile(packName, entryPath, Encryption::Encrypt(text.Bytes()));
}

void Kq02ToModHandler::AddOrChangeFile(const std::string& packName, const std::string& path,
                                       std::vector<uint8_t> buffer)
{
    // Returns before the store is touched, so empty data neither creates a pack nor marks one as
    // changed.
    if (buffer.empty()) {
        return;
    }
    std::string packKey = Normalised(packName);
    std::string entryKey = Normalised(path);
    // For a new key this inserts a null pointer, which is filled at once; later code walks the map
    // without a null test.
    auto& pack = DicPackInfo[packKey];
    if (!pack) {
        pack = std::make_unique<PackInfo>();
        pack->PackName = packKey;
    }
    pack->IsChange = true;
    ModFileHeadInfo* entry = pack->Find(entryKey);
    if (entry == nullptr) {
        entry = &pack->Add(entryKey);
    }
    // Warns only when another named file already wrote the entry in this run. Replacing an entry
    // that came from an old pack is silent, and so is a second write from the same file.
    if (entry->IsChange && !Source.empty() && !entry->Source.empty() && entry->Source != Source) {
        engine::Log::Warning("the entry " + entryKey + " of " + Source + " replaces the one of " + entry->Source);
    }
    entry->Source = Source;
    entry->IsChange = true;
    // Taken before the move, after which the buffer's size can no longer be relied on.
    entry->Length = static_cast<int64_t>(buffer.size());
    entry->Buffer = std::move(buffer);
}

std::string Kq02ToModHandler::GetPackName(const std::string& path, const std::string& outDir)
{
    if (outDir.empty()) {
        throw ArchiveError("no output root is set for " + path);
    }
    size_t cut = path.find_last_of("/\\");
    std::vector<std::string> folder =
        Components(cut == std::string::npos ? std::string_view() : std::string_view(path).substr(0, cut));
    std::vector<std::string> root = Components(outDir);
    // Whole components are compared, in exact case: "output/x.xml" does not lie under "out". With
    // root "out", "out/map/town/x.xml" gives "MAP/TOWN", and a file directly in the root gives an
    // empty name.
    if (cut == std::string::npos || folder.size() < root.size() ||
        !std::equal(root.begin(), root.end(), folder.begin())) {
        throw ArchiveError(path + " does not lie under the output root " + outDir);
    }
    std::string name;
    for (size_t i = root.size(); i < folder.size(); ++i) {
        name += (name.empty() ? "" : "/") + folder[i];
    }
    return UpperCase(name);
}

std::string Kq02ToModHandler::GetPathName(const std::string& path, const std::string& outDir)
{
    // Also proves that the path has a separator, since GetPackName throws otherwise; the cut below
    // relies on that.
    std::string pack = GetPackName(path, outDir);
    size_t cut = path.find_last_of("/\\");
    std::string file = path.substr(cut + 1);
    // Only the last extension goes: "a.b.xml" becomes "a.b". The entry path repeats its pack's
    // name, as in "MAP/TOWN/X".
    size_t dot = file.rfind('.');
    if (dot != std::string::npos) {
        file.resize(dot);
    }
    return Normalised(pack + "/" + file);
}

Big5Decoding Kq02ToModHandler::Big5ToUtf8Counted(std::span<const uint8_t> src)
{
    Big5Decoding result;
    iconv_t cd = iconv_open("UTF-8", "CP950");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw ArchiveError("the Big5 decoder (CP950) is not available");
    }
    std::string& out = result.text;
    // A two-byte Big5 character mostly becomes three bytes of UTF-8, hence the factor of one and a
    // half; this is a hint and not a limit.
    out.reserve(src.size() * 3 / 2 + 16);
    auto* in = const_cast<char*>(reinterpret_cast<const char*>(src.data()));
    size_t inLeft = src.size();
    std::array<char, 4096> chunk{};
    while (inLeft > 0) {
        char* to = chunk.data();
        size_t toLeft = chunk.size();
        size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(chunk.data(), chunk.size() - toLeft);
        // E2BIG only means the chunk is full. Its contents have been appended and the input
        // pointer has moved on, so the loop resumes there.
        if (done != static_cast<size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // An invalid or cut-off sequence: one replacement character for its first byte, then go on after it.
        if (result.firstBad < 0) {
            // The converter stops at the start of the bad sequence: with 10 bytes of input and 6
            // left, the offset is 4.
            result.firstBad = static_cast<int64_t>(src.size() - inLeft);
        }
        ++result.badCount;
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
        // Puts the converter back into its initial state before it goes on after the skipped byte.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return result;
}

std::string Kq02ToModHandler::Big5ToUtf8(std::span<const uint8_t> src)
{
    return Big5ToUtf8Counted(src).text;
}

void Kq02ToModHandler::WriteInt32(std::ostream& stream, int32_t value)
{
    QVN::Compress::PutInt32(stream, value);
}

int32_t Kq02ToModHandler::ReadInt32(std::istream& stream)
{
    std::array<uint8_t, 4> b{};
    ReadExactly(stream, b.data(), 4, "an Int32");
    // The step through 32 unsigned bits keeps the sign: four bytes of FF read as -1 and not as
    // 4294967295.
    return static_cast<int32_t>(static_cast<uint32_t>(QVN::Compress::ReadLittleEndian(b.data(), 4)));
}

void Kq02ToModHandler::WriteInt64(std::ostream& stream, int64_t value)
{
    std::array<char, 8> b{};
    for (int i = 0; i < 8; ++i) {
        // Lowest byte first: 258 is written as 02 01 and six zero bytes. The shift works on the
        // unsigned value, so negative numbers keep their bit pattern.
        b[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    }
    stream.write(b.data(), 8);
}

int64_t Kq02ToModHandler::ReadInt64(std::istream& stream)
{
    std::array<uint8_t, 8> b{};
    ReadExactly(stream, b.data(), 8, "an Int64");
    return static_cast<int64_t>(QVN::Compress::ReadLittleEndian(b.data(), 8));
}

void Kq02ToModHandler::WriteString(std::ostream& stream, std::string_view str)
{
    // The count is in bytes of UTF-8, not characters; "AB" takes six bytes in all.
    WriteInt32(stream, static_cast<int32_t>(str.size()));
    stream.write(str.data(), static_cast<std::streamsize>(str.size()));
}

std::string Kq02ToModHandler::ReadString(std::istream& stream)
{
    int64_t at = static_cast<int64_t>(stream.tellg());
    int32_t count = ReadInt32(stream);
    // Checked before the allocation, so a damaged count cannot ask for up to 2 GB. Zero is valid
    // and gives an empty string.
    if (count < 0 || count > QVN::Compress::BytesLeft(stream)) {
        throw ArchiveError("string count " + std::to_string(count) + " at byte " + std::to_string(at) +
                           " is negative or runs past the end");
    }
    std::string text(static_cast<size_t>(count), '\0');
    ReadExactly(stream, reinterpret_cast<uint8_t*>(text.data()), count, "a string");
    return text;
}

void Kq02ToModHandler::WriteBytes(std::ostream& stream, std::span<const uint8_t> bytes, bool isEncrypt)
{
    if (isEncrypt) {
        std::vector<uint8_t> frame = Encryption::Encrypt(bytes);
        stream.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
        return;
    }
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Kq02ToModHandler::ReadBytes(std::istream& stream, int32_t length, bool isEncrypt)
{
    int64_t at = static_cast<int64_t>(stream.tellg());
    if (length < 0 || length > QVN::Compress::BytesLeft(stream)) {
        throw ArchiveError(std::to_string(length) + " bytes at byte " + std::to_string(at) +
                           " are negative or run past the end");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    ReadExactly(stream, bytes.data(), length, "bytes");
    // The length is that of the stored frame; the decrypted result may have another size.
    return isEncrypt ? DecryptChecked(bytes, "frame at byte " + std::to_string(at)) : bytes;
}

void Kq02ToModHandler::WriteFromStream(std::ostream& destStream, std::istream& sourceStream, int64_t offset,
                                       int64_t length)
{
    // An earlier read to the end may have left the stream failed, and seeking would then do
    // nothing.
    sourceStream.clear();
    sourceStream.seekg(offset);
    // ReadBytes takes a 32-bit length, so a larger one is refused here and not cut down by the
    // cast.
    if (!sourceStream || offset < 0 || length < 0 || length > INT32_MAX) {
        throw ArchiveError("cannot copy " + std::to_string(length) + " bytes from byte " + std::to_string(offset));
    }
    // Copied as stored, without decrypting, so an encrypted entry arrives byte for byte the same.
    std::vector<uint8_t> bytes = ReadBytes(sourceStream, static_cast<int32_t>(length), false);
    WriteBytes(destStream, bytes, false);
}

std::vector<uint8_t> Kq02ToModHandler::DecryptChecked(std::span<const uint8_t> frame, const std::string& what)
{
    QVN::Compress::MemoryInputStream in(frame);
    QVN::Compress::MemoryOutputStream out;
    QVN::Compress::Info::FileChangeInfo job;
    // Both handles are non-owning; the local streams outlive the call that uses them.
    job.inputStream = QVN::Compress::Info::Borrow<std::istream>(in);
    job.outputStream = QVN::Compress::Info::Borrow<std::ostream>(out);
    std::string error;
    if (!QVN::Compress::LZMA::LZMAFile::TryDeCompress(job, &error)) {
        throw ArchiveError(what + " does not decode: " + error);
    }
    return out.TakeBytes();
}

std::string Kq02ToModHandler::UpperCase(std::string_view text)
{
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale makes keys independent of the system's language; under Turkish rules "i"
    // would not become "I". The text may change length, as "ß" becomes "SS".
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace kq2toxml
