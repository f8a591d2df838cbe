/*
 * Runs complete applications and checks what is left afterwards: the exit status, the frame count,
 * the log and the saved settings. These tests build their own Application objects, because a
 * setting counts as saved when a second Application, built after the first has gone out of scope,
 * can read it back. The remaining tests ask for the frame rate a run would keep, and check the
 * messages for unusable content and data folders.
 */
#include "support/EngineFixture.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

#include <csignal>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// A headless run of a billion frames, on the manual clock as `--headless` gives it.
AppOptions EndlessHeadlessRun()
{
    AppOptions o = EngineTest::MakeOptions();
    o.headless = true;
    // The limit is far enough away that a run which ignored the signal would go on instead of
    // ending by itself and passing.
    o.frames = 1'000'000'000;
    return o;
}

TEST(ApplicationRunTest, AQuitSignalEndsTheLoopAtTheFrameBoundaryAndSavesChangedSettings)
{
    struct Case
    {
        int signal;
        int status;
    };
    // The status follows the shell's convention of 128 plus the signal number: SIGTERM is 15,
    // giving 143, and SIGINT is 2, giving 130.
    const Case cases[] = {{SIGTERM, 143}, {SIGINT, 130}};
    for (const Case& c : cases) {
        // Declared outside the block because the failure message below still needs the path once
        // the first application is gone.
        std::filesystem::path settings;
        {
            // Has to exist before the hook raises anything: the default action of both signals
            // would end the test process itself.
            QuitSignals signals;
            LogCapture log;
            Application app(EndlessHeadlessRun());
            settings = app.DataFolder() / "settings.xml";
            app.Scenes().RegisterScene("TestScene", [] {});
            app.Scenes().LoadSceneNow("TestScene");
            // The signal arrives in the middle of frame 3, in its render phase. The count of 3
            // after Run() shows that no fourth frame was begun.
            app.AddPhaseHook(Application::Phase::Render, [&c] {
                if (Time::frameCount() == 3) {
                    Settings::SetInt("LastSignal", c.signal);
                    std::raise(c.signal);
                }
            });
            EXPECT_EQ(app.Run(), c.status) << c.signal;
            EXPECT_EQ(Time::frameCount(), 3) << c.signal;
            EXPECT_EQ(log.Count("Quit on signal " + std::to_string(c.signal) + " after 3 frames"), 1u);
        }
        // Zero is neither signal's number, so a lost save shows up. The second case expects 2
        // where the first stored 15, so a leftover value fails as well.
        Application app(EngineTest::MakeOptions());
        EXPECT_EQ(Settings::GetInt("LastSignal", 0), c.signal) << settings;
    }
}

TEST(ApplicationRunTest, AnEndedRunReturnsZeroAndSavesChangedSettings)
{
    {
        AppOptions o = EngineTest::MakeOptions();
        o.headless = true;
        o.frames = 2;
        Application app(o);
        app.Scenes().RegisterScene("TestScene", [] { Settings::SetString("Seen", "yes"); });
        app.Scenes().LoadSceneNow("TestScene");
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Time::frameCount(), 2);
    }
    Application app(EngineTest::MakeOptions());
    EXPECT_EQ(Settings::GetString("Seen"), "yes");
}

TEST(ApplicationRunTest, RunsWithAScreenKeepTheGamesRateAndHeadlessRunsAreUnpaced)
{
    struct Case
    {
        bool headless;
        int target; // what a scene asked for; -1 when nothing did
        int paced;
    };
    // Both -1 and 0 fall back to 60 with a screen. Headless, even a request for 30 gives 0, which
    // means no pacing.
    const Case cases[] = {
        {false, -1, 60}, {false, 0, 60}, {false, 30, 30}, {false, 120, 120}, {true, -1, 0}, {true, 30, 0},
    };
    for (const Case& c : cases) {
        AppOptions o = EngineTest::MakeOptions();
        o.headless = c.headless;
        Application app(o);
        app.SetTargetFrameRate(c.target);
        EXPECT_EQ(app.PacedFrameRate(), c.paced) << c.headless << " " << c.target;
    }
}

TEST(ApplicationFoldersTest, AContentFolderThatIsMissingEmptyOrNotAFolderIsNamedWithTheProblem)
{
    // XDG_DATA_HOME must be set here, since a path cannot be built from a null pointer.
    std::filesystem::path root = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "folders";
    std::filesystem::create_directories(root / "empty");
    std::filesystem::create_directories(root / "full");
    // The temporary stream creates the file and closes it within the statement. A file without
    // content is enough to make the folder count as filled.
    std::ofstream(root / "full" / "a.lua") << "";
    std::ofstream(root / "file") << "x";
    struct Case
    {
        const char* name;
        const char* problem; // empty when the folder serves
    };
    const Case cases[] = {
        {"missing", "does not exist"},
        {"empty", "is empty"},
        {"file", "is not a folder"},
        {"full", ""},
    };
    for (const Case& c : cases) {
        std::string problem = ContentFolderProblem(root / c.name);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_EQ(problem, "the content folder " + (root / c.name).string() + " " + c.problem) << c.name;
        }
    }
}

TEST(ApplicationFoldersTest, ADataFolderIsMadeWhenMissingAndRefusedWhenItCannotBe)
{
    std::filesystem::path root = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "folders";
    std::filesystem::create_directories(root);
    std::ofstream(root / "file") << "x";
    EXPECT_EQ(DataFolderProblem(root / "new" / "deeper"), "");
    EXPECT_TRUE(std::filesystem::is_directory(root / "new" / "deeper"));
    // Nothing but the folder itself is left behind by the check.
    EXPECT_TRUE(std::filesystem::is_empty(root / "new" / "deeper"));
    // A file stands in the folder's place, then in its parent's place, and /proc takes no new
    // folders, whatever the user's rights.
    for (const std::filesystem::path& bad :
         {root / "file", root / "file" / "below", std::filesystem::path("/proc/x")}) {
        std::string problem = DataFolderProblem(bad);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(problem.rfind("the data folder " + bad.string() + " cannot be created", 0), 0u) << problem;
    }
}

} // namespace
