/*
 * Feeds argument lists to the command line parser and checks the options, or the refusal, that
 * come back. A result carries an ok flag, an error text and the options, so good input is judged
 * by its values and bad input by the flag and a message that is not empty. The help text is
 * checked apart from parsing.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

CommandLineResult Parse(std::vector<std::string> args)
{
    // The parser expects the program's name first, as in argv. The list was taken by value, so the
    // caller's copy keeps its option at index 0 for failure messages.
    args.insert(args.begin(), "tianxia");
    return ParseCommandLine(args);
}

TEST(CommandLineTest, GoodOptionsAreRead)
{
    auto r = Parse({"--headless", "--frames", "30", "--frame-dt", "0.05", "--seed", "9", "--scene", "world-demo",
                    "--window", "800x600", "--screenshot", "out.png", "--mute", "--log", "--content", "c", "--data",
                    "d", "--tool", "test"});
    // Stops the test here on a refusal, before frameDt and seed are dereferenced.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_DOUBLE_EQ(*r.options.frameDt, 0.05);
    EXPECT_EQ(*r.options.seed, 9u);
    EXPECT_EQ(r.options.scene, "world-demo");
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_EQ(r.options.windowHeight, 600);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.contentFolder, "c");
    EXPECT_EQ(r.options.dataFolder, "d");
    EXPECT_EQ(r.options.tool, "test");
    EXPECT_TRUE(r.options.mute && r.options.log);
    EXPECT_TRUE(r.options.manualClock);
}

TEST(CommandLineTest, WindowedRunsUseTheRealClockUnlessAFrameStepIsGiven)
{
    EXPECT_FALSE(Parse({}).options.manualClock);
    EXPECT_TRUE(Parse({"--frame-dt", "0.1"}).options.manualClock);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithAMessage)
{
    // Some of these look valid at first sight: "0x600" is a window of width zero, "nan" slips past
    // a plain comparison with zero, and --headless is refused alone although the first test
    // accepts it together with --frames.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},           {"--frames"},          {"--frames", "0"},        {"--frames", "ten"},
        {"--headless"},        {"--window", "800"},   {"--window", "0x600"},    {"--window", "axb"},
        {"--frame-dt", "-1"},  {"--frame-dt", "nan"}, {"--seed", "-4"},         {"--scene"},
        {"--content", ""},
    };
    for (auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.ok) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

TEST(CommandLineTest, TheHelpNamesTheScenesAndToolsThatExistAndTheExitStatuses)
{
    std::string usage = Usage("tianxia", {"anim-demo", "world-demo"}, {"test"});
    EXPECT_NE(usage.find("scenes of --scene: anim-demo, world-demo\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("tools of --tool: test\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("143 for SIGTERM"), std::string::npos) << usage;
    // Without names to list, the heading is left out instead of standing there empty.
    EXPECT_EQ(Usage("tianxia").find("scenes of"), std::string::npos);
}

} // namespace
