/*
 * Tests the component that starts the game, run over the real content folder. Each test chooses
 * GameDefine::LogEnabled, then adds a GameMain, whose set-up is finished by the time AddComponent
 * returns. What it changed is then read from the log filter, the application, the locale and the
 * objects that can be found by name. LogEnabled is shared static state, so the fixture puts it
 * back around each test.
 */
#include "framework/startup/GameMain.h"
#include "engine/core/Clock.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/GameDefine.h"
#include "framework/startup/DebugHelper.h"
#include "framework/startup/DebugUI.h"
#include "framework/startup/GameComponents.h"
#include "support/EngineFixture.h"

#include "TianxiaSourcePaths.h"
#include <clocale>
#include <filesystem>
#include <locale>

using namespace engine;

namespace {

// GameMain over the real content (content/Prefabs/Common/DebugUI.prefab.xml and LogViewer.prefab.xml).
class GameMainTest : public testing::Test
{
protected:
    // A scene is loaded before anything else so that objects created by a test have an ordinary
    // scene to belong to. The game's components are registered before a GameMain can load the
    // overlay prefabs.
    GameMainTest() : app(Options())
    {
        app.Scenes().RegisterScene("TestScene", [] {});
        app.Scenes().LoadSceneNow("TestScene");
        RegisterGameComponents(ComponentRegistry::Global());
        GameDefine::LogEnabled = false;
    }
    // Some tests leave LogEnabled true, and as a static it would carry over into later tests in
    // the same process.
    ~GameMainTest() override { GameDefine::LogEnabled = false; }
    static AppOptions Options()
    {
        AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = TIANXIA_SOURCE_CONTENT;
        return o;
    }
    static GameMain* AddGameMain(const char* name = "GameMain")
    {
        return GameObject::Create(name)->AddComponent<GameMain>();
    }

    // Declared before the application, so it is constructed first and destroyed last, and covers
    // the application's whole life.
    LogCapture log;
    Application app;
};

TEST_F(GameMainTest, TheFirstOneSetsUpTheLoggerTheFrameRateAndTheScreen)
{
    GameMain* gameMain = AddGameMain();
    EXPECT_EQ(GameMain::Instance(), gameMain);
    // Logging off: errors, assertions and exceptions only.
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_EQ(Log::GetFilter(), LogType::Assert);
    EXPECT_FALSE(Log::Passes(LogType::Log));
    EXPECT_FALSE(Log::Passes(LogType::Warning));
    EXPECT_TRUE(Log::Passes(LogType::Error));
    EXPECT_TRUE(Log::Passes(LogType::Assert));
    EXPECT_TRUE(Log::Passes(LogType::Exception));
    EXPECT_EQ(app.GetTargetFrameRate(), 60);
    EXPECT_EQ(app.GetSleepTimeout(), -1);
    EXPECT_EQ(gameMain->GetGameObject()->GetScene(), app.Scenes().GetPersistentScene());
    // No file logger, no log folder, no overlays.
    EXPECT_EQ(gameMain->GetComponent<DebugHelper>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(GameDefine::LogFolder()));
    EXPECT_EQ(GameObject::Find("DebugUI"), nullptr);
    EXPECT_EQ(GameObject::Find("LogViewer"), nullptr);
    app.RunFrames(10);
    EXPECT_FALSE(std::filesystem::exists(GameDefine::LogFolder()));
}

TEST_F(GameMainTest, WithLoggingOnTheFileLoggerAndTheOverlaysAreMade)
{
    // Must be set before AddGameMain, because the set-up reads it while the component is being
    // added.
    GameDefine::LogEnabled = true;
    GameMain* gameMain = AddGameMain();
    EXPECT_NE(gameMain->GetComponent<DebugHelper>(), nullptr);
    EXPECT_EQ(Log::GetFilter(), LogType::Exception);
    EXPECT_TRUE(Log::Passes(LogType::Log));
    GameObject* overlay = GameObject::Find("DebugUI");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_NE(overlay->GetComponent<DebugUI>(), nullptr);
    GameObject* viewer = GameObject::Find("LogViewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsActiveSelf());
    app.RunFrames(3);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GameDefine::LogFolder())) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    // A file that cannot be read becomes empty text, so the search fails the test instead of using
    // a missing value.
    EXPECT_NE(FileSystem::ReadAllText(files[0]).value_or("").find("日志系统已启动"), std::string::npos);
}

TEST_F(GameMainTest, ASecondOneDoesNothingAndGoesWithTheNextSceneLoad)
{
    GameMain* first = AddGameMain("First");
    // A rate other than the 60 set by the first GameMain, so a second set-up would show by putting
    // 60 back.
    app.SetTargetFrameRate(30);
    GameMain* second = AddGameMain("Second");
    EXPECT_EQ(GameMain::Instance(), first);
    EXPECT_EQ(app.GetTargetFrameRate(), 30);
    EXPECT_NE(second->GetGameObject()->GetScene(), app.Scenes().GetPersistentScene());
    // The load is only requested here and takes effect in the next frame. "Second" stayed in the
    // ordinary scene and goes with it, while "First" lives in the persistent scene.
    app.Scenes().LoadScene("TestScene");
    app.RunFrame();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(GameMainTest, NumbersFollowTheCConventionsWhateverTheUsersLocale)
{
    std::locale userLocale;
    try {
        userLocale = std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        // Constructing a named locale throws when the system does not have it, and without it
        // there is nothing to switch away from.
        GTEST_SKIP() << "no C.UTF-8 locale on this machine";
    }
    // Installing a named locale globally also changes the C library's locale, so the two checks at
    // the end cover both the C++ and the C side.
    std::locale::global(userLocale);
    ASSERT_NE(std::locale().name(), "C");
    AddGameMain();
    EXPECT_EQ(std::locale().name(), "C");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(GameMainTest, ThePauseLogShowsBothFlagsAndTheLocalTime)
{
    GameMain* gameMain = AddGameMain();
    app.GetManualClock()->SetNow(DateTime::Parse("2026-01-01 10:20:30.456"));
    app.NotifyPause(true);
    // The time is minutes, seconds and milliseconds, so 10:20:30.456 appears as 20:30 456. The
    // flag is logged as it stood before this notice set it, hence False.
    EXPECT_EQ(log.Count("OnApplicationPause:True,init:False,time:20:30 456"), 1u);
    // The first notice sets the flag whatever the time.
    app.NotifyPause(false);
    EXPECT_EQ(log.Count("OnApplicationPause:False,init:True,time:20:30 456"), 1u);
    EXPECT_TRUE(gameMain->isInit);
}

TEST_F(GameMainTest, ThePauseLogCountsAsStartedAfterHalfASecond)
{
    AddGameMain();
    // With 0.6 seconds gone, past the half second, even the first notice reports init as True.
    app.Advance(0.6);
    app.GetManualClock()->SetNow(DateTime::Parse("2026-01-01 00:01:02.003"));
    app.NotifyPause(true);
    EXPECT_EQ(log.Count("OnApplicationPause:True,init:True,time:01:02 003"), 1u);
}

TEST_F(GameMainTest, TheCommandLineWinsOverTheLogSetting)
{
    struct Case
    {
        bool commandLine;
        std::optional<int> setting;
        bool enabled;
    };
    const Case cases[] = {
        {false, std::nullopt, false}, {false, 0, false}, {false, 1, true}, {true, std::nullopt, true}, {true, 0, true},
    };
    for (const Case& c : cases) {
        // The key is removed first so that a case without a setting does not see the value stored
        // by the case before it.
        Settings::DeleteKey(GameDefine::LogEnabledSetting);
        if (c.setting) {
            Settings::SetInt(GameDefine::LogEnabledSetting, *c.setting);
        }
        GameDefine::ReadLogEnabled(c.commandLine);
        // In a failure message, -1 means that the case had no stored setting.
        EXPECT_EQ(GameDefine::LogEnabled, c.enabled) << c.commandLine << " " << c.setting.value_or(-1);
    }
}

} // namespace
