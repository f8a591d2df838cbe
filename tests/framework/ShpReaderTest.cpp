/*
 * Builds SHP files in memory, decodes them and checks pixels, pivot and log. Runs of pixel words
 * are joined into rows, ShpWriter::Layout turns rows into a file, and With and Cut then alter the
 * bytes at chosen places. The byte positions in the tests follow from one layout: a 36-byte head,
 * a table with one 32-bit offset per row, then the rows as 16-bit words. Files hold the top row
 * first while decoded pixels begin with the bottom row, so expected indexes flip the row. The last
 * tests carry a decoded picture on to a texture and a sprite.
 */
#include "framework/ShpReader.h"
#include "framework/ShpAssets.h"
#include "framework/ShpWriter.h"
#include "support/EngineFixture.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using engine::Color32;
using Words = std::vector<uint16_t>;

// The row cases below show that a column word with 0xFF in either byte ends a row, not just this
// one. A drawn run therefore cannot start at column 255 (0x00FF) or -1 (0xFFFF).
constexpr uint16_t kEnd = 0xFFFF;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kBlue = 0x001F;
// Alpha 0 tells a pixel that no run covered from a black one, since the word 0x0000 decodes to {0,
// 0, 0, 255}.
constexpr Color32 kUncovered{0, 0, 0, 0};

// A signed value as the 16-bit word that holds it.
uint16_t W16(int value)
{
    // The conversion wraps modulo 65536, so -3 becomes 0xFFFD and -300 becomes 0xFED4.
    return static_cast<uint16_t>(value);
}

// One run: its column, its count and its pixel words.
Words PixelRun(int column, const Words& pixels)
{
    Words words{W16(column), W16(static_cast<int>(pixels.size()))};
    words.insert(words.end(), pixels.begin(), pixels.end());
    return words;
}

// A row of the given runs, closed by the end-of-row mark.
Words Row(const std::vector<Words>& runs)
{
    Words words;
    for (const Words& run : runs) {
        words.insert(words.end(), run.begin(), run.end());
    }
    words.push_back(kEnd);
    return words;
}

// Width and height go to the head as given and are not derived from the rows, which lets a test
// declare 100 rows and supply one.
std::vector<uint8_t> Shp(int width, int height, const std::vector<Words>& rows, int x = 0, int y = 0)
{
    return ShpWriter::Layout(ShpRect{x, y, width, height}, rows);
}

// The bytes with the 32-bit value at `at` replaced.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t at, int32_t value)
{
    // The low byte goes first: 54 becomes 36 00 00 00 in hexadecimal and -4 becomes FC FF FF FF.
    // Four bytes must exist from `at` on.
    for (size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    }
    return bytes;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// A picture's pixel at a row of the file (counted from the top) and a column.
Color32 FilePixel(const ShpPicture& picture, int fileRow, int column)
{
    // In a picture three rows high, file row 0 is pixel row 2. Neither index is checked, so the
    // caller must stay inside the picture.
    const size_t row = static_cast<size_t>(picture.height - 1 - fileRow);
    return picture.pixels[row * static_cast<size_t>(picture.width) + static_cast<size_t>(column)];
}

class ShpReaderTest : public EngineTest
{
protected:
    std::vector<std::string> Errors() const { return log.Texts(engine::LogType::Error); }
};

// The 5, 6 and 5 bits of red, green and blue are shifted up without filling the low bits: full red
// is 31 * 8 = 248, full green 63 * 4 = 252. In 0x0821 all three fields are 1, which gives 8, 4 and
// 8.
TEST_F(ShpReaderTest, PixelWordsBecomeOpaqueColoursWithTheLowBitsClear)
{
    struct Case
    {
        uint16_t word;
        Color32 colour;
    };
    const Case cases[] = {
        {0xFFFF, {248, 252, 248, 255}}, {0x0000, {0, 0, 0, 255}},    {kRed, {248, 0, 0, 255}},
        {kGreen, {0, 252, 0, 255}},     {kBlue, {0, 0, 248, 255}},   {0x8410, {128, 128, 128, 255}},
        {0x0821, {8, 4, 8, 255}},       {0x00FF, {0, 28, 248, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShpReader::ShortToColor(c.word), c.colour) << std::hex << c.word;
    }
}

TEST_F(ShpReaderTest, AllBitsSetAndAllBitsClearDecodeToOpaqueColoursUnlikeUncoveredPixels)
{
    // The run covers two of the three columns. Its first pixel is 0xFFFF, which would end the row
    // if it stood where a column is expected.
    auto picture = ShpReader::Decode(Shp(3, 1, {Row({PixelRun(0, {0xFFFF, 0x0000})})}), "colours.SHP");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->pixels.size(), 3u);
    EXPECT_EQ(picture->pixels[0], (Color32{248, 252, 248, 255}));
    EXPECT_EQ(picture->pixels[1], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(picture->pixels[2], (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Errors().empty());
}

// The whole buffer is compared, so a stray write outside the listed pixels fails too. The widths
// make the marks legal as columns: 0x00FF is column 255 of 300 and 0x01FF is column 511 of 600, so
// the row has to end because of the mark and not because of the width.
TEST_F(ShpReaderTest, RowsDecodeRunByRun)
{
    struct Pixel
    {
        int fileRow;
        int column;
        uint16_t word;
    };
    struct Case
    {
        const char* behaviour;
        int width;
        std::vector<Words> rows;    // top row first; the height is their number
        std::vector<Pixel> covered; // every other pixel stays uncovered
    };
    // No pixel words follow a count of zero or less. In {0, -3, 1, 1, green, end} the second run
    // therefore starts at the third word. The column of such a run is not held to the width, which
    // is why -300 and 5000 pass in a width of 4.
    const Case cases[] = {
        {"a row whose first word is the end mark is empty",
         3,
         {Row({}), Row({PixelRun(0, {kRed, kGreen, kBlue})})},
         {{1, 0, kRed}, {1, 1, kGreen}, {1, 2, kBlue}}},
        {"a run of no pixels is skipped and the word after its count is the next run's column",
         4,
         {{W16(1), 0, W16(2), 1, kRed, kEnd}},
         {{0, 2, kRed}}},
        {"a negative count draws nothing", 4, {{W16(0), W16(-3), W16(1), 1, kGreen, kEnd}}, {{0, 1, kGreen}}},
        {"runs of no pixels are read past whatever their column",
         4,
         {{W16(-300), 0, W16(-32768), W16(-1), W16(5000), 0, W16(3), 1, kBlue, kEnd}},
         {{0, 3, kBlue}}},
        {"a column word of 0x00FF ends the row",
         300,
         {Row({PixelRun(0, {kRed}), {0x00FF, 1, kGreen}})},
         {{0, 0, kRed}}},
        {"a column word with 0xFF in its high byte ends the row", 3, {Row({{0xFF00, 1, kGreen}})}, {}},
        {"nothing after the end mark is read", 600, {{W16(0), 1, kRed, 0x01FF}}, {{0, 0, kRed}}},
        {"pixel words with 0xFF bytes are pixels inside a run",
         3,
         {Row({PixelRun(0, {0xFFFF, 0x00FF, 0xFF00})})},
         {{0, 0, 0xFFFF}, {0, 1, 0x00FF}, {0, 2, 0xFF00}}},
        {"a run may end at the right edge", 3, {Row({PixelRun(1, {kRed, kGreen})})}, {{0, 1, kRed}, {0, 2, kGreen}}},
        {"a later run over an earlier one wins",
         3,
         {Row({PixelRun(0, {kRed, kRed}), PixelRun(1, {kBlue})})},
         {{0, 0, kRed}, {0, 1, kBlue}}},
        {"the top row of the file is the top of the picture",
         2,
         {Row({PixelRun(0, {kRed})}), Row({}), Row({PixelRun(1, {kBlue})})},
         {{0, 0, kRed}, {2, 1, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const int height = static_cast<int>(c.rows.size());
        auto picture = ShpReader::Decode(Shp(c.width, height, c.rows), "rows.SHP");
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, c.width);
        ASSERT_EQ(picture->height, height);
        ASSERT_EQ(picture->pixels.size(), static_cast<size_t>(c.width * height));
        std::vector<Color32> expected(picture->pixels.size(), kUncovered);
        for (const Pixel& p : c.covered) {
            // With width 2 and height 3, file row 0 column 0 is index 4 and file row 2 column 1 is
            // index 1.
            expected[static_cast<size_t>((height - 1 - p.fileRow) * c.width + p.column)] =
                ShpReader::ShortToColor(p.word);
        }
        EXPECT_EQ(picture->pixels, expected);
    }
    EXPECT_TRUE(Errors().empty());
}

// Pins the vertical flip with literal indexes, without FilePixel, and then checks that the helper
// agrees.
TEST_F(ShpReaderTest, TheFirstRowOfTheFileIsTheLastRowOfThePixels)
{
    auto picture =
        ShpReader::Decode(Shp(2, 3, {Row({PixelRun(0, {kRed})}), Row({}), Row({PixelRun(1, {kBlue})})}), "top.SHP");
    ASSERT_TRUE(picture);
    // Bottom row first: the file's top-left pixel is pixel (0, 2), its bottom-right pixel (1, 0).
    EXPECT_EQ(picture->pixels[2 * 2 + 0], ShpReader::ShortToColor(kRed));
    EXPECT_EQ(picture->pixels[0 * 2 + 1], ShpReader::ShortToColor(kBlue));
    EXPECT_EQ(FilePixel(*picture, 0, 0), ShpReader::ShortToColor(kRed));
}

TEST_F(ShpReaderTest, RowsMaySharePixelData)
{
    std::vector<uint8_t> bytes = Shp(2, 2, {Row({PixelRun(1, {kGreen})}), Row({})});
    // The second table entry lies 4 bytes after the head. It is set to 36 + 8 = 44, where the
    // words of row 0 begin, so both rows decode the same run.
    bytes = With(bytes, ShpReader::kHeadSize + 4, static_cast<int32_t>(ShpReader::kHeadSize + 8));
    auto picture = ShpReader::Decode(bytes, "shared.SHP");
    ASSERT_TRUE(picture);
    EXPECT_EQ(FilePixel(*picture, 0, 1), ShpReader::ShortToColor(kGreen));
    EXPECT_EQ(FilePixel(*picture, 1, 1), ShpReader::ShortToColor(kGreen));
    EXPECT_EQ(FilePixel(*picture, 1, 0), kUncovered);
}

// The pivot is the hot spot as a fraction of the size, with y counted from the bottom: (10, 20) in
// 40 by 80 gives 10 / 40 = 0.25 and (80 - 20) / 80 = 0.75. Only (0, 0) counts as no hot spot; for
// (5, 0) the formula still holds and gives y = 1.
TEST_F(ShpReaderTest, ThePivotIsTheCentreWithoutAHotSpotAndTheHotSpotOtherwise)
{
    struct Case
    {
        ShpRect rect;
        float pivotX;
        float pivotY;
    };
    const Case cases[] = {
        {{0, 0, 40, 80}, 0.5f, 0.5f}, {{10, 20, 40, 80}, 0.25f, 0.75f}, {{0, 5, 10, 10}, 0.0f, 0.5f},
        {{5, 0, 10, 10}, 0.5f, 1.0f}, {{3, 3, 3, 3}, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << ", " << c.rect.y);
        engine::Vector2 pivot = ShpReader::GetPrivot(c.rect);
        EXPECT_FLOAT_EQ(pivot.x, c.pivotX);
        EXPECT_FLOAT_EQ(pivot.y, c.pivotY);

        std::vector<Words> rows(static_cast<size_t>(c.rect.height), Row({}));
        auto picture = ShpReader::Decode(Shp(c.rect.width, c.rect.height, rows, c.rect.x, c.rect.y), "pivot.SHP");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->hotSpotX, c.rect.x);
        EXPECT_EQ(picture->hotSpotY, c.rect.y);
        EXPECT_FLOAT_EQ(picture->pivot.x, c.pivotX);
        EXPECT_FLOAT_EQ(picture->pivot.y, c.pivotY);
    }
}

TEST_F(ShpReaderTest, TheHeadIsReadAsHotSpotAndSize)
{
    std::vector<uint8_t> bytes = Shp(40, 80, {}, 10, 20);
    // The first 20 bytes are not read.
    for (size_t i = 0; i < ShpReader::kWidthAt; ++i) {
        bytes[i] = static_cast<uint8_t>(0xA0 + i);
    }
    EXPECT_EQ(ShpReader::GetRect(bytes), (ShpRect{10, 20, 40, 80}));
    EXPECT_FALSE(ShpReader::GetRect(Cut(bytes, ShpReader::kHeadSize - 1)));
    EXPECT_EQ(ShpReader::GetRect(With(bytes, ShpReader::kHotSpotYAt, -7)), (ShpRect{10, -7, 40, 80}));
}

TEST_F(ShpReaderTest, TheRowOffsetTableIsReadOnlyWhenItFits)
{
    // The file is 36 + 2 * 4 + 2 * 2 = 48 bytes long, so a table of four entries, ending at 52,
    // cannot fit.
    std::vector<uint8_t> bytes = Shp(1, 2, {Row({}), Row({})});
    EXPECT_EQ(ShpReader::GetLinesOffset(bytes, 2), (std::vector<int32_t>{44, 46}));
    // Zero rows give a table without entries, which is not the same as the missing result below.
    EXPECT_EQ(ShpReader::GetLinesOffset(bytes, 0), std::vector<int32_t>{});
    EXPECT_FALSE(ShpReader::GetLinesOffset(Cut(bytes, 43), 2));
    EXPECT_FALSE(ShpReader::GetLinesOffset(bytes, 4));
    EXPECT_FALSE(ShpReader::GetLinesOffset(bytes, -1));
    // Four bytes times this count exceeds 32 bits, so the size comparison must not wrap to a small
    // number.
    EXPECT_FALSE(ShpReader::GetLinesOffset(bytes, INT32_MAX));
}

// A rejected file gives no picture and one log line with its path and the reason. The cases also
// fix the order of the checks: several oversized files carry no rows, yet the size is reported and
// not the absent offset table.
TEST_F(ShpReaderTest, MalformedFilesAreRejectedWithOneLineNamingThem)
{
    // Row 0 at byte 44 holds one run of one pixel; row 1 at byte 52 is empty; 54 bytes in all.
    const std::vector<uint8_t> good = Shp(3, 2, {Row({PixelRun(0, {kRed})}), Row({})});
    // The offsets in the cases rely on this size: 44 bytes of head and table, 8 for row 0 and 2
    // for row 1.
    ASSERT_EQ(good.size(), 54u);
    ASSERT_TRUE(ShpReader::Decode(good, "good.SHP"));
    // This is the place of row 0's table entry, not of its words, which begin at byte 44.
    const size_t row0 = ShpReader::kHeadSize;
    struct Case
    {
        const char* behaviour;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Limits are tried close to their edge. 16384 * 4097 = 67125248 exceeds 2^26 = 67108864
    // although both sides are allowed. Offset 53 is inside the 54 bytes but leaves one byte where
    // a word needs two. A run without an end mark fails although its pixel is present, because
    // another word must follow. Column -300 is used because -1 would read as the end mark.
    const Case cases[] = {
        {"an empty file", {}, "fewer than its 36-byte head"},
        {"a file cut inside its head", Cut(good, 35), "fewer than its 36-byte head"},
        {"a zero width", Shp(0, 1, {Row({})}), "is not positive"},
        {"a negative width", Shp(-3, 1, {Row({})}), "is not positive"},
        {"a zero height", Shp(3, 0, {}), "is not positive"},
        {"a negative height", Shp(3, -1, {}), "is not positive"},
        {"a width over 16384", Shp(16385, 1, {Row({})}), "has a side over 16384"},
        {"a height over 16384", Shp(1, 16385, {}), "has a side over 16384"},
        {"sides whose product overflows 32 bits", Shp(65536, 65536, {}), "has a side over 16384"},
        {"more than 2^26 pixels", Shp(16384, 4097, {}), "has more than 67108864 pixels"},
        {"the largest sides", Shp(16384, 16384, {}), "has more than 67108864 pixels"},
        {"a row offset table cut short", Shp(3, 100, {Row({})}), "row offset table of 100 entries"},
        {"a row offset table cut inside an entry", Cut(good, 42), "row offset table of 2 entries"},
        {"a row offset at the end of the file", With(good, row0, 54), "row 0: its offset 54 lies outside the file"},
        {"a row offset on the last byte", With(good, row0, 53), "row 0: its offset 53 lies outside the file"},
        {"a negative row offset", With(good, row0 + 4, -4), "row 1: its offset -4 lies outside the file"},
        {"the largest row offset", With(good, row0, INT32_MAX), "lies outside the file"},
        {"a row that runs off the end without its end mark", Shp(3, 1, {PixelRun(0, {kRed})}),
         "row 0: the run at byte 40 with a count of 1 runs past the end of the file"},
        {"a row ending on a lone column word", Shp(3, 1, {{W16(0)}}), "row 0: the run at byte 40 runs past the end"},
        {"a count larger than the pixels left", Shp(200, 1, {{W16(0), 100, kRed, kEnd}}),
         "with a count of 100 runs past the end of the file"},
        {"a count of 32767 in a small file", Shp(3, 1, {{W16(0), 0x7FFF, kEnd}}), "runs past the end of the file"},
        {"a run at a negative column", Shp(3, 1, {Row({PixelRun(-300, {kRed})})}),
         "covers columns -300 to -300, outside the width 3"},
        {"a run at the smallest column", Shp(3, 1, {Row({PixelRun(-32768, {kRed})})}), "outside the width 3"},
        {"a run past the right edge", Shp(3, 1, {Row({PixelRun(2, {kRed, kGreen})})}),
         "covers columns 2 to 3, outside the width 3"},
        {"a run starting at the width", Shp(3, 1, {Row({PixelRun(3, {kRed})})}), "covers columns 3 to 3"},
        {"a bad row after good ones", Shp(3, 2, {Row({PixelRun(0, {kRed})}), Row({PixelRun(1, {kRed, kRed, kRed})})}),
         "row 1: the run at byte 52 covers columns 1 to 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Without this, lines from earlier cases would spoil the counts below.
        log.Clear();
        EXPECT_FALSE(ShpReader::Decode(c.bytes, "mods/bad.SHP"));
        std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(log.Texts().size(), 1u);
        EXPECT_NE(errors[0].find("SHP file rejected: mods/bad.SHP: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

// GetOneLineColor returns an empty string on success and a reason otherwise. The row starts at
// byte 36 + 4 = 40 and its run covers columns 1 and 2.
TEST_F(ShpReaderTest, OneRowIsWalkedWithinTheBytesAndTheWidth)
{
    const std::vector<uint8_t> bytes = Shp(3, 1, {Row({PixelRun(1, {kRed, kGreen})})});
    std::vector<Color32> row(3, kUncovered);
    EXPECT_EQ(ShpReader::GetOneLineColor(bytes, 40, 3, row), "");
    EXPECT_EQ(row, (std::vector<Color32>{kUncovered, ShpReader::ShortToColor(kRed), ShpReader::ShortToColor(kGreen)}));
    // Checking alone writes nothing.
    EXPECT_EQ(ShpReader::GetOneLineColor(bytes, 40, 3, {}), "");
    // An empty buffer skips the writing but not the checks: the run reaches column 2, which a
    // width of 2 does not have.
    EXPECT_NE(ShpReader::GetOneLineColor(bytes, 40, 2, {}), "");
    // A buffer that is not the row's width is refused rather than overrun.
    std::vector<Color32> narrow(2, kUncovered);
    EXPECT_NE(ShpReader::GetOneLineColor(bytes, 40, 3, narrow), "");
    EXPECT_EQ(narrow, std::vector<Color32>(2, kUncovered));
    EXPECT_NE(ShpReader::GetOneLineColor(bytes, static_cast<int32_t>(bytes.size()), 3, {}), "");
}

// A path with no file to read and a file with bad content both give no picture, but the log stays
// empty for the first and names the path for the second.
TEST_F(ShpReaderTest, FilesAreReadFromDiskAndAMissingFileIsNoError)
{
    const fs::path folder = fs::path(std::getenv("XDG_DATA_HOME")) / "pictures";
    fs::create_directories(folder);
    const std::vector<uint8_t> bytes = Shp(2, 1, {Row({PixelRun(1, {kBlue})})}, 1, 1);
    const auto write = [&](const fs::path& file, const std::vector<uint8_t>& content) {
        // The stream closes when the lambda returns, so the content is written out before ReadFile
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    };
    write(folder / "flag.SHP", bytes);
    write(folder / "broken.SHP", Cut(bytes, 20));

    auto picture = ShpReader::ReadFile(folder / "flag.SHP");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, ShpReader::Decode(bytes, "same")->pixels);
    EXPECT_EQ(picture->hotSpotX, 1);

    EXPECT_FALSE(ShpReader::ReadFile(folder / "missing.SHP"));
    EXPECT_FALSE(ShpReader::ReadFile(folder));
    // This must come before broken.SHP is read, which adds a line to the same log.
    EXPECT_TRUE(log.Texts().empty());

    EXPECT_FALSE(ShpReader::ReadFile(folder / "broken.SHP"));
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((folder / "broken.SHP").string()), std::string::npos) << errors[0];
}

TEST_F(ShpReaderTest, AClampedTextureAndASpriteAtOnePixelPerUnitAreMadeFromAPicture)
{
    // Two opposite corners are coloured, red at the file's top left and blue at its bottom right,
    // so a flip along either axis would show.
    const std::vector<uint8_t> bytes = Shp(
        40, 80,
        [] {
            std::vector<Words> rows(80, Row({}));
            rows[0] = Row({PixelRun(0, {kRed})});
            rows[79] = Row({PixelRun(39, {kBlue})});
            return rows;
        }(),
        10, 20);
    auto picture = ShpReader::Decode(bytes, "hero.SHP");
    ASSERT_TRUE(picture);

    auto texture = ShpAssets::CreateTexture(*picture, "hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 40);
    EXPECT_EQ(texture->GetHeight(), 80);
    EXPECT_EQ(texture->GetWrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(texture->GetName(), "hero");
    // Texture rows count from the bottom: the file's top-left pixel is (0, 79).
    EXPECT_EQ(texture->GetPixel32(0, 79), ShpReader::ShortToColor(kRed));
    EXPECT_EQ(texture->GetPixel32(39, 0), ShpReader::ShortToColor(kBlue));
    EXPECT_EQ(texture->GetPixel32(0, 0), kUncovered);

    // The picture is moved from here, so the texture has to be made first. Its pixels then serve
    // as the reference for the sprite's texture.
    auto sprite = ShpAssets::CreateSprite(std::move(*picture), "hero");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->GetTexture());
    EXPECT_EQ(sprite->GetTexture()->GetPixels32(), texture->GetPixels32());
    EXPECT_EQ(sprite->GetRect(), (engine::Rect{0, 0, 40, 80}));
    EXPECT_FLOAT_EQ(sprite->GetPivot().x, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetPivot().y, 0.75f);
    EXPECT_FLOAT_EQ(sprite->GetPixelsPerUnit(), 1.0f);
    EXPECT_EQ(sprite->GetName(), "hero");
}

// A 2 by 2 picture needs four pixels and this one has three. Both makers answer with null, so
// callers must test the result.
TEST_F(ShpReaderTest, APictureWhosePixelsDoNotMatchItsSizeMakesNoAssets)
{
    ShpPicture picture;
    picture.width = 2;
    picture.height = 2;
    picture.pixels.assign(3, kUncovered);
    EXPECT_EQ(ShpAssets::CreateTexture(picture, "odd"), nullptr);
    EXPECT_EQ(ShpAssets::CreateSprite(picture, "odd"), nullptr);
    EXPECT_EQ(ShpAssets::CreateTexture(ShpPicture{}, "empty"), nullptr);
}

} // namespace
