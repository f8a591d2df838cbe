/*
 * Checks how a folder tree is packed into one archive and unpacked again, mostly through memory
 * streams, with temporary folders holding the real files. Tests pack a tree written to disk, or
 * build entries by hand with FramedEntries and BuildArchive so that a path, a frame or a table
 * field can be damaged before unpacking. The bytes then pass through UnPackFolder, and the outcome
 * is read back from the folder tree, the progress reports, the engine log or the exception. The
 * async tests add an order of calls: WaitForPending must come before a worker's output is read,
 * and frames must be run before sliced unpacking can go on.
 */
#include "archive/UPKFolder.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveTestFiles.h"
#include "engine/core/GameObject.h"
#include "framework/UnPackComponent.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <mutex>

using namespace archive_test;
using QVN::Compress::ArchiveError;
using QVN::Compress::MemoryInputStream;
using QVN::Compress::MemoryOutputStream;
using QVN::Compress::UPK::UPKFolder;

namespace {

using Tree = std::map<std::string, std::string>;
using Report = std::pair<int64_t, int64_t>;

// Gives each test a fresh temporary folder beside the engine's log and app, and wraps the stream
// calls so that a test can speak in byte vectors and folder paths.
class UPKFolderTest : public EngineTest
{
protected:
    std::vector<uint8_t> Pack(const std::filesystem::path& folder)
    {
        MemoryOutputStream out;
        UPKFolder::PackFolder(folder, out);
        return out.TakeBytes();
    }

    void UnPack(const std::vector<uint8_t>& archive, const std::filesystem::path& folder)
    {
        MemoryInputStream in(archive);
        UPKFolder::UnPackFolder(in, folder);
    }

    // Uses the reporting variant, which hands back the number of files written and the texts of
    // the entries that failed. Damaged frames can therefore be counted without searching the log.
    QVN::Compress::UPK::UPKReport UnPackReport(const std::vector<StoredEntry>& entries,
                                               const std::filesystem::path& folder)
    {
        std::vector<uint8_t> archive = BuildArchive(entries);
        MemoryInputStream in(archive);
        return UPKFolder::UnPackFolderReport(in, folder);
    }

    // Reads the table alone, so paths are seen exactly as stored, including a leading slash that
    // unpacking would hide.
    std::vector<std::string> StoredPaths(const std::vector<uint8_t>& archive)
    {
        MemoryInputStream in(archive);
        std::vector<std::string> paths;
        for (const auto& e : UPKFolder::ReadTable(in, "test")) {
            paths.push_back(e.path);
        }
        return paths;
    }

    TempFolder dir;
};

// The tree covers a top-level file, nesting, a large and an empty file, and non-ASCII names. An
// archive stores files only, so the empty folder made on disk is lost on the round trip while the
// zero-byte file is kept.
TEST_F(UPKFolderTest, AFolderTreeSurvivesPackAndUnpack)
{
    const Tree tree = {
        {"top.txt", "top"},
        {"a/b.txt", "nested"},
        {"a/c/d/deep.bin", std::string(100000, 'd')},
        {"a/empty.txt", ""},
        {"武将/关羽.xml", "<GeneralsInfo Name=\"关羽\" />"},
    };
    WriteTree(dir / "in", tree);
    std::filesystem::create_directories(dir / "in/empty-folder");
    UnPack(Pack(dir / "in"), dir / "out");
    EXPECT_EQ(ReadTree(dir / "out"), tree);
    EXPECT_FALSE(std::filesystem::exists(dir / "out/empty-folder"));
}

// Fixes the byte layout for one entry: the count at 0, then id at 4, data offset at 8, data size
// at 12, path length at 16 and the path from 20. With the 6-byte path "/a.txt" the table ends at 4
// + 16 + 6 = 26, which is also where the frame must start.
TEST_F(UPKFolderTest, OneTopFileIsLaidOutAsTableThenFrame)
{
    WriteTree(dir / "in", {{"a.txt", "hello"}});
    std::vector<uint8_t> archive = Pack(dir / "in");
    // An ASSERT, because the fixed positions read below would run off a shorter vector.
    ASSERT_GE(archive.size(), 26u);
    EXPECT_EQ(GetInt32(archive, 0), 1);
    EXPECT_EQ(GetInt32(archive, 4), 0);
    EXPECT_EQ(GetInt32(archive, 8), 26);
    int32_t size = GetInt32(archive, 12);
    EXPECT_EQ(GetInt32(archive, 16), 6);
    EXPECT_EQ(std::string(archive.begin() + 20, archive.begin() + 26), "/a.txt");
    // The stored size is that of the compressed frame, not of the 5-byte text, and nothing follows
    // the last frame.
    EXPECT_EQ(archive.size(), 26u + static_cast<size_t>(size));
    EXPECT_EQ(Unframe(std::vector<uint8_t>(archive.begin() + 26, archive.end())), Bytes("hello"));
}

// The stored path is what remains of the file's path after the folder's path as given: "in" leaves
// "/x/y.txt", while "in/" leaves "x/y.txt". Both forms can occur in archives, so readers must
// accept either.
TEST_F(UPKFolderTest, StoredPathsStartWithASlashUnlessTheFolderPathEndsWithOne)
{
    WriteTree(dir / "in", {{"x/y.txt", "y"}});
    EXPECT_EQ(StoredPaths(Pack(dir / "in")), std::vector<std::string>{"/x/y.txt"});
    EXPECT_EQ(StoredPaths(Pack((dir / "in").string() + "/")), std::vector<std::string>{"x/y.txt"});
}

// "/关羽.txt" has 7 characters but takes 1 + 6 + 4 = 11 bytes in UTF-8. A length counted in
// characters would make a reader stop inside the path and misread the records after it.
TEST_F(UPKFolderTest, NonAsciiPathLengthsCountUtf8Bytes)
{
    WriteTree(dir / "in", {{"关羽.txt", "x"}});
    std::vector<uint8_t> archive = Pack(dir / "in");
    EXPECT_EQ(GetInt32(archive, 16), static_cast<int32_t>(std::string("/关羽.txt").size()));
}

// Four zero bytes are an entry count of 0 with no records behind it. The target folder is not even
// created when there is nothing to put in it.
TEST_F(UPKFolderTest, AnEmptyFolderPacksIntoFourBytesAndUnpacksToNothing)
{
    std::filesystem::create_directories(dir / "in");
    std::vector<uint8_t> archive = Pack(dir / "in");
    EXPECT_EQ(archive, (std::vector<uint8_t>{0, 0, 0, 0}));
    UnPack(archive, dir / "out");
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

// The suffix comparison is case-sensitive: ".meta" is dropped and ".META" is packed like an
// ordinary file.
TEST_F(UPKFolderTest, MetaFilesAreLeftOutButNotOtherCases)
{
    WriteTree(dir / "in", {{"a.png", "p"}, {"a.png.meta", "m"}, {"b.META", "kept"}});
    EXPECT_EQ(StoredPaths(Pack(dir / "in")), (std::vector<std::string>{"/a.png", "/b.META"}));
}

// The old a.txt is longer than its replacement, so leftover bytes at its end would show up if the
// file were overwritten without being shortened. Files the archive doesn't mention must stay.
TEST_F(UPKFolderTest, UnpackingOverAFolderReplacesOnlyTheArchivedFiles)
{
    WriteTree(dir / "in", {{"a.txt", "new a"}, {"sub/b.txt", "new b"}});
    WriteTree(dir / "out", {{"a.txt", "old a, longer than the new one"}, {"other.txt", "other"}});
    UnPack(Pack(dir / "in"), dir / "out");
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"a.txt", "new a"}, {"other.txt", "other"}, {"sub/b.txt", "new b"}}));
}

// The first phase counts files on disk, the second counts compressed bytes. The .meta file still
// belongs to the first total, so that total is 3, yet only the two packed files produce a report,
// numbered 0 and 1.
TEST_F(UPKFolderTest, PackingLogsAndReportsProgressInTwoPhases)
{
    WriteTree(dir / "in", {{"a.txt", "aaaa"}, {"b.txt", "bbbb"}, {"b.txt.meta", "skip"}});
    std::vector<Report> reports;
    MemoryOutputStream out;
    UPKFolder::PackFolder(dir / "in", out, [&](int64_t total, int64_t done) { reports.emplace_back(total, done); });
    MemoryInputStream in(out.Bytes());
    std::vector<UPKFolder::OneFileInfor> table = UPKFolder::ReadTable(in, "test");
    // Guards the two indexed reads that follow.
    ASSERT_EQ(table.size(), 2u);
    int64_t total = table[0].size + table[1].size;
    EXPECT_EQ(reports, (std::vector<Report>{{3, 0}, {3, 1}, {total, table[0].size}, {total, total}}));

    // The log names the folder as an absolute, normalized path with forward slashes, so the
    // expected text has to be built the same way.
    std::string folder = std::filesystem::absolute(dir / "in").lexically_normal().generic_string();
    EXPECT_TRUE(log.Contains("遍历文件夹 " + folder));
    EXPECT_TRUE(log.Contains("文件数量 : 2"));
    EXPECT_TRUE(log.Contains("文件总大小 : " + std::to_string(total)));
    EXPECT_TRUE(log.Contains("filecount=2"));
}

// Unpacking has a single phase, measured in the frame sizes from the table rather than in decoded
// bytes. One report follows each entry, and the last one has done equal to total.
TEST_F(UPKFolderTest, UnpackingReportsProgressInFrameBytes)
{
    WriteTree(dir / "in", {{"a.txt", "aaaa"}, {"b.txt", "bbbb"}});
    std::vector<uint8_t> archive = Pack(dir / "in");
    MemoryInputStream table(archive);
    auto entries = UPKFolder::ReadTable(table, "test");
    int64_t total = entries[0].size + entries[1].size;
    std::vector<Report> reports;
    MemoryInputStream in(archive);
    UPKFolder::UnPackFolder(in, dir / "out", [&](int64_t t, int64_t d) { reports.emplace_back(t, d); });
    EXPECT_EQ(reports, (std::vector<Report>{{total, entries[0].size}, {total, total}}));
}

// Tries several ways out of the target: parent steps with and without a leading slash, a linked
// folder, a link at the final name and a backslash path. A refused entry costs one warning and
// doesn't end the run, so the two good entries at the end of the list are still written.
TEST_F(UPKFolderTest, EntriesLeavingTheTargetAreSkippedAndTheRestLandInside)
{
    std::filesystem::create_directories(dir / "outside");
    WriteFile(dir / "outside/victim.txt", "untouched");
    std::filesystem::create_directories(dir / "target");
    // These links exist before unpacking, so the paths "/link/escaped.txt" and "/final.txt" look
    // harmless as text. Only resolving them on disk shows that they lead to the outside folder.
    std::filesystem::create_directory_symlink(dir / "outside", dir / "target/link");
    std::filesystem::create_symlink(dir / "outside/victim.txt", dir / "target/final.txt");

    std::vector<uint8_t> archive = BuildArchive(FramedEntries({
        {"/../evil", "evil"},
        {"a/../../b", "evil"},
        {"/link/escaped.txt", "evil"},
        {"/final.txt", "evil"},
        {"..\\windows-evil", "evil"},
        {"/top.txt", "top"},
        {"a/b.txt", "inside"},
    }));
    UnPack(archive, dir / "target");

    EXPECT_EQ(ReadTree(dir / "outside"), (Tree{{"victim.txt", "untouched"}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "evil"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b"));
    EXPECT_FALSE(std::filesystem::exists(dir / "windows-evil"));
    EXPECT_EQ(ReadFile(dir / "target/top.txt"), "top");
    EXPECT_EQ(ReadFile(dir / "target/a/b.txt"), "inside");
    std::vector<std::string> warnings = log.Texts(engine::LogType::Warning);
    // Warnings come in archive order, one for each of the first five entries, which is why index 2
    // below is the entry that goes through the linked folder.
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"/../evil\" skipped"));
    EXPECT_THAT(warnings[2], testing::HasSubstr("outside the target folder"));
}

// Differs from a link that leads outside, which gets its entry skipped. Here the link's
// destination lies within the target, so the entry is written, but as a new plain file in place of
// the link; following it would have changed real.txt.
TEST_F(UPKFolderTest, ALinkInsideTheTargetAtAnEntrysNameIsReplacedNotFollowed)
{
    WriteTree(dir / "target", {{"real.txt", "real"}});
    std::filesystem::create_symlink(dir / "target/real.txt", dir / "target/alias.txt");
    UnPack(BuildArchive(FramedEntries({{"/alias.txt", "written"}})), dir / "target");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "target/alias.txt"));
    EXPECT_EQ(ReadFile(dir / "target/alias.txt"), "written");
    EXPECT_EQ(ReadFile(dir / "target/real.txt"), "real");
}

// A bad table must be rejected as a whole before the target folder is created. Each case breaks
// one field and expects a message naming the fault, often with the entry and the byte where it
// sits.
TEST_F(UPKFolderTest, DamagedTablesAreReportedBeforeAnythingIsWritten)
{
    std::vector<uint8_t> good = BuildArchive(FramedEntries({{"/a.txt", "a"}, {"/b.txt", "b"}}));
    // Returns a copy of the good archive with one little-endian int32 replaced, lowest byte first:
    // 1000000 becomes 40 42 0F 00 in hex. The value is made unsigned before shifting, so -4 gives
    // FC FF FF FF.
    auto with = [&](size_t at, int32_t value) {
        std::vector<uint8_t> a = good;
        for (int i = 0; i < 4; ++i) {
            a[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        }
        return a;
    };
    const size_t second = 4 + 16 + 6; // the second record
    std::vector<uint8_t> cutRecord = BuildArchive(FramedEntries({{"/" + std::string(40, 'p'), "a"}, {"/b", "b"}}));
    // The first record ends at 4 + 16 + 41 = 61. Six more bytes hold the second record's id and
    // half of its offset, so reading fails at byte 65. The long first path keeps the archive at 67
    // bytes, more than the 4 + 2 * 16 = 36 that a count of two needs at the least, so the count
    // itself stays plausible.
    cutRecord.resize(4 + 16 + 41 + 6);
    cutRecord[8] = 0; // the first block points at the archive's own start, so only the cut record is wrong
    cutRecord[12] = 4;
    for (size_t i : {9u, 10u, 11u, 13u, 14u, 15u}) {
        cutRecord[i] = 0;
    }
    struct Case
    {
        const char* name;
        std::vector<uint8_t> archive;
        const char* message;
    };
    // The values near the int32 limit matter because adding a position or a size to them overflows
    // 32 bits; a bounds check on such a wrapped sum could accept them.
    const std::vector<Case> cases = {
        {"two bytes", {1, 0}, "ends inside the entry count at byte 0"},
        {"count beyond the archive", with(0, 1000000), "entry count 1000000 does not fit"},
        {"largest count", with(0, 0x7fffffff), "does not fit"},
        {"record cut short", cutRecord, "ends inside the data offset of entry 1 at byte 65"},
        {"negative path length", with(16, -1), "negative path length -1 of entry 0 at byte 16"},
        {"path length past the end", with(16, 0x7ffffff0), "runs past the end"},
        {"duplicate id", with(second, 0), "duplicate id 0 of entry 1 at byte 26"},
        {"negative offset", with(8, -4), "lies outside"},
        {"block past the end", with(12, 100000), "lies outside"},
        {"offset past the end", with(second + 4, 0x7fffff00), "lies outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryInputStream in(c.archive);
        try {
            UPKFolder::UnPackFolder(in, dir / "out");
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr("archive: "));
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    }
}

// A count below zero is treated like an empty archive instead of an error: the log shows the raw
// -3 and no folder appears.
TEST_F(UPKFolderTest, ANegativeCountReadsNoEntry)
{
    std::vector<uint8_t> archive;
    PutInt32(archive, -3);
    UnPack(archive, dir / "out");
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    EXPECT_TRUE(log.Contains("filecount=-3"));
}

// The table is intact and only the content of b.txt can't be decoded, so the failure belongs to
// that entry alone. Unpacking goes on to c.txt, and the report holds 2 written files and 1
// problem.
TEST_F(UPKFolderTest, AnEntryWhoseFrameLiesIsLoggedAndTheOthersGoOn)
{
    std::vector<StoredEntry> entries = FramedEntries({{"/a.txt", "a"}, {"/b.txt", "b"}, {"/c.txt", "c"}});
    entries[1].data = Bytes("not a frame");
    QVN::Compress::UPK::UPKReport report = UnPackReport(entries, dir / "out");
    EXPECT_EQ(report.written, 2);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_THAT(report.problems[0], testing::HasSubstr("\"/b.txt\" failed"));
    EXPECT_EQ(ReadFile(dir / "out/c.txt"), "c");
    // Nothing half-decoded is left under the entry's name.
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"a.txt", "a"}, {"c.txt", "c"}}));
}

// A real frame cut short: its header promises the whole file, the decoder writes part of it and then fails.
std::vector<uint8_t> TruncatedFrame(size_t fileSize)
{
    // Random bytes hardly compress, so half of the frame still carries a good part of the file,
    // and decoding gets under way before the data runs out.
    std::vector<uint8_t> frame = Frame(RandomBytes(fileSize, 7));
    frame.resize(frame.size() / 2);
    return frame;
}

// Covers both a failure after some output and a failure at the very start of decoding. In either
// case the old file must survive, which works only if an entry is decoded elsewhere and takes its
// final name after success.
TEST_F(UPKFolderTest, ADamagedEntryLeavesTheFileItWouldReplaceAsItWas)
{
    WriteTree(dir / "out", {{"a.txt", "old a"}, {"sub/b.bin", "old b"}, {"c.txt", "old c"}});
    std::vector<StoredEntry> entries =
        FramedEntries({{"/a.txt", "new a"}, {"/sub/b.bin", "new b"}, {"/c.txt", "new c"}});
    entries[1].data = TruncatedFrame(20000);
    entries[2].data = Bytes("not a frame");
    QVN::Compress::UPK::UPKReport report = UnPackReport(entries, dir / "out");
    EXPECT_EQ(report.written, 1);
    EXPECT_EQ(report.problems.size(), 2u);
    // The good entry replaced its file; the damaged ones left theirs, and no temporary file stayed behind.
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"a.txt", "new a"}, {"c.txt", "old c"}, {"sub/b.bin", "old b"}}));
}

// Occupies three candidate names for temporary files, the last with a link whose destination
// doesn't exist. The second entry is damaged so that cleaning up after a failure is tried as well,
// and it must remove only the file that unpacking made itself.
TEST_F(UPKFolderTest, TheTemporaryFileOfAnEntryNeverTakesTheNameOfAFileThatExists)
{
    WriteTree(dir / "out", {{"unpacking-0.partial", "mine"}, {"unpacking-1.partial", "mine too"}});
    std::filesystem::create_symlink(dir / "elsewhere", dir / "out/unpacking-2.partial");
    std::vector<StoredEntry> entries = FramedEntries({{"/a.txt", "a"}, {"/b.txt", "b"}});
    entries[1].data = Bytes("not a frame");
    UnPack(BuildArchive(entries), dir / "out");
    EXPECT_EQ(ReadTree(dir / "out"),
              (Tree{{"a.txt", "a"}, {"unpacking-0.partial", "mine"}, {"unpacking-1.partial", "mine too"}}));
    // The link needs its own check because the tree read above doesn't list it. If it had been
    // opened for writing, a file named elsewhere would have appeared.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "out/unpacking-2.partial"));
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

// Cutting 3 bytes from the end makes the only block reach past the archive while the table stays
// complete. This is an ArchiveError for the whole archive, unlike a frame that can't be decoded,
// which is just logged.
TEST_F(UPKFolderTest, AnEntryWhoseBlockLiesOutsideTheArchiveEndsUnpackingAndLeavesNoTemporaryFile)
{
    WriteTree(dir / "out", {{"a.txt", "old a"}});
    std::vector<uint8_t> archive = BuildArchive(FramedEntries({{"/a.txt", "new a"}}));
    archive.resize(archive.size() - 3);
    EXPECT_THROW(UnPack(archive, dir / "out"), ArchiveError);
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"a.txt", "old a"}}));
}

// A file can't take the place of a folder. The file system's error reaches the caller instead of
// being recorded as a problem of one entry, and the folder keeps its content.
TEST_F(UPKFolderTest, AnEntryNamedLikeAFolderThatExistsIsRefusedAndTheFolderKept)
{
    WriteTree(dir / "out", {{"a.txt/inside.txt", "kept"}});
    EXPECT_THROW(UnPack(BuildArchive(FramedEntries({{"/a.txt", "new"}})), dir / "out"),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"a.txt/inside.txt", "kept"}}));
}

// The overloads that take archive paths give the same result as the streams. A missing archive, a
// missing source folder and a missing parent folder of the output each raise filesystem_error, so
// packing doesn't create the folders above its archive.
TEST_F(UPKFolderTest, ArchivesUsedThroughFilePaths)
{
    WriteTree(dir / "in", {{"x.txt", "x"}});
    UPKFolder::PackFolder(dir / "in", dir / "a.upk");
    UPKFolder::UnPackFolder(dir / "a.upk", dir / "out");
    EXPECT_EQ(ReadTree(dir / "out"), (Tree{{"x.txt", "x"}}));
    EXPECT_THROW(UPKFolder::UnPackFolder(dir / "missing.upk", dir / "out2"), std::filesystem::filesystem_error);
    EXPECT_THROW(UPKFolder::PackFolder(dir / "missing", dir / "b.upk"), std::filesystem::filesystem_error);
    EXPECT_THROW(UPKFolder::PackFolder(dir / "in", dir / "no/folder/c.upk"), std::filesystem::filesystem_error);
}

// Starts three jobs: one to a file, one to a shared stream and one that must fail. The failing job
// can't throw to its caller, so its error shows up as a single log entry.
TEST_F(UPKFolderTest, PackingOnAWorkerFinishesByWaitForPending)
{
    WriteTree(dir / "in", {{"a.txt", std::string(50000, 'a')}, {"b/c.txt", "c"}});
    std::mutex mutex;
    std::vector<Report> reports;
    UPKFolder::PackFolderAsync(dir / "in", dir / "a.upk", [&](int64_t t, int64_t d) {
        // The callback runs on the worker, so adding to the vector needs the lock.
        std::lock_guard lock(mutex);
        reports.emplace_back(t, d);
    });
    auto stream = std::make_shared<MemoryOutputStream>();
    UPKFolder::PackFolderAsync(dir / "in", stream);
    UPKFolder::PackFolderAsync(dir / "missing", std::make_shared<MemoryOutputStream>());
    // Must come before reports, the archive or the stream are read. Earlier, the workers might
    // still be writing to them, and the callback refers to locals of this test.
    UPKFolder::WaitForPending();

    // Two files give two reports in the counting phase and two in the compressing phase.
    EXPECT_EQ(reports.size(), 4u);
    UPKFolder::UnPackFolder(dir / "a.upk", dir / "out");
    EXPECT_EQ(ReadTree(dir / "out"), ReadTree(dir / "in"));
    UnPack(stream->Bytes(), dir / "out2");
    EXPECT_EQ(ReadTree(dir / "out2"), ReadTree(dir / "in"));
    std::vector<std::string> errors = log.Texts(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("packing"));
}

// The first slice runs inside the call itself, so the files are there before a frame has passed.
// Progress is reported at the end of a slice and not per entry, which leaves only the closing {1,
// 1}.
TEST_F(UPKFolderTest, BackgroundUnpackingEndsInOneSliceWhenItIsQuick)
{
    WriteTree(dir / "in", {{"a.txt", "a"}, {"b/c.txt", "c"}});
    UPKFolder::PackFolder(dir / "in", dir / "a.upk");
    std::vector<Report> reports;
    UPKFolder::UnPackFolderAsync(dir / "a.upk", dir / "out", [&](int64_t t, int64_t d) { reports.emplace_back(t, d); });
    EXPECT_EQ(ReadTree(dir / "out"), ReadTree(dir / "in"));
    EXPECT_EQ(reports, (std::vector<Report>{{1, 1}}));
    engine::GameObject* host = engine::GameObject::Find("UnPack");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<UnPackComponent>(), nullptr);
    // The host object outlives the call and is gone after the next frame.
    app.RunFrame();
    EXPECT_EQ(engine::GameObject::Find("UnPack"), nullptr);
}

// The first slice handles a and b, then yields because the clock has moved, so the report shows
// the bytes up to b and c.txt is not yet on disk. The failed entry counts in the progress like a
// written one. The next frame writes c.txt and sends the closing {1, 1}; one more frame removes
// the host.
TEST_F(UPKFolderTest, BackgroundUnpackingYieldsAtTheEndOfASlice)
{
    std::vector<StoredEntry> entries = FramedEntries({{"/a.txt", "a"}, {"/b.txt", "b"}, {"/c.txt", "c"}});
    entries[1].data = Bytes("slow and damaged");
    int64_t total = 0;
    for (const auto& e : entries) {
        total += static_cast<int64_t>(e.data.size());
    }
    int64_t afterB = static_cast<int64_t>(entries[0].data.size() + entries[1].data.size());
    // The damaged entry's log line stands in for a slow entry: it moves the clock past the slice.
    int listener = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogType) {
        if (text.rfind("LZMAFile.DeCompress failed", 0) == 0) {
            app.GetManualClock()->Advance(0.2);
        }
    });
    std::vector<Report> reports;
    auto bytes = BuildArchive(entries);
    auto owned = std::make_shared<MemoryInputStream>(bytes);
    UPKFolder::UnPackFolderAsync(owned, dir / "out", [&](int64_t t, int64_t d) { reports.emplace_back(t, d); });
    // Removed before frames run, so the clock is moved only during the first slice.
    engine::Log::RemoveListener(listener);

    EXPECT_EQ(reports, (std::vector<Report>{{total, afterB}}));
    EXPECT_TRUE(std::filesystem::exists(dir / "out/a.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out/c.txt"));
    app.RunFrame();
    EXPECT_EQ(ReadFile(dir / "out/c.txt"), "c");
    EXPECT_EQ(reports, (std::vector<Report>{{total, afterB}, {1, 1}}));
    app.RunFrame();
    EXPECT_EQ(engine::GameObject::Find("UnPack"), nullptr);
}

// The count says 5 entries but one byte follows it. The error arises in the background task, so it
// doesn't leave the call: the engine logs it as an exception and no progress is reported, not even
// the closing {1, 1}.
TEST_F(UPKFolderTest, BackgroundUnpackingOfADamagedTableIsReportedByTheEngine)
{
    auto in = std::make_shared<MemoryInputStream>(std::vector<uint8_t>{5, 0, 0, 0, 1});
    std::vector<Report> reports;
    UPKFolder::UnPackFolderAsync(in, dir / "out", [&](int64_t t, int64_t d) { reports.emplace_back(t, d); });
    EXPECT_TRUE(reports.empty());
    std::vector<std::string> exceptions = log.Texts(engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_THAT(exceptions[0], testing::HasSubstr("does not fit"));
}

} // namespace
