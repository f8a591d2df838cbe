/*
 * Encodes pictures with ShpWriter and decodes the bytes with ShpReader, so the two are held to the
 * same format. It also checks what the encoder loses, namely low colour bits and partial alpha,
 * and which pictures it refuses.
 */
#include "framework/ShpWriter.h"
#include "framework/ShpReader.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Color32;

constexpr Color32 kClear{0, 0, 0, 0};

ShpPicture Picture(int width, int height, std::vector<Color32> pixels, int x = 0, int y = 0)
{
    ShpPicture picture;
    picture.width = width;
    picture.height = height;
    picture.hotSpotX = x;
    picture.hotSpotY = y;
    picture.pixels = std::move(pixels);
    return picture;
}

// Equality holds because these colours already have their low bits clear and alpha is either 0 or
// 255.
TEST(ShpWriterTest, APictureOfRgb565ColoursReadsBackUnchanged)
{
    const Color32 red{248, 0, 0, 255};
    const Color32 white{248, 252, 248, 255};
    const Color32 black{0, 0, 0, 255};
    // Bottom row first: gaps inside rows, an empty row, and a row covered edge to edge.
    ShpPicture picture = Picture(4, 3,
                                 {red, kClear, white, black,      //
                                  kClear, kClear, kClear, kClear, //
                                  black, white, red, white},
                                 2, 1);
    auto bytes = ShpWriter::Encode(picture);
    ASSERT_TRUE(bytes);
    auto read = ShpReader::Decode(*bytes, "round.SHP");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 4);
    EXPECT_EQ(read->height, 3);
    EXPECT_EQ(read->hotSpotX, 2);
    EXPECT_EQ(read->hotSpotY, 1);
    EXPECT_EQ(read->pixels, picture.pixels);
}

// White at alpha 1 comes back fully opaque, and {7, 3, 7} becomes black because 7 / 8 and 3 / 4
// round down to 0. ColorToShort itself ignores alpha.
TEST(ShpWriterTest, ColoursKeepTheirTopBitsAndAnyAlphaCovers)
{
    auto bytes = ShpWriter::Encode(Picture(2, 1, {Color32{255, 255, 255, 1}, Color32{7, 3, 7, 255}}));
    ASSERT_TRUE(bytes);
    auto read = ShpReader::Decode(*bytes, "bits.SHP");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, (std::vector<Color32>{{248, 252, 248, 255}, {0, 0, 0, 255}}));
    EXPECT_EQ(ShpWriter::ColorToShort({248, 252, 248, 255}), 0xFFFF);
    EXPECT_EQ(ShpWriter::ColorToShort({8, 4, 8, 0}), 0x0821);
}

TEST(ShpWriterTest, PicturesTheFormatCannotHoldAreRefused)
{
    // A run would have to start at column 255, whose word ends a row.
    std::vector<Color32> row(300, kClear);
    row[255] = Color32{248, 0, 0, 255};
    EXPECT_FALSE(ShpWriter::Encode(Picture(300, 1, row)));
    // Starting one column earlier is fine: inside a run the column does not matter.
    row[254] = Color32{248, 0, 0, 255};
    // The run now starts at 254 (0x00FE) with a count of 2, so column 255 is not written as a
    // word.
    EXPECT_TRUE(ShpWriter::Encode(Picture(300, 1, row)));

    EXPECT_FALSE(ShpWriter::Encode(Picture(0, 0, {})));
    // Three pixels cannot fill 2 by 2. The next picture has a matching pixel count but a side over
    // 16384.
    EXPECT_FALSE(ShpWriter::Encode(Picture(2, 2, std::vector<Color32>(3, kClear))));
    EXPECT_FALSE(ShpWriter::Encode(Picture(16385, 1, std::vector<Color32>(16385, kClear))));
}

} // namespace
