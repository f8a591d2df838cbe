/*
 * Holds the MD5 helpers to known digests and checks that text and byte input give the same result.
 */
#include "framework/UtilityDigest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(UtilityDigestTest, Md5TextsAreLowerCaseHexOfTheDigest)
{
    struct Case
    {
        const char* text;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"三国", "5434236d4ce93f31cb1a41d403eb0f56"}, // the UTF-8 bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityDigest::GetMD5Hash(c.text), c.md5) << c.text;
        // Going through std::string keeps the terminating zero out of the bytes; with it the
        // digest would differ.
        std::string text = c.text;
        std::vector<uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(UtilityDigest::GetMD5Hash(bytes), c.md5);
    }
}

TEST(UtilityDigestTest, TheBytesFormGivesTheBytesOfTheText)
{
    std::vector<uint8_t> bytes = UtilityDigest::GetMD5HashBytes("abc");
    // 32 and not 16: the bytes are the characters of the hex text, not the raw digest. The first
    // is '9', not 0x90.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "900150983cd24fb0d6963f7d28e17f72");
    std::vector<uint8_t> raw = {'a', 'b', 'c'};
    EXPECT_EQ(UtilityDigest::GetMD5HashBytes(raw), bytes);
}

} // namespace
