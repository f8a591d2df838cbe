/*
 * Feeds PNG bytes to Texture::FromPNG and checks which it decodes and which it refuses. A refusal
 * is a null texture plus one log line with the reason, not an exception. Oversized headers come
 * from fixture files, while the other pictures are made by the engine's own encoder and then cut
 * or altered where a test needs damage.
 */
#include "engine/resources/Texture.h"
#include "engine/core/FileSystem.h"
#include "support/EngineFixture.h"

#include "TianxiaSourcePaths.h"
#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<uint8_t> Picture(const std::string& file)
{
    return FileSystem::ReadAllBytes(std::string(TIANXIA_FIXTURES) + "/resources/pictures/" + file).value();
}

// The bytes of a real w x h picture, from the encoder.
std::vector<uint8_t> Encoded(int width, int height)
{
    auto texture = Texture::Create(width, height);
    // Four different channel values, so a decode that swaps channels would show in the pixel
    // check.
    texture->SetPixel32(0, 0, {10, 20, 30, 40});
    return texture->EncodeToPNG();
}

using TextureTest = EngineTest;

TEST_F(TextureTest, AHeaderClaimingMoreThanTheLargestPictureIsRefusedBeforeDecoding)
{
    struct Case
    {
        const char* file;
        const char* line;
    };
    // Two limits apply, one per side and one on the area. 16385x1 breaks the first by a single
    // pixel with a tiny area; 16384x16384 keeps to the first but has 268435456 pixels, four times
    // the allowed 67108864.
    const Case cases[] = {
        // 74 bytes that declare 30000x30000: decoding would ask for about 3.5 GB first.
        {"claims-30000x30000.png",
         "Cannot decode picture bomb: 30000x30000 is over the largest picture, 16384 pixels a side"},
        {"claims-16385x1.png", "Cannot decode picture bomb: 16385x1 is over the largest picture, 16384 pixels a side"},
        // Each side allowed, the area (a gigabyte of pixels, held three times while decoding) not.
        {"claims-16384x16384.png",
         "Cannot decode picture bomb: 16384x16384 is over the largest picture, 67108864 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without clearing, lines from earlier cases would still be in the log and the exact
        // comparison would fail.
        log.Clear();
        std::vector<uint8_t> bytes = Picture(c.file);
        EXPECT_EQ(Texture::FromPNG(bytes, "bomb"), nullptr);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
}

TEST_F(TextureTest, APictureAtTheLargestSideStillDecodes)
{
    // Exactly at the limit, so the side check has to refuse only what is larger.
    auto texture = Texture::FromPNG(Encoded(16384, 1), "wide");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 16384);
    EXPECT_EQ(texture->GetHeight(), 1);
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{10, 20, 30, 40}));
}

TEST_F(TextureTest, BytesWithoutAPNGSignatureOrHeaderAreRefusedWithTheReason)
{
    std::vector<uint8_t> good = Encoded(2, 2);
    std::vector<uint8_t> renamedHeader = good;
    // The first chunk's type starts at byte 12, after 8 signature bytes and 4 length bytes, so the
    // signature still matches and only the header's name is wrong.
    renamedHeader[12] = 'X';
    // Twenty bytes end right after the width, before the height. The signature is intact, yet the
    // expected reason is the same as for plain text.
    std::vector<uint8_t> shortHeader(good.begin(), good.begin() + 20);
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    const Case cases[] = {
        {"empty", {}, "Cannot decode picture p: not a PNG file"},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, "Cannot decode picture p: not a PNG file"},
        {"cut in the header", shortHeader, "Cannot decode picture p: not a PNG file"},
        {"first chunk not the header", renamedHeader, "Cannot decode picture p: no PNG header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        EXPECT_EQ(Texture::FromPNG(c.bytes, "p"), nullptr);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
}

TEST_F(TextureTest, ADamagedBodyUnderAGoodHeaderGivesNullAndOneLine)
{
    std::vector<uint8_t> bytes = Encoded(4, 4);
    // The closing IEND chunk takes 12 bytes, so removing 20 also cuts into the chunk before it.
    // The header still gives a valid 4x4 size, and the failure comes only in decoding.
    bytes.resize(bytes.size() - 20);
    EXPECT_EQ(Texture::FromPNG(bytes, "cut"), nullptr);
    ASSERT_EQ(log.Texts().size(), 1U);
    // Only the start is fixed; the rest is the reason given for the failed decode.
    EXPECT_TRUE(log.Texts()[0].starts_with("Cannot decode picture cut: ")) << log.Texts()[0];
}

} // namespace
