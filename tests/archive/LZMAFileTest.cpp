/*
 * Tests LZMAFile's frame format and the way it reports trouble. A frame is a 4-byte little-endian
 * header length, a scrambled header, and the raw LZMA stream; the header starts with 5 property
 * bytes and an 8-byte size, followed by filler. The helpers here unscramble a header or build
 * frames by hand, so that tests can feed the decoder lengths and sizes that the encoder would not
 * write. Faults in the data are logged once and not thrown, whereas files that cannot be opened
 * throw. The asynchronous forms work on another thread, and WaitForPending must return before a
 * test reads their results.
 */
#include "archive/LZMAFile.h"
#include "archive/ArchiveTestFiles.h"
#include "saves/Encryption.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <mutex>
#include <sstream>
#include <thread>
#include "TianxiaSourcePaths.h"

using namespace archive_test;
using QVN::Compress::MemoryInputStream;
using QVN::Compress::MemoryOutputStream;
using QVN::Compress::LZMA::LZMAFile;

namespace {

// The frame's header with the scrambling undone.
std::vector<uint8_t> PlainHeader(const std::vector<uint8_t>& frame)
{
    // The length field itself is not scrambled. The frame must hold the whole header, since the
    // length is not checked here.
    int32_t length = GetInt32(frame, 0);
    std::vector<uint8_t> header(frame.begin() + 4, frame.begin() + 4 + length);
    // The same call scrambles in FrameAround and unscrambles here: applying it twice gives the
    // bytes back.
    Encryption::IOSEncryption(header);
    return header;
}

// Reads the uncompressed size from header bytes 5 to 12, lowest byte first. A size of 300 is
// stored as 44, 1 and six zeros: 44 + 1 * 256 = 300.
int64_t StoredSize(const std::vector<uint8_t>& frame)
{
    std::vector<uint8_t> h = PlainHeader(frame);
    int64_t size = 0;
    for (int i = 0; i < 8; ++i) {
        size |= static_cast<int64_t>(h[static_cast<size_t>(5 + i)]) << (8 * i);
    }
    return size;
}

// A frame around a raw LZMA stream, with a header of the given length holding properties and size.
std::vector<uint8_t> FrameAround(const std::vector<uint8_t>& properties, int64_t size,
                                 const std::vector<uint8_t>& stream, int32_t headerLength = 77)
{
    // Properties (5 bytes) and size (8 bytes) make 13, so a length of 13 gets no filler and the
    // usual 77 gets 64 filler bytes. Neither value is checked, which lets tests pass a negative
    // size or a bad property byte.
    std::vector<uint8_t> header(properties);
    std::vector<uint8_t> sizeBytes;
    PutInt64(sizeBytes, size);
    header.insert(header.end(), sizeBytes.begin(), sizeBytes.end());
    for (size_t i = 0; header.size() < static_cast<size_t>(headerLength); ++i) {
        header.push_back(static_cast<uint8_t>(i * 7));
    }
    // Changes nothing for lengths of 13 and up, which the padding loop has already reached; a
    // shorter one would cut into the size.
    header.resize(static_cast<size_t>(headerLength));
    Encryption::IOSEncryption(header);
    std::vector<uint8_t> frame;
    PutInt32(frame, headerLength);
    frame.insert(frame.end(), header.begin(), header.end());
    frame.insert(frame.end(), stream.begin(), stream.end());
    return frame;
}

using Report = std::pair<int64_t, int64_t>;

// In the LZMA format the first byte packs (pb * 5 + lp) * 9 + lc. 0x5D is 93 = (2 * 5 + 0) * 9 +
// 3, so lc is 3, lp 0 and pb 2. The other four are the dictionary size, lowest byte first:
// 0x00400000, or 4 MiB. A stream put behind these bytes must have been coded with matching
// settings.
const std::vector<uint8_t> FixedProperties = {0x5D, 0x00, 0x00, 0x40, 0x00};

class LZMAFileTest : public EngineTest
{
protected:
    // LZMAFile's failure messages start with its class name and a dot, so this counts the failures
    // logged since the last log.Clear().
    size_t FailureLines() const { return CountLines("LZMAFile."); }
    size_t CountLines(const std::string& prefix) const
    {
        size_t n = 0;
        for (const auto& m : log.Messages()) {
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (m.type == engine::LogType::Log && m.condition.rfind(prefix, 0) == 0) {
                ++n;
            }
        }
        return n;
    }
};

// The input is made by a function and not stored, so the 8 MiB buffers exist only while their own
// test runs.
struct RoundTripCase
{
    std::string name;
    std::vector<uint8_t> (*make)();
};

class LZMAFileRoundTripTest : public LZMAFileTest, public testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(LZMAFileRoundTripTest, InputSurvivesARoundTripWithItsSizeStored)
{
    std::vector<uint8_t> input = GetParam().make();
    std::vector<uint8_t> frame = Frame(input);
    // 77 is 5 property bytes, 8 size bytes and 64 bytes of filler.
    EXPECT_EQ(GetInt32(frame, 0), 77);
    EXPECT_EQ(StoredSize(frame), static_cast<int64_t>(input.size()));
    EXPECT_EQ(PlainHeader(frame)[0], 0x5D);
    EXPECT_EQ(Unframe(frame), input);
    EXPECT_EQ(FailureLines(), 0u);
}

// The two large inputs exceed the 4 MiB dictionary and lie at opposite ends: zeros shrink to
// almost nothing, random bytes do not shrink. The names become part of the test names, so they may
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LZMAFileRoundTripTest,
    testing::Values(RoundTripCase{"Empty", [] { return std::vector<uint8_t>(); }},
                    RoundTripCase{"SmallText", [] { return Bytes("刘备 关羽 张飞: the oath in the peach garden"); }},
                    RoundTripCase{"EightMiBOfZeros", [] { return std::vector<uint8_t>(8u << 20, 0); }},
                    RoundTripCase{"EightMiBOfRandomBytes", [] { return RandomBytes(8u << 20, 7); }}),
    [](const testing::TestParamInfo<RoundTripCase>& testCase) { return testCase.param.name; });

TEST_F(LZMAFileTest, EmptyInputGivesHeaderAndCoderClosingBytesOnly)
{
    std::vector<uint8_t> frame = Frame({});
    // With no input the LZMA range coder still flushes 5 bytes, and no end marker is written, so
    // the frame has 86 bytes.
    ASSERT_EQ(frame.size(), 4u + 77u + 5u);
    std::vector<uint8_t> header = PlainHeader(frame);
    EXPECT_EQ(std::vector<uint8_t>(header.begin(), header.begin() + 5), FixedProperties);
    EXPECT_EQ(StoredSize(frame), 0);
    EXPECT_TRUE(Unframe(frame).empty());
}

TEST_F(LZMAFileTest, TwoFramesOfOneInputDifferOnlyInsideTheHeader)
{
    std::vector<uint8_t> input = Bytes(std::string(5000, 'x') + "tail");
    std::vector<uint8_t> a = Frame(input);
    std::vector<uint8_t> b = Frame(input);
    ASSERT_EQ(a.size(), b.size());
    // Equal input does not give equal frames, so frames must not be compared byte by byte to find
    // out whether content changed.
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 4, b.begin()));
    // Offset 81 is 4 + 77, where the stream begins. From there on the output depends on the input
    // alone.
    EXPECT_TRUE(std::equal(a.begin() + 81, a.end(), b.begin() + 81));
}

TEST_F(LZMAFileTest, FillerBytesStayBelow255)
{
    // The filler changes from frame to frame, so one frame would prove little; 20 frames give 1280
    // filler bytes to look at.
    for (int i = 0; i < 20; ++i) {
        std::vector<uint8_t> header = PlainHeader(Frame(Bytes("a")));
        // The filler starts at 13, after properties and size, which may rightly hold 255.
        for (size_t j = 13; j < header.size(); ++j) {
            ASSERT_NE(header[j], 255) << "byte " << j;
        }
    }
}

TEST_F(LZMAFileTest, HeadersOfOtherLengthsAreReadByTheirFirstThirteenBytes)
{
    std::vector<uint8_t> input = Bytes("a frame with a header of another length");
    std::vector<uint8_t> ours = Frame(input);
    std::vector<uint8_t> stream(ours.begin() + 81, ours.end());
    // 13 is the shortest header allowed and has no filler. The decoder must skip the stated length
    // to find the stream, not a fixed 77 bytes.
    for (int32_t length : {13, 40, 63, 64, 77, 100, 200}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(Unframe(FrameAround(FixedProperties, static_cast<int64_t>(input.size()), stream, length)), input);
    }
    EXPECT_EQ(FailureLines(), 0u);
}

TEST_F(LZMAFileTest, BadFramesAreLoggedOnceAndWriteNothing)
{
    std::vector<uint8_t> good = Frame(Bytes("sound content"));
    std::vector<uint8_t> stream(good.begin() + 81, good.end());
    // Returns the sound frame with only its length field replaced, lowest byte first. 1000 becomes
    // E8 03 00 00, and -5 goes through uint32_t to FB FF FF FF, so that the shift works on an
    // unsigned value.
    auto withLength = [&](int32_t length) {
        std::vector<uint8_t> f = good;
        for (int i = 0; i < 4; ++i) {
            f[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
        }
        return f;
    };
    struct Case
    {
        const char* name;
        std::vector<uint8_t> frame;
        const char* reason;
    };
    // The limit on the stored size is 1 GiB, and the case lies one byte above it. The highest
    // valid property byte is (4 * 5 + 4) * 9 + 8 = 224, so 225 is the first one out of range. That
    // case passes 13 as size, the true length of "sound content", to leave the property byte as
    // its only fault.
    const std::vector<Case> cases = {
        {"no byte", {}, "shorter than its 4-byte header length"},
        {"three bytes", {77, 0, 0}, "shorter than its 4-byte header length"},
        {"header length 12", withLength(12), "below 13"},
        {"negative header length", withLength(-5), "below 13"},
        {"header length past the end", withLength(1000), "larger than the"},
        {"only the length field", {77, 0, 0, 0}, "larger than the"},
        {"negative stored size", FrameAround(FixedProperties, -1, stream), "negative"},
        {"stored size above the limit", FrameAround(FixedProperties, (int64_t(1) << 30) + 1, stream),
         "above the limit"},
        {"properties byte out of range", FrameAround({225, 0, 0, 0x40, 0}, 13, stream), "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below is per case, so lines of the case before must go.
        log.Clear();
        MemoryInputStream in(c.frame);
        MemoryOutputStream out;
        LZMAFile::DeCompress(in, out);
        // These faults all show in the length field or the header, so they must be found before
        // any output is written.
        EXPECT_TRUE(out.Bytes().empty());
        ASSERT_EQ(FailureLines(), 1u);
        EXPECT_THAT(log.Texts().back(), testing::HasSubstr(c.reason));
    }
}

TEST_F(LZMAFileTest, StreamsThatEndEarlyOrLieAboutTheirSizeAreReported)
{
    std::vector<uint8_t> input = RandomBytes(200000, 3);
    std::vector<uint8_t> good = Frame(input);
    std::vector<uint8_t> stream(good.begin() + 81, good.end());
    struct Case
    {
        const char* name;
        std::vector<uint8_t> frame;
    };
    // The last case claims 200010 bytes for a stream that holds 200000. There is no end marker, so
    // the decoder notices only when its input runs out.
    const std::vector<Case> cases = {
        {"cut in the middle", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 81)},
        {"size larger than the data", FrameAround(FixedProperties, static_cast<int64_t>(input.size()) + 10, stream)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        MemoryInputStream in(c.frame);
        MemoryOutputStream out;
        LZMAFile::DeCompress(in, out);
        // The fault appears in mid-stream, after some output may already have been written. A
        // caller can therefore be left with a partial result and must not take output as a sign of
        // success.
        EXPECT_LE(out.Bytes().size(), input.size());
        EXPECT_EQ(FailureLines(), 1u);
    }
}

TEST_F(LZMAFileTest, DecodingStopsAtTheStoredSize)
{
    std::vector<uint8_t> input = Bytes(std::string(3000, 'q') + "end");
    std::vector<uint8_t> good = Frame(input);
    std::vector<uint8_t> stream(good.begin() + 81, good.end());
    // The stream holds 3003 bytes but the header says 1000. The decoder stops there without
    // complaint about the unread rest.
    std::vector<uint8_t> shorter = Unframe(FrameAround(FixedProperties, 1000, stream));
    EXPECT_EQ(shorter, std::vector<uint8_t>(input.begin(), input.begin() + 1000));
}

TEST_F(LZMAFileTest, DamagedStreamsNeverThrow)
{
    std::vector<uint8_t> frame = Frame(RandomBytes(50000, 11));
    // Starts at 81 to leave length and header intact, so the damage reaches the decoder itself.
    // Steps of 997 spread the damaged spots over the stream.
    for (size_t at = 81; at < frame.size(); at += 997) {
        std::vector<uint8_t> damaged = frame;
        // XOR with a nonzero value changes the byte whatever it was. A flipped byte may also
        // decode into wrong content, so only the absence of an exception is checked.
        damaged[at] ^= 0x5A;
        EXPECT_NO_THROW(Unframe(damaged));
    }
}

TEST_F(LZMAFileTest, StreamWrittenByXzWithEndMarkerDecodes)
{
    std::vector<uint8_t> plain = ReadBytes(TIANXIA_FIXTURES "/archive/xz_raw_lzma1/sample.xml");
    std::vector<uint8_t> stream = ReadBytes(TIANXIA_FIXTURES "/archive/xz_raw_lzma1/sample.xml.lzma");
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(stream.empty());
    // The fixture is a bare stream, so properties and size come from the hand-made header. An end
    // marker after the stored size is accepted and is no failure.
    EXPECT_EQ(Unframe(FrameAround(FixedProperties, static_cast<int64_t>(plain.size()), stream)), plain);
    // Our own frame of the same bytes carries no end marker, so its stream is shorter than xz's.
    std::vector<uint8_t> ours = Frame(plain);
    EXPECT_LT(ours.size() - 81, stream.size());
    EXPECT_EQ(Unframe(ours), plain);
    EXPECT_EQ(FailureLines(), 0u);
}

TEST_F(LZMAFileTest, TheStoredSizeCountsFromTheStreamPosition)
{
    std::vector<uint8_t> input = Bytes("skipped part|kept part");
    MemoryInputStream in(input);
    // "skipped part|" is 13 bytes long, which leaves the 9 bytes of "kept part". The size must be
    // taken from the current position to the end, not from the whole stream.
    in.seekg(13);
    MemoryOutputStream out;
    LZMAFile::Compress(in, out);
    EXPECT_EQ(StoredSize(out.Bytes()), 9);
    EXPECT_EQ(Unframe(out.Bytes()), Bytes("kept part"));
}

TEST_F(LZMAFileTest, ProgressRunsToTheTotalWhileCoding)
{
    std::vector<uint8_t> input = RandomBytes(300000, 5);
    std::vector<std::pair<int64_t, int64_t>> reports;
    // Reports come as total first, then done.
    auto record = [&](int64_t total, int64_t done) { reports.emplace_back(total, done); };

    MemoryInputStream in(input);
    MemoryOutputStream frame;
    LZMAFile::Compress(in, frame, record);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back(), Report(300000, 300000));
    // The done value may repeat but must not go back, and the total stays fixed.
    for (size_t i = 1; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].first, 300000);
        EXPECT_GE(reports[i].second, reports[i - 1].second);
    }

    reports.clear();
    MemoryInputStream frameIn(frame.Bytes());
    MemoryOutputStream out;
    LZMAFile::DeCompress(frameIn, out, record);
    ASSERT_FALSE(reports.empty());
    // When decoding, the total is the stored uncompressed size, not the length of the frame.
    EXPECT_EQ(reports.back(), Report(300000, 300000));
    EXPECT_EQ(out.Bytes(), input);
}

TEST_F(LZMAFileTest, AFailingProgressCallbackIsLoggedNotThrown)
{
    std::vector<uint8_t> input = RandomBytes(200000, 9);
    MemoryInputStream in(input);
    MemoryOutputStream out;
    // An exception from the callback ends up in the log like a data fault, with its text kept, and
    // does not reach the caller of Compress.
    EXPECT_NO_THROW(LZMAFile::Compress(in, out, [](int64_t, int64_t) { throw std::runtime_error("stop here"); }));
    ASSERT_EQ(FailureLines(), 1u);
    EXPECT_THAT(log.Texts().back(), testing::HasSubstr("stop here"));
}

TEST_F(LZMAFileTest, FileFormsCodeFilesAndFailOnOpening)
{
    TempFolder dir;
    std::string content = "file form content " + std::string(10000, 'z');
    WriteFile(dir / "plain.txt", content);
    LZMAFile::Compress(dir / "plain.txt", dir / "frame.bin");
    WriteFile(dir / "out.txt", "older and longer content that must go away entirely");
    LZMAFile::DeCompress(dir / "frame.bin", dir / "out.txt");
    EXPECT_EQ(ReadFile(dir / "out.txt"), content);

    EXPECT_THROW(LZMAFile::Compress(dir / "missing.txt", dir / "never.bin"), std::filesystem::filesystem_error);
    // The input is opened before the output is created, so a missing source leaves no empty file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "never.bin"));
    EXPECT_THROW(LZMAFile::DeCompress(dir / "frame.bin", dir / "no/such/folder/out.txt"),
                 std::filesystem::filesystem_error);
}

TEST_F(LZMAFileTest, AsynchronousFormsFinishByWaitForPending)
{
    TempFolder dir;
    std::vector<uint8_t> input = RandomBytes(400000, 21);
    std::mutex mutex;
    std::vector<std::pair<int64_t, int64_t>> reports;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onWorker = true;
    auto record = [&](int64_t total, int64_t done) {
        // The callback runs on a worker thread, so it shares reports and onWorker with this one
        // under the mutex. The reads further down take no lock, which is sound only because
        // WaitForPending has returned by then.
        std::lock_guard lock(mutex);
        reports.emplace_back(total, done);
        // Once a call comes from the main thread the flag stays false, whatever follows.
        onWorker = onWorker && std::this_thread::get_id() != mainThread;
    };

    auto in = std::make_shared<MemoryInputStream>(input);
    auto frame = std::make_shared<MemoryOutputStream>();
    LZMAFile::CompressAsync(in, frame, record);
    LZMAFile::WaitForPending();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), Report(400000, 400000));
    EXPECT_TRUE(onWorker);

    WriteBytes(dir / "frame.bin", frame->Bytes());
    // Two jobs are pending at once. Both only read frame.bin and write to different files, so
    // their order does not matter.
    LZMAFile::DeCompressAsync(dir / "frame.bin", dir / "plain.bin");
    LZMAFile::CompressAsync(dir / "frame.bin", dir / "twice.bin");
    LZMAFile::WaitForPending();
    EXPECT_EQ(ReadBytes(dir / "plain.bin"), input);
    // twice.bin is a frame around a frame, so undoing one layer gives the first frame back.
    EXPECT_EQ(Unframe(ReadBytes(dir / "twice.bin")), frame->Bytes());

    // A missing input file is thrown at once on the calling thread and not logged later by the
    // worker.
    EXPECT_THROW(LZMAFile::DeCompressAsync(dir / "missing.bin", dir / "x.bin"), std::filesystem::filesystem_error);
}

TEST_F(LZMAFileTest, AsynchronousFailuresAreLoggedOnTheWorker)
{
    // Two bytes cannot hold even the 4-byte length field. The worker logs this, and neither the
    // start call nor WaitForPending throws.
    auto in = std::make_shared<std::istringstream>(std::string("xy"));
    auto out = std::make_shared<MemoryOutputStream>();
    LZMAFile::DeCompressAsync(in, out);
    LZMAFile::WaitForPending();
    EXPECT_TRUE(out->Bytes().empty());
    EXPECT_EQ(FailureLines(), 1u);
}

} // namespace
