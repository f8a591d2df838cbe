/*
 * These tests run the convert tool on a copied source tree with sprites added, then look at its
 * messages, its exit code and the packs it writes. Packs are checked through the tool's own list
 * and extract commands, or read straight from disk with ReadPack when the stored bytes matter. The
 * converter keeps its packs in a static store, so the fixture resets it after each test. The cases
 * cover a normal run, different numbers of jobs, name clashes, broken input and extraction that
 * would leave the target folder.
 */
#include "archive/ArchiveTestFiles.h"
#include "archive/ConvertTool.h"
#include "archive/ConverterTestFiles.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/ShpHandler.h"
#include "engine/resources/Texture.h"
#include "framework/ShpWriter.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <sstream>

using namespace archive_test;
using converter_test::Legacy;
using kq2toxml::Kq02ToModHandler;
using kq2toxml::RunConvertTool;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// A sprite of the given size with a diagonal band of colours and the rest clear, as an SHP file.
std::vector<uint8_t> BandSprite(int w, int h, int ax, int ay)
{
    ShpPicture picture;
    picture.width = w;
    picture.height = h;
    picture.hotSpotX = ax;
    picture.hotSpotY = ay;
    picture.pixels.assign(static_cast<size_t>(w * h), engine::Color32{0, 0, 0, 0});
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // The band is up to three pixels wide, and what lies beyond it is clear and can be
            // trimmed. With 12 x 9 the last row, 8, colours columns 7 to 9, so columns 10 and 11
            // stay empty.
            if (std::abs(c - r) <= 1) {
                picture.pixels[static_cast<size_t>(r * w + c)] =
                    engine::Color32{static_cast<uint8_t>(c * 20), static_cast<uint8_t>(r * 30), 200, 255};
            }
        }
    }
    return *ShpWriter::Encode(picture);
}

// Every pixel is opaque, so there is no clear edge to trim and the picture keeps its size.
std::vector<uint8_t> FlatPng(int w, int h)
{
    auto texture = engine::Texture::Create(w, h);
    texture->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w * h), engine::Color32{90, 60, 30, 255}));
    return texture->EncodeToPNG();
}

// Inside this namespace the name hides archive_test's StoredEntry, which has an id and other field
// names.
struct StoredEntry
{
    std::string path;
    std::vector<uint8_t> bytes;
};

// The entries of a pack file in order, with their bytes.
std::vector<StoredEntry> ReadPack(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    kq2toxml::PackInfo pack;
    pack.ReadPackFile(in, file.string());
    std::vector<StoredEntry> entries;
    for (const auto& entry : pack.Entries()) {
        // The entry's bytes come from the same stream the pack was read from, so it has to stay
        // open through the loop.
        entry->ReadBuffer(in);
        entries.push_back({entry->Path, *entry->Buffer});
    }
    return entries;
}

// Gives each test its own source tree under a temporary folder. The members are declared last but
// are made before the constructor's body runs, so the body can already use the folder.
class ConvertSpritesTest : public EngineTest
{
protected:
    ConvertSpritesTest()
    {
        // Work is done on a copy, so tests can add and break files without touching the shared
        // ones.
        fs::copy(Legacy(), dir / "src", fs::copy_options::recursive);
        WriteBytes(dir / "src/sprites/Horse.shp", BandSprite(12, 9, 3, 4));
        // The upper-case ending and the subfolder are on purpose: the file must still convert, and
        // into a pack of its own.
        WriteBytes(dir / "src/sprites/foot/Spear.SHP", BandSprite(7, 20, 0, 0));
        WriteBytes(dir / "src/sprites/Flag.png", FlatPng(6, 5));
        WriteFile(dir / "src/sprites/Flag.png.info.txt", "anchor\n1,4,6,5\n");
        // The two ship files differ only in their ending, so both claim the entry SPRITES/SHIP.
        WriteBytes(dir / "src/sprites/ship.shp", BandSprite(4, 4, 1, 1));
        WriteBytes(dir / "src/sprites/ship.png", FlatPng(2, 2));
        for (int i = 0; i < 12; ++i) {
            // Twelve sprites from 5 x 30 to 16 x 19, each of another size, give several jobs
            // something to share.
            WriteBytes(dir / ("src/sprites/many/s" + std::to_string(i) + ".shp"), BandSprite(5 + i, 30 - i, i, 2));
        }
    }
    // Without this the next test would start with the packs of this one.
    ~ConvertSpritesTest() override { Kq02ToModHandler::ResetStore(); }

    int Run(const std::vector<std::string>& args)
    {
        // Both streams are emptied first, so each check sees the messages of the last run alone.
        out.str("");
        err.str("");
        return RunConvertTool(args, out, err, false);
    }
    std::string Src() const { return (dir / "src").string(); }

    TempFolder dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ConvertSpritesTest, TablesAndSpritesBecomePacksThatListAndExtract)
{
    ASSERT_EQ(Run({"convert", "--jobs", "1", Src(), (dir / "out").string()}), 0) << err.str();
    // The 16 sprites are Horse, Spear, Flag, one ship and the twelve in the folder many; the
    // replaced ship picture is not counted.
    EXPECT_THAT(out.str(), HasSubstr("converted 24 files into 17 sheets and 16 sprites in 6 packs ("));
    EXPECT_THAT(err.str(), HasSubstr("the entry SPRITES/SHIP of " + (dir / "src/sprites/ship.shp").string() +
                                     " replaces the one of " + (dir / "src/sprites/ship.png").string()));

    ASSERT_EQ(Run({"list", (dir / "out/SPRITES.modpack").string()}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("SPRITES/HORSE\t"));
    EXPECT_THAT(out.str(), HasSubstr("\tsprite\n"));
    EXPECT_THAT(out.str(), HasSubstr("3 entries in the pack \"SPRITES\""));

    // A pack is named after its folder, with the slash written as %2F, and the source folder
    // itself becomes %root. All four are extracted into one folder, so the checks below see them
    // together.
    for (const char* pack : {"SPRITES", "SPRITES%2FFOOT", "SCENARIO", "%root"}) {
        SCOPED_TRACE(pack);
        ASSERT_EQ(Run({"extract", (dir / "out" / (std::string(pack) + ".modpack")).string(), (dir / "seen").string()}),
                  0)
            << err.str();
        EXPECT_THAT(out.str(), HasSubstr("entries of the pack"));
    }
    std::map<std::string, std::string> seen = ReadTree(dir / "seen");
    int pictures = 0;
    for (const auto& [path, content] : seen) {
        SCOPED_TRACE(path);
        const std::vector<uint8_t> bytes(content.begin(), content.end());
        if (path.ends_with(".png")) {
            EXPECT_TRUE(engine::Texture::FromPNG(bytes, path));
            // Each picture must come with its side file.
            EXPECT_EQ(seen.count(path + ".info.txt"), 1u);
            ++pictures;
        } else if (path.ends_with(".xml")) {
            pugi::xml_document xml;
            EXPECT_TRUE(xml.load_buffer(content.data(), content.size()));
        }
    }
    // Horse, Flag and ship come from SPRITES and Spear from its subfolder. The pack of the folder
    // many is not extracted.
    EXPECT_EQ(pictures, 4);
    // The band of the 12 x 9 sprite with anchor (3, 4) covers columns 0 to 9; the side file holds the anchor from the
    // top-left corner.
    EXPECT_EQ(seen["SPRITES/HORSE.png.info.txt"], "anchor x from the left, anchor y from the top, width, height\n"
                                                  "3,4,10,9\n");
    // Only the text from the first line end on is compared, so the heading does not matter. The
    // numbers are those of the side file next to Flag.png, so its anchor came through.
    EXPECT_EQ(seen["SPRITES/FLAG.png.info.txt"].substr(seen["SPRITES/FLAG.png.info.txt"].find('\n')), "\n1,4,6,5\n");
    auto ship = engine::Texture::FromPNG(Bytes(seen["SPRITES/SHIP.png"]), "ship");
    ASSERT_TRUE(ship);
    // The SHP ship is 4 wide and the PNG one 2, so this shows which of the two was kept.
    EXPECT_EQ(ship->GetWidth(), 4);
}

TEST_F(ConvertSpritesTest, OneJobAndSeveralGiveTheSameEntriesInTheSameOrder)
{
    ASSERT_EQ(Run({"convert", "--jobs", "1", Src(), (dir / "one").string()}), 0) << err.str();
    ASSERT_EQ(Run({"convert", "--jobs", "4", Src(), (dir / "four").string()}), 0) << err.str();
    std::set<std::string> packs;
    for (const auto& item : fs::directory_iterator(dir / "one")) {
        // The set gives a fixed order, as a directory iterator promises none.
        packs.insert(item.path().filename().string());
    }
    EXPECT_EQ(packs.size(), 6u);
    for (const std::string& pack : packs) {
        SCOPED_TRACE(pack);
        std::vector<StoredEntry> one = ReadPack(dir / "one" / pack);
        std::vector<StoredEntry> four = ReadPack(dir / "four" / pack);
        // This has to stop the test on a mismatch, since the loop indexes both lists by the size
        // of the first.
        ASSERT_EQ(one.size(), four.size());
        for (size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(one[i].path, four[i].path);
            if (kq2toxml::ShpHandler::IsTrimmedPng(one[i].bytes)) {
                // Sprites are stored as PNG files without filler, so their bytes must match
                // exactly.
                EXPECT_EQ(one[i].bytes, four[i].bytes);
            } else {
                // Frames differ only in their random filler.
                EXPECT_EQ(Kq02ToModHandler::DecryptChecked(one[i].bytes, "one"),
                          Kq02ToModHandler::DecryptChecked(four[i].bytes, "four"));
            }
        }
    }
}

TEST_F(ConvertSpritesTest, ASpriteNamedLikeASheetOfItsFolderReplacesItWithAWarning)
{
    // The entry name drops the ending and is in upper case, so this picture and the sheet
    // MESSAGE.INI both become /MESSAGE.
    WriteBytes(dir / "src/Message.png", FlatPng(3, 3));
    ASSERT_EQ(Run({"convert", Src(), (dir / "out").string()}), 0) << err.str();
    EXPECT_THAT(err.str(), HasSubstr("the entry /MESSAGE of " + (dir / "src/Message.png").string() +
                                     " replaces the one of " + (dir / "src/MESSAGE.INI").string()));
    ASSERT_EQ(Run({"list", (dir / "out/%root.modpack").string()}), 0) << err.str();
    // The pattern leaves the two numbers open and checks that the entry left is the sprite.
    EXPECT_THAT(out.str(), testing::ContainsRegex("/MESSAGE\t[0-9]+\t[0-9]+\tsprite\n"));
}

TEST_F(ConvertSpritesTest, ABadSpriteIsReportedAndTheOthersConvert)
{
    // Five bytes of text stand for an SHP file cut short. The PNG of the same name fails by
    // itself, so the run counts two failures.
    WriteFile(dir / "src/sprites/Broken.shp", "short");
    WriteFile(dir / "src/sprites/Broken.png", "not a picture");
    // A side file without its picture makes neither an entry nor a failure.
    WriteFile(dir / "src/sprites/Lonely.png.info.txt", "a side file alone\n1,1,1,1\n");
    // The exit code is 1 although the packs are written, so a caller can tell that something was
    // left out.
    EXPECT_EQ(Run({"convert", "--jobs", "3", Src(), (dir / "out").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("sprites/Broken.shp: the SHP file is rejected: the file has 5 bytes"));
    EXPECT_THAT(err.str(), HasSubstr("sprites/Broken.png: the picture cannot be decoded: it is not a PNG file"));
    EXPECT_THAT(out.str(), HasSubstr("16 sprites in 6 packs"));
    EXPECT_THAT(out.str(), HasSubstr(", 2 failed"));
    std::vector<StoredEntry> sprites = ReadPack(dir / "out/SPRITES.modpack");
    // Horse, Flag and ship remain. Spear and the twelve others are in the packs of their own
    // folders.
    EXPECT_EQ(sprites.size(), 3u);
}

TEST_F(ConvertSpritesTest, ExtractSkipsEntriesThatWouldLeaveTheFolder)
{
    ASSERT_EQ(Run({"convert", Src(), (dir / "out").string()}), 0) << err.str();
    // A link already in the folder that leads out of it.
    fs::create_directories(dir / "elsewhere");
    fs::create_directories(dir / "seen");
    // The entry paths hold nothing unusual here; it is the link that would carry SPRITES/HORSE
    // into the other folder. Comparing path text alone would not find this.
    fs::create_directory_symlink(dir / "elsewhere", dir / "seen/SPRITES");
    EXPECT_EQ(Run({"extract", (dir / "out/SPRITES.modpack").string(), (dir / "seen").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("entry \"SPRITES/HORSE\" skipped: it leads outside the target folder"));
    EXPECT_THAT(out.str(), HasSubstr("extracted 0 of 3 entries"));
    // The message is not enough: nothing may have been written through the link.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));

    // An entry path with a ".." segment, in a pack written by hand.
    Kq02ToModHandler::ResetStore();
    // The pack is filled through the store directly, because converting real files would not give
    // such a path. The good entry beside it shows that the others are still extracted.
    Kq02ToModHandler::AddOrChangeFile("X", "X/../../EVIL", Frame(Bytes("<a/>")));
    Kq02ToModHandler::AddOrChangeFile("X", "X/GOOD", Frame(Bytes("<b/>")));
    {
        // The inner block closes the file, so all of it is on disk before extract opens it.
        std::ofstream file(dir / "X.modpack", std::ios::binary);
        kq2toxml::PackInfo& pack = *Kq02ToModHandler::DicPackInfo["X"];
        ASSERT_TRUE(pack.WriteData(file, nullptr));
        ASSERT_TRUE(pack.WriteHeadInfo(file));
        pack.WriteOffset(file);
    }
    EXPECT_EQ(Run({"extract", (dir / "X.modpack").string(), (dir / "x").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("entry \"X/../../EVIL\" skipped: it has a \"..\" segment"));
    // Compares the whole tree, so an extra file anywhere in the folder would fail the test too.
    EXPECT_EQ(ReadTree(dir / "x"), (std::map<std::string, std::string>{{"X/GOOD.xml", "<b/>"}}));
    // From the folder x, the path X/../../EVIL goes down one step and up two, so the file would
    // have landed here, beside x.
    EXPECT_FALSE(fs::exists(dir / "EVIL.xml"));
}

} // namespace
