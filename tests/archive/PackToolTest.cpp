/*
 * Runs the pack tool in process and checks its exit code, its two output streams and the files it
 * leaves on disk. Run empties both streams and then calls RunPackTool, so a check sees the text of
 * the latest command only. Results and help go to out; errors and the progress bar go to err. The
 * exit code is 0 for success, 1 when work failed or was left incomplete, and 2 for wrong usage.
 * Some archives are written byte by byte or damaged on purpose to reach the failure paths.
 */
#include "archive/PackTool.h"
#include "archive/ArchiveTestFiles.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <sstream>

using namespace archive_test;
using QVN::Compress::UPK::RunPackTool;
using testing::HasSubstr;

namespace {

class PackToolTest : public EngineTest
{
protected:
    int Run(const std::vector<std::string>& args, bool bar = false)
    {
        // Without this, a HasSubstr check could be met by text from an earlier command.
        out.str("");
        err.str("");
        return RunPackTool(args, out, err, bar);
    }

    TempFolder dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PackToolTest, PacksListsAndUnpacksAFolder)
{
    const std::map<std::string, std::string> tree = {{"top.txt", "top"}, {"a/b.txt", std::string(3000, 'b')}};
    WriteTree(dir / "in", tree);
    std::string archive = (dir / "x.upk").string();

    ASSERT_EQ(Run({"pack", (dir / "in").string(), archive}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("packed 2 files"));
    EXPECT_THAT(out.str(), HasSubstr(" bytes compressed) into "));
    EXPECT_THAT(out.str(), testing::Not(HasSubstr("skipped")));
    // The finished archive must not leave its .partial companion behind.
    EXPECT_FALSE(std::filesystem::exists(archive + ".partial"));

    ASSERT_EQ(Run({"list", archive}), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("id\tsize\tcompressed\tpath\n")) << out.str();
    // The size column gives the unpacked length; 3000 equal letters take far less room when
    // compressed. Paths are listed with a leading slash, unlike the keys of the tree.
    EXPECT_THAT(out.str(), HasSubstr("\t3000\t"));
    EXPECT_THAT(out.str(), HasSubstr("/a/b.txt\n"));
    EXPECT_THAT(out.str(), HasSubstr("2 entries"));

    ASSERT_EQ(Run({"unpack", archive, (dir / "out").string()}), 0) << err.str();
    EXPECT_EQ(ReadTree(dir / "out"), tree);
}

TEST_F(PackToolTest, TheSummaryCountsTheMetaFilesLeftOut)
{
    struct Case
    {
        std::map<std::string, std::string> tree;
        std::string line;
    };
    // One left-out file gives "file" and two give "files". The second case also counts
    // sub/b.png.meta, which has no picture beside it.
    const Case cases[] = {
        {{{"a.png", "p"}, {"a.png.meta", "m"}}, "skipped 1 .meta file (never packed)\n"},
        {{{"a.png", "p"}, {"a.png.meta", "m"}, {"sub/b.png.meta", "m"}}, "skipped 2 .meta files (never packed)\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case packs a folder of its own, so files of one case cannot add to the count of the
        // next.
        TempFolder folder;
        WriteTree(folder / "in", c.tree);
        std::string archive = (dir / ("x" + std::to_string(n++) + ".upk")).string();
        ASSERT_EQ(Run({"pack", (folder / "in").string(), archive}), 0) << err.str();
        EXPECT_THAT(out.str(), HasSubstr("packed 1 files"));
        EXPECT_THAT(out.str(), HasSubstr(c.line));
    }
}

TEST_F(PackToolTest, AnEmptyArchiveListsItsHeaderAndNoEntry)
{
    // Four zero bytes are a complete archive without entries.
    WriteBytes(dir / "empty.upk", {0, 0, 0, 0});
    ASSERT_EQ(Run({"list", (dir / "empty.upk").string()}), 0) << err.str();
    EXPECT_EQ(out.str(), "id\tsize\tcompressed\tpath\n0 entries\n");
}

// The percentages a bar drew, in order.
std::vector<int> DrawnPercents(const std::string& bar)
{
    std::vector<int> percents;
    // A drawn bar ends in "] " followed by its number, and stoi stops at the first character that
    // is no digit, so "] 42%" gives 42. The search goes on behind each match.
    for (size_t at = bar.find("] "); at != std::string::npos; at = bar.find("] ", at + 2)) {
        percents.push_back(std::stoi(bar.substr(at + 2)));
    }
    return percents;
}

TEST_F(PackToolTest, TheProgressBarMovesInsideOneLargeFileBothWays)
{
    // Random bytes, so the frame is about as large as the file: 16 coder chunks each way.
    std::vector<uint8_t> large = RandomBytes(1024 * 1024, 3);
    WriteBytes(dir / "in/large.bin", large);
    std::string archive = (dir / "x.upk").string();
    // Packing must come first, because the second command unpacks the archive it makes.
    for (const auto& args : std::vector<std::vector<std::string>>{{"pack", (dir / "in").string(), archive},
                                                                  {"unpack", archive, (dir / "out").string()}}) {
        SCOPED_TRACE(args[0]);
        ASSERT_EQ(Run(args, true), 0) << err.str();
        std::vector<int> percents = DrawnPercents(err.str());
        // Has to stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(percents.empty());
        EXPECT_EQ(percents.back(), 100);
        // The bar may repeat a value but must not run backwards.
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        // Steps in between, not a jump from nothing to done.
        EXPECT_GE(std::count_if(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }), 8);
    }
    EXPECT_EQ(ReadBytes(dir / "out/large.bin"), large);
}

TEST_F(PackToolTest, UsageErrorsExitWithTwoAndHelpWithZero)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("pack DIR FILE"));
    // No command, a missing operand and an unknown command all count as wrong usage.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"pack", "only-one"}, {"list"}, {"frobnicate"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_THAT(err.str(), HasSubstr("Usage:"));
    }
}

TEST_F(PackToolTest, FailuresExitWithOne)
{
    EXPECT_EQ(Run({"unpack", (dir / "missing.upk").string(), (dir / "out").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("cannot open"));

    // A missing source folder must leave neither an archive nor a .partial file.
    EXPECT_EQ(Run({"pack", (dir / "missing").string(), (dir / "x.upk").string()}), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.upk"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.upk.partial"));

    WriteTree(dir / "in", {{"a.txt", "a"}});
    // The target is a folder with a file in it, which an archive cannot replace. The command must
    // fail, remove its .partial file and leave the folder's content as it was.
    WriteTree(dir / "taken", {{"keep.txt", "keep"}});
    EXPECT_EQ(Run({"pack", (dir / "in").string(), (dir / "taken").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("cannot replace"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.partial"));
    EXPECT_EQ(ReadFile(dir / "taken/keep.txt"), "keep");

    // The four bytes that are zero in an empty archive hold 9 here, with only two bytes after
    // them.
    WriteBytes(dir / "bad.upk", {9, 0, 0, 0, 1, 2});
    EXPECT_EQ(Run({"list", (dir / "bad.upk").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("does not fit"));
}

TEST_F(PackToolTest, SkippedOrFailedEntriesExitWithOneAndAreNamed)
{
    std::vector<StoredEntry> entries = FramedEntries({{"/../evil", "evil"}, {"/good.txt", "good"}, {"/bad.txt", "x"}});
    // The data is swapped after framing, so it no longer decodes. The first entry's path climbs
    // out of the target folder and is skipped; the good entry between the two must still be
    // unpacked.
    entries[2].data = Bytes("damaged");
    WriteBytes(dir / "mixed.upk", BuildArchive(entries));
    EXPECT_EQ(Run({"unpack", (dir / "mixed.upk").string(), (dir / "out").string()}), 1);
    EXPECT_THAT(out.str(), HasSubstr("unpacked 1 of 3 entries"));
    EXPECT_THAT(err.str(), HasSubstr("\"/../evil\" skipped"));
    EXPECT_THAT(err.str(), HasSubstr("\"/bad.txt\" failed"));
    EXPECT_EQ(ReadFile(dir / "out/good.txt"), "good");
}

TEST_F(PackToolTest, LongWorkDrawsAProgressBarWhenAsked)
{
    WriteTree(dir / "in", {{"a.txt", "a"}, {"b.txt", "b"}});
    ASSERT_EQ(Run({"pack", (dir / "in").string(), (dir / "x.upk").string()}, true), 0);
    EXPECT_THAT(err.str(), HasSubstr("packing ["));
    EXPECT_THAT(err.str(), HasSubstr("100%"));
    ASSERT_EQ(Run({"pack", (dir / "in").string(), (dir / "y.upk").string()}, false), 0);
    // With the bar switched off, a successful run writes nothing to err.
    EXPECT_EQ(err.str(), "");
}

} // namespace
