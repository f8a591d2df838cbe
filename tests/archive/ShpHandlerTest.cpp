/*
 * Checks how SHP sprites and PNG pictures become the stored form, in which 16 bytes of geometry
 * replace the first 16 bytes of a PNG. Most tests lay out an input in memory, give it to ShpReader
 * and turn its Buffer back into a texture through RestorePng, so pixels are compared bottom row
 * first. The HandlerShape tests instead read files from a temporary folder and look for the result
 * in the static store of Kq02ToModHandler. That store outlives a test, so the fixture resets it at
 * the end.
 */
#include "archive/ShpHandler.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveTestFiles.h"
#include "archive/Kq02ToModHandler.h"
#include "engine/resources/Texture.h"
#include "framework/ShpWriter.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <sstream>

using namespace archive_test;
using kq2toxml::Kq02ToModHandler;
using kq2toxml::ShpColor;
using kq2toxml::ShpHandler;
using Reader = kq2toxml::ShpHandler::ShpReader;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr ShpColor Clear{0, 0, 0, 0};
// Closes a row when it stands where a run head is expected. Inside a run the same value is an
// ordinary pixel.
constexpr uint16_t End = 0xFFFF;

// The worked sprite: 3 x 2, anchor (1, 1); the top row red and green at columns 0 and 1, the bottom row blue at
// column 1.
// clang-format off
const std::vector<uint8_t> kWorkedShp = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // not read
    3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,             // W, H, anchor x, anchor y
    44, 0, 0, 0, 54, 0, 0, 0,                                   // row offsets
    0x00, 0x00, 0x02, 0x00, 0x00, 0xF8, 0xE0, 0x07, 0xFF, 0xFF, // column 0, two pixels
    0x01, 0x00, 0x01, 0x00, 0x1F, 0x00, 0xFF, 0xFF,             // column 1, one pixel
};
// clang-format on

class ShpHandlerTest : public EngineTest
{
protected:
    // HandlerShape fills a static store; entries left there would be seen by whichever test runs
    // next.
    ~ShpHandlerTest() override { Kq02ToModHandler::ResetStore(); }
};

// The PNG inside a converted sprite, bottom row first as textures hold it.
std::shared_ptr<engine::Texture> Picture(const Reader& reader)
{
    // The buffer begins with geometry instead of the PNG signature, so it has to be restored
    // before a PNG decoder can take it.
    std::vector<uint8_t> png = ShpHandler::RestorePng(*reader.Buffer);
    return engine::Texture::FromPNG(png, "converted");
}

// The PNG colour type of a converted sprite: 2 for RGB, 6 for RGBA.
int ColourType(const Reader& reader)
{
    // In a PNG, width and height stand at bytes 16 and 20, the bit depth at 24 and the colour type
    // at 25. The geometry replaces exactly 16 bytes, so the position holds in the converted buffer
    // as well.
    return reader.Buffer->at(25);
}

std::vector<uint8_t> Shp(int w, int h, int ax, int ay, const std::vector<std::vector<uint16_t>>& rows)
{
    // ShpRect takes the anchor first, while this helper takes the size first. All four are
    // integers, so mixing up the order would still compile.
    return ShpWriter::Layout(ShpRect{ax, ay, w, h}, rows);
}

// An SHP whose rows are fully covered, except the file-row/column pairs given as holes.
std::vector<uint8_t> OpaqueShp(int w, int h, int ax, int ay, uint16_t colour = 0x1234)
{
    std::vector<std::vector<uint16_t>> rows(static_cast<size_t>(h));
    for (auto& row : rows) {
        // A row is a run head of start column and count, the pixels, then End. A width of 2 gives
        // 0, 2, colour, colour, End.
        row = {0, static_cast<uint16_t>(w)};
        row.insert(row.end(), static_cast<size_t>(w), colour);
        row.push_back(End);
    }
    return Shp(w, h, ax, ay, rows);
}

// A PNG made by the engine's own encoder, from pixels given bottom row first.
std::vector<uint8_t> EnginePng(int w, int h, const std::vector<ShpColor>& pixels)
{
    auto texture = engine::Texture::Create(w, h);
    texture->SetPixels32(pixels);
    return texture->EncodeToPNG();
}

std::vector<uint8_t> OpaquePng(int w, int h)
{
    return EnginePng(w, h, std::vector<ShpColor>(static_cast<size_t>(w * h), ShpColor{10, 20, 30, 255}));
}

TEST_F(ShpHandlerTest, TheWorkedSpriteGivesItsHeadAndPixels)
{
    // Row offsets count from the start of the file: 20 unread bytes, 16 of head and 8 of offsets
    // put the first row at 44, and its 10 bytes put the second at 54.
    Reader reader(kWorkedShp, "worked.shp", std::nullopt);
    ASSERT_TRUE(reader.Buffer);
    // Four little-endian 32-bit integers: X, Y, width and height. Column 2 is never drawn, so the
    // width shrinks from 3 to 2. Y is counted from the bottom edge: height 2 minus anchor row 1
    // gives 1.
    EXPECT_THAT(std::vector<uint8_t>(reader.Buffer->begin(), reader.Buffer->begin() + 16),
                ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0));
    // The bottom row leaves column 0 uncovered, so the picture needs an alpha channel.
    EXPECT_EQ(ColourType(reader), 6);
    auto png = Picture(reader);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->GetWidth(), 2);
    ASSERT_EQ(png->GetHeight(), 2);
    // Red 0xF800, green 0x07E0 and blue 0x001F keep 4 bits per channel; opaque stays opaque.
    EXPECT_EQ(png->GetPixel32(0, 1), (ShpColor{240, 0, 0, 255}));
    EXPECT_EQ(png->GetPixel32(1, 1), (ShpColor{0, 240, 0, 255}));
    EXPECT_EQ(png->GetPixel32(0, 0), Clear);
    EXPECT_EQ(png->GetPixel32(1, 0), (ShpColor{0, 0, 240, 255}));
    // Past the head, the bytes are the PNG's own.
    EXPECT_EQ(std::vector<uint8_t>(reader.Buffer->begin() + 16, reader.Buffer->begin() + 20),
              (std::vector<uint8_t>{0, 0, 0, 2}));
}

// The expected geometry after cutting, with x counted from the left edge and y from the bottom
// edge of the cut picture.
struct Geometry
{
    int32_t x, y, width, height;
};

// The name matters, because its extension tells an SHP from a picture, in either letter case. An
// absent sideFile means that there is none; otherwise it holds the side file's text.
struct GeometryCase
{
    const char* behaviour;
    Geometry expected;
    std::vector<uint8_t> file;
    std::string name = "sprite.shp";
    std::optional<std::string> sideFile = std::nullopt;
};

std::vector<GeometryCase> GeometryCases()
{
    const uint16_t px = 0x4321;
    std::vector<std::vector<uint16_t>> tenByEight(8, std::vector<uint16_t>{End});
    // Rows 2 to 4 cover columns 3 to 6, a box of 4 x 3. The anchor (5, 4) becomes x = 5 - 3 = 2.
    // Its y is 8 - 4 = 4 from the bottom, less the 3 empty rows cut off below, which gives 1.
    for (int row = 2; row <= 4; ++row) {
        tenByEight[static_cast<size_t>(row)] = {3, 4, px, px, px, px, End};
    }
    const std::vector<uint8_t> png = OpaquePng(5, 4);
    // The centre uses whole halves: 5 x 7 gives x = 2 and y = 7 - 3 = 4. In the low-byte case the
    // sprite is 300 wide so that column 255 exists; taking 0x00FF for a run head would make the
    // box 256 wide instead of 1. Side-file anchors are turned over in the same way: row 1 of a
    // picture 4 high gives y = 3, and an unreadable row counts as 0 and gives 4. An x may be
    // negative.
    return {
        {"an anchor of (0, 0) is the centre", {2, 4, 5, 7}, OpaqueShp(5, 7, 0, 0)},
        {"an anchor of (0, 5) is kept", {0, 2, 5, 7}, OpaqueShp(5, 7, 0, 5), "a.SHP"},
        {"the visible box is cut out and the anchor moves with it",
         {2, 1, 4, 3},
         Shp(10, 8, 5, 4, tenByEight),
         "b.Shp"},
        {"a sprite touching all four borders is not cut",
         {1, 3, 5, 4},
         Shp(5, 4, 1, 1, {{0, 1, px, End}, {End}, {End}, {4, 1, px, End}})},
        {"a first word FF FF is an empty row", {1, 1, 1, 1}, Shp(3, 2, 2, 1, {{End}, {1, 1, px, End}})},
        {"a run head with FF in its low byte ends the row",
         {1, 0, 1, 1},
         Shp(300, 1, 1, 1, {{0, 1, px, 0x00FF, 1, px, End}})},
        {"a run head with FF in its high byte ends the row",
         {1, 0, 1, 1},
         Shp(3, 1, 1, 1, {{0, 1, px, 0xFF01, 1, px, End}})},
        {"a run of count 0 draws nothing and is followed by a head",
         {1, 0, 1, 1},
         Shp(3, 1, 1, 1, {{2, 0, 0, 1, px, End}})},
        {"a picture without a side file is anchored at its centre", {2, 2, 5, 4}, png, "p.png"},
        {"a side file gives the anchor from its second line", {3, 3, 5, 4}, png, "p.png", "any\n 3 ,+1,40,40\n"},
        {"a side-file field that is no integer counts as 0", {12, 4, 5, 4}, png, "p.png", "head\n12,x,40,40\n"},
        {"a side file anchor of (0, 0) is the centre", {2, 2, 5, 4}, png, "p.png", "head\n0,0,40,40\n"},
        {"a side file line of three fields keeps the default", {2, 2, 5, 4}, png, "p.png", "head\n1,1,40\n"},
        {"a side file of one line keeps the default", {2, 2, 5, 4}, png, "p.png", "1,1,40,40"},
        {"a side file whose second line ends in CR LF", {-1, 3, 5, 4}, png, "p.png", "h\r\n-1,1,0,0\r\nmore\n"},
    };
}

TEST_F(ShpHandlerTest, AnchorAndCutFollowTheVisiblePixels)
{
    for (const GeometryCase& c : GeometryCases()) {
        SCOPED_TRACE(c.behaviour);
        Reader reader(c.file, c.name, c.sideFile);
        ASSERT_TRUE(reader.Buffer);
        EXPECT_EQ(reader.X, c.expected.x);
        EXPECT_EQ(reader.Y, c.expected.y);
        EXPECT_EQ(reader.Width, c.expected.width);
        EXPECT_EQ(reader.Height, c.expected.height);
        // Only a sprite without a visible pixel is expected to warn, and each case here has one.
        EXPECT_TRUE(reader.Warning.empty());
        auto png = Picture(reader);
        ASSERT_TRUE(png);
        // The decoded PNG must have the size that the geometry states.
        EXPECT_EQ(png->GetWidth(), c.expected.width);
        EXPECT_EQ(png->GetHeight(), c.expected.height);
    }
}

struct ColourCase
{
    const char* behaviour;
    bool compressed;
    std::vector<uint8_t> file;
    std::string name;
    int colourType;
    // The picture's pixels, bottom row first, after the conversion.
    std::vector<ShpColor> pixels;
};

TEST_F(ShpHandlerTest, ThePixelFormatFollowsTheAlphaFlagAndTheCompressionFlag)
{
    // The low four bits of each channel are set so that their loss shows. Under compression 0x17
    // becomes 0x10, while alpha 0x80 keeps its upper half repeated as 0x88, which is how full
    // alpha stays 255.
    const ShpColor half{0x17, 0x2B, 0x3F, 0x80};
    const ShpColor solid{0x17, 0x2B, 0x3F, 0xFF};
    // Opaque pixels are stored as 5, 6 and 5 bits: 0x1234 splits into 2, 17 and 20, which widen to
    // 0x10, 0x44 and 0xA0. One uncovered pixel in the box moves the whole picture to 4 bits a
    // channel, and the green of the same colour drops to 0x40.
    const std::vector<ColourCase> cases = {
        {"an FF FF pixel inside a run is an ordinary pixel",
         true,
         Shp(1, 1, 0, 0, {{0, 1, 0xFFFF, End}}),
         "a.shp",
         2,
         {{248, 252, 248, 255}}},
        {"an opaque sprite keeps 5, 6 and 5 bits",
         true,
         Shp(2, 1, 0, 0, {{0, 2, 0x1234, 0x8C51, End}}),
         "b.shp",
         2,
         {{0x10, 0x44, 0xA0, 255}, {0x88, 0x88, 0x88, 255}}},
        {"an uncovered pixel in the box keeps 4 bits a channel",
         true,
         Shp(2, 2, 0, 0, {{0, 2, 0x1234, 0x8C51, End}, {1, 1, 0xFFFF, End}}),
         "c.shp",
         6,
         {Clear, {0xF0, 0xF0, 0xF0, 255}, {0x10, 0x40, 0xA0, 255}, {0x80, 0x80, 0x80, 255}}},
        {"a half-clear picture pixel keeps 4 bits of alpha",
         true,
         EnginePng(2, 1, {half, solid}),
         "d.png",
         6,
         {{0x10, 0x20, 0x30, 0x88}, {0x10, 0x20, 0x30, 255}}},
        {"without compression an opaque picture is RGB8",
         false,
         EnginePng(2, 1, {solid, solid}),
         "e.png",
         2,
         {solid, solid}},
        {"without compression a see-through picture is RGBA8",
         false,
         EnginePng(2, 1, {half, solid}),
         "f.png",
         6,
         {half, solid}},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A static setting that must be in place before the reader is built, because the
        // constructor does the conversion.
        Kq02ToModHandler::IsCompressed = c.compressed;
        Reader reader(c.file, c.name, std::nullopt);
        ASSERT_TRUE(reader.Buffer);
        EXPECT_EQ(ColourType(reader), c.colourType);
        auto png = Picture(reader);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->GetPixels32(), c.pixels);
    }
}

TEST_F(ShpHandlerTest, ASpriteWithoutAVisiblePixelIsOneClearPixelWithAWarning)
{
    // Three rows are empty and the other has only a run of count 0, so there is no box to cut. The
    // anchor is still worked out from the full sprite: x = 2 and y = 4 - 1 = 3, although the
    // picture is 1 x 1.
    Reader reader(Shp(6, 4, 2, 1, {{End}, {End}, {0, 0, End}, {End}}), "none.shp", std::nullopt);
    ASSERT_TRUE(reader.Buffer);
    EXPECT_EQ(reader.Width, 1);
    EXPECT_EQ(reader.Height, 1);
    EXPECT_EQ(reader.X, 2);
    EXPECT_EQ(reader.Y, 3);
    EXPECT_THAT(reader.Warning, HasSubstr("none.shp: no pixel is visible"));
    auto png = Picture(reader);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->GetPixels32(), std::vector<ShpColor>{Clear});
}

TEST_F(ShpHandlerTest, BadInputIsRefusedWithTheFileAndTheReason)
{
    // The run starts at column 1 and has count 2, so it would reach column 2 of a sprite whose
    // last column is 1. Its head is at byte 40: 20 unread bytes, 16 of head and one 4-byte row
    // offset.
    std::vector<uint8_t> outsideRow = Shp(2, 1, 0, 0, {{1, 2, 1, 1, End}});
    // Heads that declare more than the decoder takes, a side or the pixel count; no pixel data follows them.
    std::vector<uint8_t> wide = OpaquePng(2, 2);
    // Keeps the 8-byte signature and the 25-byte IHDR chunk, nothing more.
    wide.resize(33);
    std::vector<uint8_t> many = wide;
    const std::vector<uint8_t> wideSize = {0, 0, 0x40, 0x01, 0, 0, 0, 1};       // 16385 x 1
    const std::vector<uint8_t> manySize = {0, 0, 0x20, 0x01, 0, 0, 0x20, 0x01}; // 8193 x 8193
    // Bytes 16 to 23 hold the PNG's width and height, high byte first. The chunk's checksum is
    // left as it was, yet the message expected is the one about the size.
    std::copy(wideSize.begin(), wideSize.end(), wide.begin() + 16);
    std::copy(manySize.begin(), manySize.end(), many.begin() + 16);
    std::vector<uint8_t> cut = OpaquePng(4, 4);
    // Leaves the signature, the whole IHDR chunk and 7 bytes of the next one, so the size is
    // readable but the pixel data is not.
    cut.resize(40);
    const std::vector<std::tuple<std::vector<uint8_t>, std::string, std::string>> cases = {
        {outsideRow, "row.shp", "row.shp: the SHP file is rejected: row 0: the run at byte 40 covers columns 1 to 2"},
        {{1, 2, 3}, "short.shp", "short.shp: the SHP file is rejected: the file has 3 bytes"},
        {Bytes("not a picture"), "text.png", "text.png: the picture cannot be decoded: it is not a PNG file"},
        {cut, "cut.png", "cut.png: the picture cannot be decoded: the PNG is damaged"},
        {wide, "wide.png", "wide.png: the picture cannot be decoded: the picture's size 16385 x 1 is empty or over"},
        {many, "many.png", "many.png: the picture cannot be decoded: the picture's size 8193 x 8193 is empty or"},
    };
    for (const auto& [bytes, name, message] : cases) {
        SCOPED_TRACE(name);
        try {
            Reader reader(bytes, name, std::nullopt);
            ADD_FAILURE() << "no error";
        } catch (const QVN::Compress::ArchiveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

TEST_F(ShpHandlerTest, OnlyTheFirstTwoLinesOfASideFileAreRead)
{
    // The first line is passed over whatever its length.
    std::istringstream longFirst(std::string(100000, 'x') + "\n4,5,6,7\n");
    EXPECT_EQ(Reader::ReadSideFile(longFirst), (std::array<int32_t, 2>{4, 5}));
    // An overlong second line gives no anchor at all, even though its first four fields are well
    // formed.
    std::istringstream longSecond("head\n4,5,6,7" + std::string(100000, ' ') + "\n");
    EXPECT_EQ(Reader::ReadSideFile(longSecond), std::nullopt);
    // 99999999999 does not fit in 32 bits and counts as 0, like a field that is no integer; the
    // field beside it keeps its value.
    std::istringstream big("head\n99999999999,-7,0,0\n");
    EXPECT_EQ(Reader::ReadSideFile(big), (std::array<int32_t, 2>{0, -7}));
}

TEST_F(ShpHandlerTest, HandlerShapeNamesThePackAndEntryByFolders)
{
    TempFolder dir;
    std::vector<uint8_t> sprite = OpaqueShp(2, 2, 1, 1);
    WriteBytes(dir / "src/units/Horse.shp", sprite);
    WriteBytes(dir / "src/units/foot/Spear.SHP", sprite);
    WriteBytes(dir / "src/Flag.shp", sprite);
    const std::string src = (dir / "src").string();
    const std::string out = (dir / "out").string();
    struct Case
    {
        std::string file, srcDir, outDir, pack, entry;
    };
    // A trailing slash or "/." on a folder and a ".." inside the file path are resolved before the
    // names are taken, so units/../Flag.shp belongs to the root pack.
    const std::vector<Case> cases = {
        {src + "/units/Horse.shp", src, out, "UNITS", "UNITS/HORSE"},
        {src + "/units/foot/Spear.SHP", src + "/", out + "/", "UNITS/FOOT", "UNITS/FOOT/SPEAR"},
        {src + "/Flag.shp", src, out, "", "/FLAG"},
        {src + "/units/../Flag.shp", src + "/.", out, "", "/FLAG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Two cases expect /FLAG, so without the reset the second could pass on what the first had
        // stored.
        Kq02ToModHandler::ResetStore();
        ShpHandler::HandlerShape(c.file, c.srcDir, c.outDir);
        ASSERT_EQ(Kq02ToModHandler::DicPackInfo.count(c.pack), 1u);
        const kq2toxml::ModFileHeadInfo* entry = Kq02ToModHandler::DicPackInfo[c.pack]->Find(c.entry);
        ASSERT_NE(entry, nullptr);
        // The stored bytes are those of a direct conversion; the name given to the reader does not
        // enter them.
        EXPECT_EQ(*entry->Buffer, *Reader(sprite, "x.shp", std::nullopt).Buffer);
    }
    // A missing file stores nothing and is no error.
    Kq02ToModHandler::ResetStore();
    ShpHandler::HandlerShape(src + "/units/Gone.shp", src, out);
    EXPECT_TRUE(Kq02ToModHandler::DicPackInfo.empty());
    // A file beside the source folder, one that leaves it through "..", and the folder itself. The
    // message repeats the path as it was passed, not its resolved form.
    for (const std::string& outside : {dir.Path().string() + "/Flag.shp", src + "/../Flag.shp", src}) {
        SCOPED_TRACE(outside);
        try {
            ShpHandler::HandlerShape(outside, src, out);
            ADD_FAILURE() << "no error";
        } catch (const QVN::Compress::ArchiveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(outside + " does not lie under the source folder " + src));
        }
    }
    EXPECT_TRUE(Kq02ToModHandler::DicPackInfo.empty());
}

TEST_F(ShpHandlerTest, TheLaterOfTwoFilesForOneEntryWinsWithAWarningNamingBoth)
{
    TempFolder dir;
    WriteBytes(dir / "src/ships/ship.shp", OpaqueShp(2, 2, 1, 1));
    WriteBytes(dir / "src/ships/ship.png", OpaquePng(3, 3));
    WriteFile(dir / "src/ships/ship.png.info.txt", "head\n1,2,3,3\n");
    const std::string src = (dir / "src").string();
    for (const char* name : {"ships/ship.shp", "ships/ship.png"}) {
        // Source is set to the file in hand before each call, as the warning has to name both the
        // new file and the one it replaces.
        Kq02ToModHandler::Source = (dir / "src" / name).string();
        ShpHandler::HandlerShape(Kq02ToModHandler::Source, src, (dir / "out").string());
    }
    EXPECT_TRUE(log.Contains("the entry SHIPS/SHIP of " + (dir / "src/ships/ship.png").string() +
                             " replaces the one of " + (dir / "src/ships/ship.shp").string()));
    const kq2toxml::ModFileHeadInfo* entry = Kq02ToModHandler::DicPackInfo["SHIPS"]->Find("SHIPS/SHIP");
    ASSERT_NE(entry, nullptr);
    // Given a path, the reader finds the side file next to the picture by itself. Its anchor row 2
    // in a picture 3 high gives Y = 3 - 2 = 1; the centre would have given 2.
    EXPECT_EQ(*entry->Buffer, *Reader(dir / "src/ships/ship.png").Buffer);
    EXPECT_EQ(Reader(dir / "src/ships/ship.png").Y, 1);
}

TEST_F(ShpHandlerTest, TheFormIsRecognisedAndRestoredToItsPng)
{
    Reader reader(kWorkedShp, "worked.shp", std::nullopt);
    EXPECT_TRUE(ShpHandler::IsTrimmedPng(*reader.Buffer));
    std::vector<uint8_t> png = ShpHandler::RestorePng(*reader.Buffer);
    // Restoring puts the fixed PNG head back in front and takes the bytes from 16 onwards
    // unchanged from the buffer.
    EXPECT_TRUE(std::equal(ShpHandler::PngHead.begin(), ShpHandler::PngHead.end(), png.begin()));
    EXPECT_TRUE(std::equal(png.begin() + 16, png.end(), reader.Buffer->begin() + 16));
    // Other stored content, such as a framed sheet, must not be taken for a sprite, and neither
    // must a run of zeros long enough to hold the geometry.
    EXPECT_FALSE(ShpHandler::IsTrimmedPng(Frame(Bytes("<root/>"))));
    EXPECT_FALSE(ShpHandler::IsTrimmedPng(std::vector<uint8_t>(40, 0)));
}

} // namespace
