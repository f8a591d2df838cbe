/*
 * Covers the two layers of the save encryption: a scrambling step that works in place on 64-byte
 * blocks, and the frame that Encrypt builds and Decrypt opens. The scrambling tests call static
 * functions and need no engine, while the frame tests run on the engine fixture, whose log shows
 * how unreadable input was reported.
 */
#include "saves/Encryption.h"
#include "archive/ArchiveTestFiles.h"
#include "support/EngineFixture.h"

#include <bit>
#include <gtest/gtest.h>

using namespace archive_test;

namespace {

TEST(EncryptionScrambling, ChangeBitIsItsOwnInverseAndKeepsTheBitCount)
{
    int unchanged = 0;
    for (int b = 0; b < 256; ++b) {
        uint8_t byte = static_cast<uint8_t>(b);
        uint8_t changed = Encryption::ChangeBit(byte);
        EXPECT_EQ(Encryption::ChangeBit(changed), byte) << b;
        EXPECT_EQ(std::popcount(changed), std::popcount(byte)) << b;
        // A function that returns its argument would pass both checks above, so the bytes left
        // alone are counted and must be fewer than all 256.
        unchanged += changed == byte ? 1 : 0;
    }
    EXPECT_LT(unchanged, 256);
}

TEST(EncryptionScrambling, ScramblingTwiceGivesTheInputForEveryLength)
{
    // Takes in no data, less than a block, the edges at 64 and 128, and lengths with a partial
    // block at the end.
    for (size_t length : {0u, 1u, 13u, 63u, 64u, 65u, 77u, 128u, 200u}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> original = RandomBytes(length, static_cast<uint32_t>(length) + 1);
        std::vector<uint8_t> bytes = original;
        Encryption::IOSEncryption(bytes);
        Encryption::IOSEncryption(bytes);
        EXPECT_EQ(bytes, original);
    }
}

TEST(EncryptionScrambling, OnlyWholeBlocksOfSixtyFourBytesChange)
{
    // Of the 77 bytes, 0 to 63 form one block and change, while the last 13 stay as they were.
    std::vector<uint8_t> original = RandomBytes(77, 4);
    std::vector<uint8_t> bytes = original;
    std::span<uint8_t> result = Encryption::IOSEncryption(bytes);
    // The returned span views the caller's own buffer, so no copy is made.
    EXPECT_EQ(result.data(), bytes.data());
    EXPECT_FALSE(std::equal(bytes.begin(), bytes.begin() + 64, original.begin()));
    EXPECT_TRUE(std::equal(bytes.begin() + 64, bytes.end(), original.begin() + 64));

    std::vector<uint8_t> shortHeader = RandomBytes(63, 5);
    std::vector<uint8_t> copy = shortHeader;
    Encryption::IOSEncryption(copy);
    EXPECT_EQ(copy, shortHeader);
}

class EncryptionTest : public EngineTest
{
};

TEST_F(EncryptionTest, EmptyInputGivesOneZeroByteBothWays)
{
    EXPECT_EQ(Encryption::Encrypt({}), std::vector<uint8_t>{0});
    EXPECT_EQ(Encryption::Decrypt({}), std::vector<uint8_t>{0});
    // The single zero byte stands for empty data, so empty input does survive the round trip,
    // although decrypting no bytes at all gives one zero byte.
    EXPECT_TRUE(Encryption::Decrypt(std::vector<uint8_t>{0}).empty());
}

TEST_F(EncryptionTest, NonEmptyBytesSurviveEncryptAndDecrypt)
{
    for (const auto& input : {Bytes("x"), Bytes("<GameRecord>\n  <Misc IsFirstEnter=\"False\" />\n</GameRecord>"),
                              RandomBytes(100000, 8)}) {
        std::vector<uint8_t> frame = Encryption::Encrypt(input);
        // The frame opens with the 32-bit value 77, whether the input is 1 byte or 100000.
        EXPECT_EQ(GetInt32(frame, 0), 77);
        EXPECT_EQ(Encryption::Decrypt(frame), input);
    }
}

TEST_F(EncryptionTest, BytesThatAreNoFrameDecryptWithoutThrowing)
{
    // The last input has the right opening value of 77 and then nothing behind it.
    for (const auto& junk : {Bytes("not a frame at all"), RandomBytes(5000, 2), std::vector<uint8_t>{77, 0, 0, 0}}) {
        std::vector<uint8_t> out;
        EXPECT_NO_THROW(out = Encryption::Decrypt(junk));
        // 5000 is the size of the largest input, so handing that one back unchanged would fail
        // here.
        EXPECT_LT(out.size(), 5000u);
    }
    // One plain log entry for each of the three inputs: the failure is reported there, not thrown.
    EXPECT_EQ(log.Texts(engine::LogType::Log).size(), 3u);
}

} // namespace
