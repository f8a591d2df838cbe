/*
 * Checks ReadWavHeader, which walks the chunks of a WAV file and returns the format and the
 * position and size of the sample data. MakeWav supplies well-formed bytes, and the tests insert,
 * patch, cut or reorder chunks in copies of them. Bad input throws a ResourceError whose text
 * names the file and the byte offset.
 */
#include "engine/resources/WavHeader.h"
#include "ResourceTestSupport.h"
#include "engine/resources/ResourceError.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::MakeWav;

namespace {

TEST(WavHeaderTest, TheHeaderGivesRateChannelsAndLength)
{
    // The arguments are channels, rate and samples per channel. Two channels of 2 bytes make 4
    // bytes per sample, and 11025 samples at 22050 per second last half a second. The data begins
    // at 44: 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header.
    std::vector<uint8_t> bytes = MakeWav(2, 22050, 11025);
    WavHeader h = ReadWavHeader(bytes, "Sound/Hit.wav");
    EXPECT_EQ(h.format, 1);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.frequency, 22050);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(h.dataOffset, 44u);
    EXPECT_EQ(h.dataSize, 11025u * 4);
    EXPECT_EQ(h.Samples(), 11025);
    EXPECT_DOUBLE_EQ(h.LengthSeconds(), 0.5);
}

TEST(WavHeaderTest, ChunksBeforeTheDataAreSkippedWithTheirPadding)
{
    std::vector<uint8_t> plain = MakeWav(1, 8000, 8000);
    // A "LIST" chunk of 3 bytes (padded to 4) between fmt and data.
    std::vector<uint8_t> bytes(plain.begin(), plain.begin() + 36);
    // The size field says 3, but the chunk takes 8 + 4 bytes with its padding, moving the data
    // from 44 to 56. A reader that ignored the padding byte would look for the next tag one byte
    // early.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.end(), std::begin(list), std::end(list));
    bytes.insert(bytes.end(), plain.begin() + 36, plain.end());
    WavHeader h = ReadWavHeader(bytes, "x.wav");
    EXPECT_EQ(h.dataOffset, 56u);
    EXPECT_DOUBLE_EQ(h.LengthSeconds(), 1.0);
}

TEST(WavHeaderTest, BadHeadersAreErrorsNamingTheFileAndTheByte)
{
    std::vector<uint8_t> good = MakeWav(1, 8000, 10);
    // Overwrites bytes in a copy, so good stays intact for the other cases and the length does not
    // change.
    auto with = [&](size_t at, std::vector<uint8_t> patch) {
        std::vector<uint8_t> b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    struct Case
    {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // Chunk errors give the offset where the chunk starts, 12 or 36, while bad values inside fmt
    // give 20, where its contents begin. Cutting at byte 30 leaves 10 of the 16 bytes declared.
    // The rate patch makes 0x80000000, which does not fit a signed 32-bit integer. Ten mono
    // samples take 20 bytes, far short of the 65535 claimed.
    const Case cases[] = {
        {{}, "bad.wav: truncated chunk tag (4 bytes needed, 0 left) at byte 0"},
        {{'R', 'I', 'F', 'X', 0, 0, 0, 0}, "bad.wav: not a RIFF file at byte 0"},
        {with(8, {'A', 'V', 'I', ' '}), "bad.wav: not a WAVE file at byte 8"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 12), "bad.wav: no fmt chunk at byte 12"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 30),
         "bad.wav: chunk \"fmt \" of 16 bytes with 10 left at byte 12"},
        {with(16, {8, 0, 0, 0}), "bad.wav: fmt chunk of 8 bytes at byte 12"},
        {with(22, {0, 0}), "bad.wav: fmt chunk with a zero or impossible channel count, rate or block size at byte 20"},
        {with(24, {0, 0, 0, 0x80}),
         "bad.wav: fmt chunk with a zero or impossible channel count, rate or block size at byte 20"},
        {with(40, {0xFF, 0xFF, 0, 0}), "bad.wav: chunk \"data\" of 65535 bytes with 20 left at byte 36"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 36), "bad.wav: no data chunk at byte 36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            ReadWavHeader(c.bytes, "bad.wav");
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(WavHeaderTest, DataBeforeFormatIsAnError)
{
    std::vector<uint8_t> good = MakeWav(1, 8000, 2);
    std::vector<uint8_t> bytes(good.begin(), good.begin() + 12);
    // Both chunks stay whole and only their order changes, so the exception can only be due to the
    // order.
    bytes.insert(bytes.end(), good.begin() + 36, good.end());        // data first
    bytes.insert(bytes.end(), good.begin() + 12, good.begin() + 36); // then fmt
    EXPECT_THROW(ReadWavHeader(bytes, "x.wav"), ResourceError);
}

} // namespace
