/*
 * Drives the convert tool in-process through RunConvertTool, as a command line would, and checks
 * its exit codes, its two output streams and the pack files it leaves on disk. Tests build a small
 * source tree in a temporary folder, or take the legacy fixtures, convert them into an output
 * folder and often run the tool again with "list" to read a pack back. Exit code 0 means success,
 * 1 a file or folder that failed, and 2 a wrong command line. The entry store behind the converter
 * is static, so the fixture empties it after each test.
 */
#include "archive/ConvertTool.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/ArchiveTestFiles.h"
#include "archive/ConverterTestFiles.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <sstream>

using namespace archive_test;
using converter_test::Legacy;
using kq2toxml::RunConvertTool;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

namespace {

class ConvertToolTest : public EngineTest
{
protected:
    // Entries left in the static store would otherwise still be there when the next test in this
    // process starts.
    ~ConvertToolTest() override { kq2toxml::Kq02ToModHandler::ResetStore(); }

    // Empties both streams before the call, so a check on out or err sees the latest run alone. A
    // test that needs the text of an earlier run must check it before calling Run again.
    int Run(const std::vector<std::string>& args, bool bar = false)
    {
        out.str("");
        err.str("");
        return RunConvertTool(args, out, err, bar);
    }
    std::string Out() const { return (dir / "out").string(); }

    TempFolder dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ConvertToolTest, ConvertsTheFixturesIntoPacksAndListsThem)
{
    // The bad Big5 bytes in bad/MAGIC.INI are reported on err but count as a warning: the file is
    // still converted, the summary says 0 failed and the exit code stays 0.
    ASSERT_EQ(Run({"convert", Legacy().string(), Out()}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("converted 7 files into 17 sheets and 0 sprites in 3 packs ("));
    EXPECT_THAT(out.str(), HasSubstr("1 files of no known kind, 0 failed"));
    EXPECT_THAT(err.str(), HasSubstr("bad/MAGIC.INI: 2 bytes form no Big5 character"));
    EXPECT_TRUE(fs::exists(dir / "out/%root.modpack"));
    EXPECT_TRUE(fs::exists(dir / "out/SCENARIO.modpack"));
    // A name ending in .partial must not remain once the run has succeeded.
    EXPECT_FALSE(fs::exists(dir / "out/SCENARIO.modpack.partial"));

    ASSERT_EQ(Run({"list", (dir / "out/SCENARIO.modpack").string()}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("SCENARIO/TIMES3_GENERAL\t"));
    EXPECT_THAT(out.str(), HasSubstr("\tsheet\n"));
    EXPECT_THAT(out.str(), HasSubstr("6 entries in the pack \"SCENARIO\""));
}

TEST_F(ConvertToolTest, UsageErrorsAndHelp)
{
    // Help is a success and goes to out, while the usage errors below go to err with code 2.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("convert [--jobs N] SRC OUT"));
    EXPECT_EQ(Run({}), 2);
    EXPECT_EQ(Run({"convert", "a"}), 2);
    EXPECT_EQ(Run({"unpack", "a", "b"}), 2);
    EXPECT_THAT(err.str(), HasSubstr("unknown command unpack"));
    EXPECT_EQ(Run({"extract", "a"}), 2);
    // Zero lies just below the accepted range of 1 to 1024.
    EXPECT_EQ(Run({"convert", "--jobs", "0", "a", "b"}), 2);
    EXPECT_THAT(err.str(), HasSubstr("--jobs needs a number of threads from 1 to 1024"));
    // With "--jobs 2" taken out, only one folder is left where SRC and OUT are both needed.
    EXPECT_EQ(Run({"convert", "--jobs", "2", "a"}), 2);
    // These command lines are well formed but name things that do not exist, hence 1 and not 2.
    EXPECT_EQ(Run({"extract", (dir / "missing.modpack").string(), Out()}), 1);
    EXPECT_EQ(Run({"convert", (dir / "missing").string(), Out()}), 1);
    EXPECT_EQ(Run({"list", (dir / "missing.modpack").string()}), 1);
}

TEST_F(ConvertToolTest, AFailingFileIsNamedWhileTheOthersConvert)
{
    // One file for each outcome: MAGIC.INI converts into two sheets (MAGIC and an empty WISE),
    // THINGS.INI fails on the number "12a", Horse.shp fails because its 7 bytes are no SHP file,
    // and Sounds.ini has a name of no known kind. Only the two failures make the exit code 1; the
    // unknown kind does not.
    WriteTree(dir / "src", {{"MAGIC.INI", "[MAGIC]\nSequence=1\n"},
                            {"THINGS.INI", "[OBJECT]\nSequence=12a\n"},
                            {"units/Horse.shp", "not yet"},
                            {"Sounds.ini", "[A]\nB=1\n"}});
    EXPECT_EQ(Run({"convert", (dir / "src").string(), Out()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("THINGS.INI: record 1 of section OBJECT: the Sequence \"12a\""));
    EXPECT_THAT(err.str(), HasSubstr("Horse.shp: the SHP file is rejected: the file has 7 bytes"));
    EXPECT_THAT(out.str(), HasSubstr("converted 1 files into 2 sheets and 0 sprites in 1 packs"));
    EXPECT_THAT(out.str(), HasSubstr("1 files of no known kind, 2 failed"));
    // The pack of the file that did convert is written although the run as a whole returns 1.
    EXPECT_TRUE(fs::exists(dir / "out/%root.modpack"));
}

TEST_F(ConvertToolTest, TheBarIsDrawnOnlyWhenAskedFor)
{
    WriteTree(dir / "src", {{"MAGIC.INI", "[MAGIC]\nSequence=1\n"}});
    ASSERT_EQ(Run({"convert", (dir / "src").string(), Out()}, false), 0);
    EXPECT_THAT(err.str(), Not(HasSubstr("converting [")));
    ASSERT_EQ(Run({"convert", (dir / "src").string(), Out()}, true), 0);
    EXPECT_THAT(err.str(), HasSubstr("converting ["));
    EXPECT_THAT(err.str(), HasSubstr("100%"));
}

TEST_F(ConvertToolTest, ASecondRunRewritesThePacksInPlaceKeepingUnchangedEntries)
{
    WriteTree(dir / "src", {{"MAGIC.INI", "[MAGIC]\nSequence=1\nNAME=a\n"}, {"MESSAGE.INI", "[MESSAGE]\nA=1\n"}});
    // OUT inside SRC is skipped by the walk.
    std::string outInside = (dir / "src/out").string();
    ASSERT_EQ(Run({"convert", (dir / "src").string(), outInside}), 0) << err.str();
    std::vector<uint8_t> first = ReadBytes(dir / "src/out/%root.modpack");

    // MESSAGE.INI is gone from the source and MAGIC.INI has changed. The second run converts one
    // file into 2 sheets, yet the pack lists 3 entries, because the MESSAGE entry of the first run
    // is kept and not pruned.
    fs::remove(dir / "src/MESSAGE.INI");
    WriteFile(dir / "src/MAGIC.INI", "[MAGIC]\nSequence=1\nNAME=b\n");
    ASSERT_EQ(Run({"convert", (dir / "src").string(), outInside}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("converted 1 files into 2 sheets and 0 sprites in 1 packs"));
    ASSERT_EQ(Run({"list", (dir / "src/out/%root.modpack").string()}), 0);
    EXPECT_THAT(out.str(), HasSubstr("/MESSAGE\t"));
    EXPECT_THAT(out.str(), HasSubstr("3 entries"));
    EXPECT_NE(ReadBytes(dir / "src/out/%root.modpack"), first);
}

TEST_F(ConvertToolTest, APackThatCannotBeReadIsLeftUntouched)
{
    // The top folder goes to %root.modpack and the folder x to X.modpack, so the first run gives
    // one pack to damage and one to copy under a wrong name.
    WriteTree(dir / "src", {{"MAGIC.INI", "[MAGIC]\nSequence=1\n"}, {"x/MAGIC.INI", "[MAGIC]\nSequence=1\n"}});
    ASSERT_EQ(Run({"convert", (dir / "src").string(), Out()}), 0);
    WriteFile(dir / "out/%root.modpack", "damaged");
    // A pack file whose head record names another pack than its file name.
    fs::copy_file(dir / "out/X.modpack", dir / "out/Y.modpack");
    const std::vector<uint8_t> misnamed = ReadBytes(dir / "out/Y.modpack");
    // Without a source file under y the run would have no reason to open Y.modpack.
    WriteTree(dir / "src", {{"y/MAGIC.INI", "[MAGIC]\nSequence=2\n"}});

    // Both bad packs are named in one run, so the first does not end it, and neither is
    // overwritten with the new sheets.
    EXPECT_EQ(Run({"convert", (dir / "src").string(), Out()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("%root.modpack: file of 7 bytes is too short"));
    EXPECT_THAT(err.str(), HasSubstr("names the pack \"X\", not \"Y\""));
    EXPECT_EQ(ReadFile(dir / "out/%root.modpack"), "damaged");
    EXPECT_EQ(ReadBytes(dir / "out/Y.modpack"), misnamed);
}

} // namespace
