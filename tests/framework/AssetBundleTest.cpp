/*
 * Builds resource packs in memory with AssetBundleWriter, opens them with LoadFromMemory and
 * checks what comes out. SmallPack gives one valid pack with a fixed byte layout. The rejection
 * test and the swapped-entries test overwrite numbers at known offsets in it through PutU32 and
 * PutF32. Those offsets hold only while the names stay one letter long and the texture stays 2 x
 * 2, so a change to SmallPack means recounting them.
 */
#include "framework/AssetBundle.h"
#include "support/EngineFixture.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using namespace engine;

namespace {

using AssetBundleTest = EngineTest;

// Gives each pixel its own colour, so a shifted or reordered pixel shows up in a comparison: pixel
// 5 of a 3 x 2 texture is (50, 250, 7, 255). Red repeats from pixel 128 on, as the product is cut
// to 8 bits, but green still differs up to pixel 255.
std::shared_ptr<Texture> Checker(int w, int h)
{
    auto texture = Texture::Create(w, h);
    std::vector<Color32> pixels;
    for (int i = 0; i < w * h; ++i) {
        pixels.push_back(Color32{static_cast<uint8_t>(i * 10), static_cast<uint8_t>(255 - i), 7, 255});
    }
    texture->SetPixels32(pixels);
    return texture;
}

// A 2 x 2 texture "t" (entry 0) and a sprite "s" over it (entry 1). Its layout: the head (16 bytes), the table
// (2 x 16), then "t" at 48 with the texture's data at 49 (28 bytes), "s" at 77 with the sprite's data at 78.
std::vector<uint8_t> SmallPack()
{
    AssetBundleWriter writer;
    // The returned entry index is what ties the sprite to its texture, so the texture is added
    // first.
    size_t t = writer.AddTexture("t", *Checker(2, 2));
    writer.AddSprite("s", t, Rect{0, 0, 2, 2}, {0.5f, 0.25f}, 1.0f);
    return writer.Write();
}

// Writes the lowest byte first, whatever the byte order of the machine: 1000 is 0x3E8 and becomes
// E8 03 00 00. The vector must already hold at + 4 bytes, since nothing is appended.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k) {
        bytes[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
    }
}

// Stores the bit pattern of the float unchanged, so a NaN can be planted as well as an ordinary
// number.
void PutF32(std::vector<uint8_t>& bytes, size_t at, float v)
{
    PutU32(bytes, at, std::bit_cast<uint32_t>(v));
}

TEST_F(AssetBundleTest, APackGivesBackItsTexturesAndSprites)
{
    auto texture = Checker(3, 2);
    // Set before AddTexture, so that the mode is there to be written into the pack and compared
    // after loading.
    texture->SetWrapMode(TextureWrapMode::Clamp);
    AssetBundleWriter writer;
    size_t t = writer.AddTexture("atlas", *texture);
    writer.AddSprite("left", t, Rect{0, 0, 1, 2}, {0.5f, 0}, 16.0f);
    writer.AddSprite("right", t, Rect{1, 0, 2, 2});
    auto pack = AssetBundle::LoadFromMemory(writer.Write(), "test.bytes");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetAllAssetNames(), (std::vector<std::string>{"atlas", "left", "right"}));

    auto atlas = pack->LoadTexture("atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetWidth(), 3);
    EXPECT_EQ(atlas->GetHeight(), 2);
    EXPECT_EQ(atlas->GetWrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(atlas->GetPixels32(), texture->GetPixels32());

    auto left = pack->LoadSprite("left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetName(), "left");
    EXPECT_EQ(left->GetRect(), (Rect{0, 0, 1, 2}));
    EXPECT_EQ(left->GetPivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(left->GetPixelsPerUnit(), 16.0f);
    // Sprites of one texture entry share its texture, made once.
    EXPECT_EQ(left->GetTexture(), atlas);
    EXPECT_EQ(pack->LoadSprite("right")->GetTexture(), atlas);
    // A second load by the same name returns the same object, not an equal copy.
    EXPECT_EQ(pack->LoadSprite("left"), left);
    EXPECT_EQ(pack->LoadAllSprites().size(), 2u);
}

TEST_F(AssetBundleTest, ALookupTakesTheKindAskedFor)
{
    auto pack = AssetBundle::LoadFromMemory(SmallPack(), "test.bytes");
    ASSERT_NE(pack, nullptr);
    // A name of the wrong kind gives null just as a missing name does, while Contains answers for
    // both kinds.
    EXPECT_EQ(pack->LoadSprite("t"), nullptr);
    EXPECT_EQ(pack->LoadTexture("s"), nullptr);
    EXPECT_EQ(pack->LoadSprite("missing"), nullptr);
    EXPECT_TRUE(pack->Contains("t"));
    EXPECT_TRUE(pack->Contains("s"));
    EXPECT_FALSE(pack->Contains("u"));
}

TEST_F(AssetBundleTest, UnloadingKeepsWhatWasLoadedUnlessAskedToDestroyIt)
{
    auto pack = AssetBundle::LoadFromMemory(SmallPack(), "test.bytes");
    auto sprite = pack->LoadSprite("s");
    pack->Unload(false);
    EXPECT_TRUE(pack->IsUnloaded());
    EXPECT_FALSE(sprite->IsDestroyed());
    // The texture must outlive the unload too, because the sprite still draws from it.
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), 2);
    // The name was loadable before, so the null comes from the unloading and not from the pack's
    // content.
    EXPECT_EQ(pack->LoadSprite("s"), nullptr);

    auto other = AssetBundle::LoadFromMemory(SmallPack(), "test.bytes");
    auto doomed = other->LoadSprite("s");
    other->Unload(true);
    EXPECT_TRUE(doomed->IsDestroyed());
}

TEST_F(AssetBundleTest, AnEmptyPackOpensWithNothingInIt)
{
    auto pack = AssetBundle::LoadFromMemory(AssetBundleWriter().Write(), "empty.bytes");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->GetAllAssetNames().empty());
    EXPECT_TRUE(pack->LoadAllSprites().empty());
}

TEST_F(AssetBundleTest, MalformedPacksAreRejectedWithOneLineNamingThePackAndThePlace)
{
    // The lambdas capture nothing, so they convert to the plain function pointer, which also fixes
    // their auto parameter to the byte vector.
    struct Case
    {
        const char* what;
        void (*spoil)(std::vector<uint8_t>&);
        const char* expected;
    };
    // A table row holds the kind at +0, the name's length at +2, its offset at +4, then the data's
    // offset at +8 and size at +12; entry 0's row starts at 16, entry 1's at 32. Texture data is
    // width, height and wrap mode at 49, 53 and 57, then the pixels. The overflow cases need sums
    // wider than 32 bits: 0xFFFFFFFF + 28 would wrap to 27 and seem to fit. A width of 3 asks for
    // 3 x 2 x 4 = 24 bytes against 16.
    const Case cases[] = {
        {"truncated head", [](auto& b) { b.resize(10); }, "fewer than its 16-byte head"},
        {"signature", [](auto& b) { b[0] = 'X'; }, "the signature is not TXPAK"},
        {"version", [](auto& b) { b[5] = 2; }, "the version 2 is not 1"},
        {"entry count", [](auto& b) { PutU32(b, 8, 1000); }, "the entry table of 1000 entries"},
        {"table offset", [](auto& b) { PutU32(b, 12, 0xFFFFFFF0u); }, "runs past the end of the pack"},
        {"kind", [](auto& b) { b[16] = 9; }, "entry 0: the kind 9 is unknown"},
        {"empty name", [](auto& b) { b[18] = 0; }, "entry 0: the name is empty"},
        {"name offset", [](auto& b) { PutU32(b, 20, 1000); }, "entry 0: the name at byte 1000"},
        {"data size", [](auto& b) { PutU32(b, 28, 1000); }, "entry 0: the data of 1000 bytes"},
        {"data offset overflow", [](auto& b) { PutU32(b, 24, 0xFFFFFFFFu); }, "entry 0: the data of"},
        {"texture width 0", [](auto& b) { PutU32(b, 49, 0); }, "the texture size 0 x 2"},
        {"texture too wide", [](auto& b) { PutU32(b, 49, 20000); }, "the texture size 20000 x 2"},
        {"texture size", [](auto& b) { PutU32(b, 49, 3); }, "needs 24 pixel bytes, its data holds 16"},
        {"wrap mode", [](auto& b) { PutU32(b, 57, 7); }, "the wrap mode 7 is unknown"},
        {"short texture", [](auto& b) { PutU32(b, 28, 4); }, "shorter than its head"},
        {"sprite data size", [](auto& b) { PutU32(b, 44, 31); }, "entry 1: a sprite's data is 31 bytes"},
        {"texture index", [](auto& b) { PutU32(b, 78, 5); }, "entry 1: the texture entry 5 does not exist"},
        {"texture kind", [](auto& b) { PutU32(b, 78, 1); }, "entry 1: the entry 1 is not a texture"},
        {"rectangle", [](auto& b) { PutF32(b, 90, 3.0f); }, "entry 1: the sprite's rectangle lies outside"},
        {"negative x", [](auto& b) { PutF32(b, 82, -1.0f); }, "the sprite's rectangle lies outside"},
        {"pivot", [](auto& b) { PutF32(b, 98, std::numeric_limits<float>::quiet_NaN()); }, "not a finite number"},
        {"pixels per unit", [](auto& b) { PutF32(b, 106, 0.0f); }, "the pixels per unit are not positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh pack, so one damage cannot hide another.
        std::vector<uint8_t> bytes = SmallPack();
        c.spoil(bytes);
        // Drops the previous case's line, which would otherwise break the count of exactly one
        // error.
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "Shape/Bad.bytes"), nullptr);
        auto errors = log.Texts(LogType::Error);
        // Stops the test here when the count is wrong, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Resource pack rejected: Shape/Bad.bytes: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST_F(AssetBundleTest, ASpriteMayNameATextureThatComesAfterIt)
{
    // Entry 0 is the sprite, entry 1 its texture: built by hand from a valid pack by swapping the two table rows
    // and the sprite's texture index.
    std::vector<uint8_t> bytes = SmallPack();
    // Row 0 has to be saved before the next line overwrites it. The rows carry their offsets with
    // them, so the names and data can stay where they are.
    std::vector<uint8_t> row0(bytes.begin() + 16, bytes.begin() + 32);
    std::copy(bytes.begin() + 32, bytes.begin() + 48, bytes.begin() + 16);
    std::copy(row0.begin(), row0.end(), bytes.begin() + 32);
    // The sprite's data did not move, so its texture index is still at 78; it goes from 0 to 1 to
    // follow the texture's row.
    PutU32(bytes, 78, 1);
    auto pack = AssetBundle::LoadFromMemory(bytes, "swapped.bytes");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->LoadSprite("s"), nullptr);
    EXPECT_EQ(pack->LoadSprite("s")->GetTexture(), pack->LoadTexture("t"));
}

} // namespace
