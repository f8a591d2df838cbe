#include "archive/PackTool.h"
#include "archive/ArchiveTestFiles.h"
#include "support/EngineFixture.h"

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
    EXPECT_FALSE(std::filesystem::exists(archive + ".partial"));

    ASSERT_EQ(Run({"list", archive}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("\t3000\t"));
    EXPECT_THAT(out.str(), HasSubstr("/a/b.txt\n"));
    EXPECT_THAT(out.str(), HasSubstr("2 entries"));

    ASSERT_EQ(Run({"unpack", archive, (dir / "out").string()}), 0) << err.str();
    EXPECT_EQ(ReadTree(dir / "out"), tree);
}

TEST_F(PackToolTest, UsageErrorsExitWithTwoAndHelpWithZero)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("pack DIR FILE"));
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"pack", "only-one"}, {"list"}, {"frobnicate"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_THAT(err.str(), HasSubstr("Usage:"));
    }
}

TEST_F(PackToolTest, FailuresExitWithOne)
{
    EXPECT_EQ(Run({"unpack", (dir / "missing.upk").string(), (dir / "out").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("cannot open"));

    EXPECT_EQ(Run({"pack", (dir / "missing").string(), (dir / "x.upk").string()}), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.upk"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.upk.partial"));

    WriteTree(dir / "in", {{"a.txt", "a"}});
    WriteTree(dir / "taken", {{"keep.txt", "keep"}});
    EXPECT_EQ(Run({"pack", (dir / "in").string(), (dir / "taken").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("cannot replace"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.partial"));
    EXPECT_EQ(ReadFile(dir / "taken/keep.txt"), "keep");

    WriteBytes(dir / "bad.upk", {9, 0, 0, 0, 1, 2});
    EXPECT_EQ(Run({"list", (dir / "bad.upk").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("does not fit"));
}

TEST_F(PackToolTest, SkippedOrFailedEntriesExitWithOneAndAreNamed)
{
    std::vector<StoredEntry> entries = FramedEntries({{"/../evil", "evil"}, {"/good.txt", "good"}, {"/bad.txt", "x"}});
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
    EXPECT_EQ(err.str(), "");
}

} // namespace
