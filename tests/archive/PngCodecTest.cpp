/*
 * Checks PNG decoding against fixture pictures and encoding by decoding the result again. Decode
 * returns an empty optional and fills in a reason when it fails, which the assertions print, while
 * Encode throws. Pixels are RGBA with 8 bits a channel, bottom row first, in both directions.
 */
#include "archive/PngCodec.h"
#include "TianxiaSourcePaths.h"
#include "archive/ArchiveTestFiles.h"

#include <gtest/gtest.h>

using kq2toxml::PngCodec;
using kq2toxml::ShpColor;

namespace {

std::vector<uint8_t> Picture(const std::string& name)
{
    return archive_test::ReadBytes(std::filesystem::path(TIANXIA_FIXTURES) / "converter" / "pictures" / name);
}

TEST(PngCodecTest, EveryColourTypeAndDepthDecodesToRgba8BottomRowFirst)
{
    struct Case
    {
        const char* file;
        int width, height;
        std::vector<ShpColor> pixels;
    };
    // A grey value is repeated in red, green and blue, and a picture without alpha decodes as
    // opaque, so grey 16 gives 16, 16, 16, 255.
    const std::vector<Case> cases = {
        {"grey8-2x1.png", 2, 1, {{16, 16, 16, 255}, {240, 240, 240, 255}}},
        {"grey-alpha8-2x1.png", 2, 1, {{32, 32, 32, 128}, {64, 64, 64, 255}}},
        // Two bits a pixel from a palette whose first colour is made clear.
        {"palette2-2x2.png", 2, 2, {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 0}, {0, 255, 0, 255}}},
        // 16-bit channels as their share of 65535 times 255, truncated: 0x00FF and 0x0100 both give 0.
        {"rgba16-1x2.png", 1, 2, {{0, 0, 18, 127}, {255, 0, 127, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string reason;
        std::optional<kq2toxml::PngPicture> picture = PngCodec::Decode(Picture(c.file), reason);
        ASSERT_TRUE(picture) << reason;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->pixels, c.pixels);
    }
}

TEST(PngCodecTest, AnEncodedPictureDecodesToItsPixels)
{
    const kq2toxml::PngPicture picture{
        3, 2, {{1, 2, 3, 4}, {5, 6, 7, 0}, {9, 10, 11, 255}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}}};
    std::string reason;
    auto withAlpha = PngCodec::Decode(PngCodec::Encode(picture, true), reason);
    ASSERT_TRUE(withAlpha) << reason;
    EXPECT_EQ(withAlpha->pixels, picture.pixels);
    // Encoding without alpha loses only the alpha: pixel 1 goes in as 5, 6, 7, 0 and comes back as
    // 5, 6, 7, 255, its colour intact although it was fully clear.
    auto without = PngCodec::Decode(PngCodec::Encode(picture, false), reason);
    ASSERT_TRUE(without) << reason;
    EXPECT_EQ(without->pixels[1], (ShpColor{5, 6, 7, 255}));
    // A default picture has no pixels, and encoding it is an error, not an empty file.
    EXPECT_THROW(PngCodec::Encode(kq2toxml::PngPicture{}, true), std::runtime_error);
}

} // namespace
