/*
 * Exercises the store of mod packs and the pack file format. Entries enter through AddOrChangeFile
 * or SaveXML and are filed by pack name in DicPackInfo; the tests then inspect that map, or send a
 * pack through WriteData, WriteHeadInfo and WriteOffset in that order and load the bytes again
 * with ReadPackFile. The map is static and so shared by the tests, which therefore need it clean
 * at their start. HandPack and Head lay out pack files field by field, so that a single wrong
 * value can be given to the reader. The last test covers the mapping between pack names and file
 * names.
 */
#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/PackFileName.h"
#include "archive/PackInfo.h"
#include "archive/ArchiveTestFiles.h"
#include "archive/ConverterTestFiles.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

using namespace converter_test;
using kq2toxml::Kq02ToModHandler;
using kq2toxml::PackInfo;
using QVN::Compress::ArchiveError;
using QVN::Compress::MemoryInputStream;
using QVN::Compress::MemoryOutputStream;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ModPackStoreTest : public EngineTest
{
protected:
    // Uses at, so a pack that was never created throws and fails the test, where operator[] would
    // add a null slot. The key must be the normalised name, such as "MAPS".
    static PackInfo& Pack(const std::string& name) { return *Kq02ToModHandler::DicPackInfo.at(name); }

    // The whole pack file: data area, head record, offset record last.
    static std::vector<uint8_t> Written(PackInfo& pack, std::istream* old = nullptr)
    {
        MemoryOutputStream out;
        // The offset record must come last because it holds the place and length of the two areas
        // before it. Writing also changes the pack: its entries lose their change mark, so a
        // second write needs the old file to copy from.
        pack.WriteData(out, old);
        pack.WriteHeadInfo(out);
        pack.WriteOffset(out);
        return out.TakeBytes();
    }

    // DicPackInfo outlives a test, and checks such as the one for an empty map hold only if
    // nothing is left from the test before.
    FreshStore store;
};

TEST_F(ModPackStoreTest, AnEmptyBufferCreatesNothing)
{
    // Neither the entry nor its pack may appear, so the check is on the whole map and not on one
    // pack.
    Kq02ToModHandler::AddOrChangeFile("maps", "maps/big", {});
    EXPECT_TRUE(Kq02ToModHandler::DicPackInfo.empty());
}

TEST_F(ModPackStoreTest, AReplacedEntryKeepsItsPlaceAndTakesTheNewBytes)
{
    Kq02ToModHandler::AddOrChangeFile("maps", "maps/a", archive_test::Bytes("one"));
    Kq02ToModHandler::AddOrChangeFile("maps", "maps/b", archive_test::Bytes("two"));
    // Names a path that already exists. The order stays A, B, which shows that the entry is
    // replaced in place and not removed and appended.
    Kq02ToModHandler::AddOrChangeFile("maps", "maps/a", archive_test::Bytes("three"));
    EXPECT_THAT(EntryPaths("MAPS"), ElementsAre("MAPS/A", "MAPS/B"));
    const auto* entry = Pack("MAPS").Find("MAPS/A");
    EXPECT_EQ(*entry->Buffer, archive_test::Bytes("three"));
    // Length follows the new buffer: "three" has 5 bytes, where "one" had 3.
    EXPECT_EQ(entry->Length, 5);
    // The change mark is set on the entry and on its pack.
    EXPECT_TRUE(entry->IsChange);
    EXPECT_TRUE(Pack("MAPS").IsChange);
}

TEST_F(ModPackStoreTest, KeysAreNormalised)
{
    // Backslashes become slashes and letters become upper case, in the pack name and the entry
    // path alike.
    Kq02ToModHandler::AddOrChangeFile("maps\\sub", "maps\\sub\\Big", archive_test::Bytes("x"));
    EXPECT_THAT(EntryPaths("MAPS/SUB"), ElementsAre("MAPS/SUB/BIG"));
}

TEST_F(ModPackStoreTest, PackAndEntryNamesComeFromTheFoldersUnderTheRoot)
{
    struct Case
    {
        const char* path;
        const char* outDir;
        const char* pack;
        const char* entry;
    };
    // The pack is the folders between the root and the file; the entry is the pack, a slash and
    // the file name without its last extension, so c.d.xml gives C.D. A file directly under the
    // root has the empty pack, hence the leading slash in /MAGIC. Either separator works, and a
    // trailing slash on the root changes nothing.
    const Case cases[] = {
        {"out/units/Horse.shp", "out", "UNITS", "UNITS/HORSE"},
        {"out/ships/Junk.shp", "out/", "SHIPS", "SHIPS/JUNK"},
        {"out/ships/Junk.png", "out", "SHIPS", "SHIPS/JUNK"},
        {"out\\Magic.xml", "out", "", "/MAGIC"},
        {"out/Magic.xml", "out/", "", "/MAGIC"},
        {"out/a/b\\c.d.xml", "out", "A/B", "A/B/C.D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kq02ToModHandler::GetPackName(c.path, c.outDir), c.pack) << c.path << " under " << c.outDir;
        EXPECT_EQ(Kq02ToModHandler::GetPathName(c.path, c.outDir), c.entry) << c.path << " under " << c.outDir;
    }
    // None of these has a pack. "outer/x.xml" begins with the letters of "out" but lies in another
    // folder, so comparing plain prefixes would wrongly accept it. An empty root is refused too.
    for (const auto& [path, root] : {std::pair{"other/x.xml", "out"}, std::pair{"outer/x.xml", "out"},
                                     std::pair{"x.xml", "out"}, std::pair{"out/x.xml", ""}}) {
        try {
            Kq02ToModHandler::GetPackName(path, root);
            ADD_FAILURE() << path << " under " << root << " gave a pack";
        } catch (const ArchiveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(path));
        }
    }
}

TEST_F(ModPackStoreTest, TheSpriteAndSheetFormsOfOneNameShareAnEntryTheLaterWinning)
{
    // GetPathName drops the extension, so Junk.shp and Junk.png both become SHIPS/JUNK and the
    // second call replaces the bytes of the first.
    Kq02ToModHandler::AddOrChangeFile("SHIPS", Kq02ToModHandler::GetPathName("out/ships/Junk.shp", "out"),
                                      archive_test::Bytes("shp"));
    Kq02ToModHandler::AddOrChangeFile("SHIPS", Kq02ToModHandler::GetPathName("out/ships/Junk.png", "out"),
                                      archive_test::Bytes("png"));
    EXPECT_THAT(EntryPaths("SHIPS"), ElementsAre("SHIPS/JUNK"));
    EXPECT_EQ(*Pack("SHIPS").Find("SHIPS/JUNK")->Buffer, archive_test::Bytes("png"));
}

TEST_F(ModPackStoreTest, SaveXmlStoresTheDeclaredSheetCompressedAndNothingOutsideTheRoot)
{
    pugi::xml_document sheet;
    auto declaration = sheet.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    sheet.append_child("root").append_child("RECORD").append_attribute("NAME") = "劉備";
    Kq02ToModHandler::SaveXML(sheet, "out\\Magic.xml");
    // The text is compared whole: a UTF-8 byte order mark, the declaration, then elements indented
    // by two spaces.
    EXPECT_EQ(StoredSheet("", "/MAGIC"),
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n  <RECORD NAME=\"劉備\" />\n</root>\n");

    EXPECT_THROW(Kq02ToModHandler::SaveXML(sheet, "elsewhere\\Magic.xml"), ArchiveError);
    // With no output folder set there is no root to derive a pack from, so even a path of the form
    // accepted above is refused.
    Kq02ToModHandler::outDir.clear();
    EXPECT_THROW(Kq02ToModHandler::SaveXML(sheet, "out\\Wise.xml"), ArchiveError);
    // The one sheet stored first is still the only entry, so neither refused call left anything
    // behind.
    EXPECT_EQ(EntryPaths("").size(), 1u);
}

TEST_F(ModPackStoreTest, ByteRoutinesKeepLargeOffsetsAndCountStringsInUtf8Bytes)
{
    MemoryOutputStream out;
    // Neither number fits in 32 bits, so a reader or writer that narrowed the value would fail
    // here.
    Kq02ToModHandler::WriteInt64(out, (int64_t(1) << 31) + 7);
    Kq02ToModHandler::WriteInt64(out, int64_t(1) << 40);
    Kq02ToModHandler::WriteString(out, "劉備");
    // Two 8-byte integers, a 4-byte string count and 6 bytes of text: each of the two characters
    // takes 3 bytes in UTF-8, so the count written is 6 and not 2.
    EXPECT_EQ(out.Bytes().size(), 16u + 4u + 6u);
    MemoryInputStream in(out.TakeBytes());
    EXPECT_EQ(Kq02ToModHandler::ReadInt64(in), (int64_t(1) << 31) + 7);
    EXPECT_EQ(Kq02ToModHandler::ReadInt64(in), int64_t(1) << 40);
    EXPECT_EQ(Kq02ToModHandler::ReadString(in), "劉備");
    // The stream is used up by now; reading on must throw and not return a made-up number.
    EXPECT_THROW(Kq02ToModHandler::ReadInt32(in), ArchiveError);
}

TEST_F(ModPackStoreTest, APackWithNoEntriesWritesAHeadOfItsNameAndNoData)
{
    PackInfo pack;
    pack.PackName = "EMPTY";
    MemoryOutputStream out;
    // False here means that no data was written. The head and the offset record still follow, and
    // the file can be read back.
    EXPECT_FALSE(pack.WriteData(out, nullptr));
    EXPECT_EQ(pack.DataLength, 0);
    EXPECT_TRUE(pack.WriteHeadInfo(out));
    pack.WriteOffset(out);
    PackInfo back;
    MemoryInputStream in(out.TakeBytes());
    back.ReadPackFile(in, "empty");
    EXPECT_EQ(back.PackName, "EMPTY");
    EXPECT_TRUE(back.Entries().empty());
}

TEST_F(ModPackStoreTest, ASmallAreaWrittenWholeIsASuccess)
{
    Kq02ToModHandler::AddOrChangeFile("P", "P/A", archive_test::Bytes("tiny"));
    MemoryOutputStream out;
    // Counterpart of the empty pack: even four bytes of data make the result true.
    EXPECT_TRUE(Pack("P").WriteData(out, nullptr));
    EXPECT_EQ(Pack("P").DataLength, 4);
    EXPECT_TRUE(Pack("P").WriteHeadInfo(out));
}

TEST_F(ModPackStoreTest, APackRoundTripsAndARewriteCopiesTheUnchangedEntries)
{
    const std::vector<uint8_t> a = archive_test::RandomBytes(500, 1);
    const std::vector<uint8_t> b = archive_test::Bytes("二號");
    const std::vector<uint8_t> c = archive_test::RandomBytes(70, 3);
    Kq02ToModHandler::AddOrChangeFile("P", "P/A", a);
    Kq02ToModHandler::AddOrChangeFile("P", "P/B", b);
    Kq02ToModHandler::AddOrChangeFile("P", "P/C", c);
    std::vector<uint8_t> first = Written(Pack("P"));
    // Writing settles an entry, which is what makes the old file necessary for a later rewrite.
    EXPECT_FALSE(Pack("P").Find("P/A")->IsChange);

    // Reads a pack and then each entry's bytes from the same stream. The bytes are copied into a
    // map because the stream ends with the lambda; the map also sorts them by path, so the
    // comparison does not depend on entry order.
    auto read = [](const std::vector<uint8_t>& file) {
        auto pack = std::make_unique<PackInfo>();
        MemoryInputStream in(file);
        pack->ReadPackFile(in, "pack");
        std::map<std::string, std::vector<uint8_t>> bytes;
        for (const auto& entry : pack->Entries()) {
            entry->ReadBuffer(in);
            bytes[entry->Path] = *entry->Buffer;
        }
        return std::pair{std::move(pack), bytes};
    };
    auto [loaded, bytes] = read(first);
    EXPECT_EQ(loaded->PackName, "P");
    EXPECT_THAT(bytes, ElementsAre(std::pair{std::string("P/A"), a}, std::pair{std::string("P/B"), b},
                                   std::pair{std::string("P/C"), c}));

    // Loaded settled from the old file, one entry changed, then rewritten from the old file.
    Kq02ToModHandler::DicPackInfo["P"] = std::make_unique<PackInfo>();
    // This stream serves twice, for the head here and for the bytes of P/A and P/C during the
    // rewrite, so it has to live until Written returns.
    MemoryInputStream oldFile(first);
    Pack("P").ReadPackFile(oldFile, "old");
    const std::vector<uint8_t> changed = archive_test::Bytes("新的");
    Kq02ToModHandler::AddOrChangeFile("P", "P/B", changed);
    std::vector<uint8_t> second = Written(Pack("P"), &oldFile);
    auto [reloaded, rebytes] = read(second);
    EXPECT_THAT(rebytes, ElementsAre(std::pair{std::string("P/A"), a}, std::pair{std::string("P/B"), changed},
                                     std::pair{std::string("P/C"), c}));
}

TEST_F(ModPackStoreTest, ASettledEntryWithNoOldFileIsRefused)
{
    Kq02ToModHandler::AddOrChangeFile("P", "P/A", archive_test::Bytes("one"));
    // Settles P/A. The next write gets no old file, so there is nowhere to copy the entry from:
    // WriteData returns false and logs exactly one error, which names the entry.
    Written(Pack("P"));
    MemoryOutputStream out;
    EXPECT_FALSE(Pack("P").WriteData(out, nullptr));
    EXPECT_THAT(log.Texts(engine::LogType::Error), ElementsAre(HasSubstr("P/A")));
}

// A pack file built by hand: data, a head record of the given bytes, the offset record.
std::vector<uint8_t> HandPack(const std::vector<uint8_t>& data, const std::vector<uint8_t>& head, bool frameHead = true,
                              int64_t headOffsetShift = 0)
{
    MemoryOutputStream out;
    // The last argument chooses between raw and framed bytes. The data goes in raw, so entry
    // offsets count directly into it; an unframed head is how the undecodable case is made.
    Kq02ToModHandler::WriteBytes(out, data, false);
    int64_t headOffset = static_cast<int64_t>(out.tellp());
    Kq02ToModHandler::WriteBytes(out, head, frameHead);
    // Measured from the stream, because framing changes the size of the head.
    int64_t headLength = static_cast<int64_t>(out.tellp()) - headOffset;
    // The offset record is four 8-byte integers, 32 bytes in all: data offset, data length, head
    // offset and head length. With ten bytes of data the head offset is 10, and a shift of 1000
    // makes it 1010, past the end of these small files.
    Kq02ToModHandler::WriteInt64(out, 0);
    Kq02ToModHandler::WriteInt64(out, static_cast<int64_t>(data.size()));
    Kq02ToModHandler::WriteInt64(out, headOffset + headOffsetShift);
    Kq02ToModHandler::WriteInt64(out, headLength);
    return out.TakeBytes();
}

// Lays out an unframed head: the name with its byte count, the entry count, then path, offset and
// length for each line. Both counts can be made to contradict what follows them.
std::vector<uint8_t> Head(const std::string& name, int32_t count,
                          const std::vector<std::tuple<std::string, int64_t, int64_t>>& lines,
                          int32_t nameCount = -1)
{
    MemoryOutputStream out;
    // Only -1 stands for the real size of the name. Other values are written as given, so -5 puts
    // a count of -5 before the one byte of "P".
    Kq02ToModHandler::WriteInt32(out, nameCount >= 0 || nameCount < -1 ? nameCount : static_cast<int32_t>(name.size()));
    out.write(name.data(), static_cast<std::streamsize>(name.size()));
    Kq02ToModHandler::WriteInt32(out, count);
    for (const auto& [path, offset, length] : lines) {
        Kq02ToModHandler::WriteString(out, path);
        Kq02ToModHandler::WriteInt64(out, offset);
        Kq02ToModHandler::WriteInt64(out, length);
    }
    return out.TakeBytes();
}

TEST_F(ModPackStoreTest, MalformedPacksAreErrorsNamingThePlace)
{
    const std::vector<uint8_t> data = archive_test::Bytes("0123456789");
    const std::vector<uint8_t> good = HandPack(data, Head("P", 1, {{"P/A", 0, 10}}));
    struct Case
    {
        const char* name;
        std::vector<uint8_t> file;
        const char* message;
    };
    // Each case breaks one thing. Twenty bytes are fewer than the 32 of the offset record. An
    // entry at 8 with length 10 ends at 18, which is inside the file but past the ten bytes of
    // data. The duplicate entries cover 0 to 5 and 5 to 10, both valid ranges, so only the path is
    // at fault.
    const Case cases[] = {
        {"truncated offset record", std::vector<uint8_t>(good.begin(), good.begin() + 20), "offset record"},
        {"head offset past the end", HandPack(data, Head("P", 1, {{"P/A", 0, 10}}), true, 1000), "head record"},
        {"negative string count", HandPack(data, Head("P", 0, {}, -5)), "string count -5"},
        {"huge string count", HandPack(data, Head("P", 0, {}, INT32_MAX)), "string count 2147483647"},
        {"huge entry count", HandPack(data, Head("P", INT32_MAX, {})), "entry count"},
        {"entry past the end", HandPack(data, Head("P", 1, {{"P/A", 4, 1 << 30}})), "P/A"},
        {"entry outside the data area", HandPack(data, Head("P", 1, {{"P/A", 8, 10}})), "data area"},
        {"duplicate path", HandPack(data, Head("P", 2, {{"P/A", 0, 5}, {"P/A", 5, 5}})), "duplicate entry path P/A"},
        {"undecodable head", HandPack(data, archive_test::RandomBytes(120, 9), false), "does not decode"},
    };
    // The undamaged file is read first, so a failure below comes from the damage and not from the
    // builders.
    EXPECT_NO_THROW({
        PackInfo pack;
        MemoryInputStream in(good);
        pack.ReadPackFile(in, "good.modpack");
    });
    for (const auto& c : cases) {
        PackInfo pack;
        MemoryInputStream in(c.file);
        try {
            pack.ReadPackFile(in, "bad.modpack");
            ADD_FAILURE() << c.name << " was read";
        } catch (const ArchiveError& e) {
            // The message must carry the file name passed in as well as the place of the damage.
            // Another exception type, such as one from a huge allocation, is not caught here and
            // fails the test.
            EXPECT_THAT(e.what(), HasSubstr("bad.modpack")) << c.name;
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name << ": " << e.what();
        }
    }
}

TEST(PackFileNameTest, EveryPackNameHasOneFlatFileNameAndBack)
{
    // A slash becomes %2F and a percent sign %25. The escape keeps the file of the nameless pack,
    // %root, apart from that of a pack really called %ROOT.
    const std::pair<const char*, const char*> cases[] = {
        {"", "%root.modpack"}, {"UNITS", "UNITS.modpack"}, {"A/B", "A%2FB.modpack"}, {"50%", "50%25.modpack"},
        {"%ROOT", "%25ROOT.modpack"}};
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(kq2toxml::PackFileName(name), file);
        EXPECT_EQ(kq2toxml::PackNameOfFile(file), std::optional<std::string>(name));
    }
    // Names that PackFileName would not produce give no pack: another extension, an empty stem, a
    // cut-off escape, or %41 for a letter that needs no escape. One pack therefore cannot be
    // reached through two spellings.
    for (const char* other : {"x.upk", ".modpack", "a%2.modpack", "a%41.modpack", "modpack"}) {
        EXPECT_EQ(kq2toxml::PackNameOfFile(other), std::nullopt) << other;
    }
}

} // namespace
