/*
 * Starts the game from its launch scene over the real content and checks what stands once the
 * start menu is reached. Both tests load the scene named by start, let simulated time run past the
 * launch wait, and then look at the state, the log and the shared services. They differ in
 * GameDefine::LogEnabled: with it off there is no debug overlay, with it on the overlay exists and
 * the run goes to a log file. The second test sets that flag before the scene loads, and both end
 * in the same check of the captured log.
 */
#include "TianxiaSourcePaths.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "events/HistoricalEventsManager.h"
#include "framework/ButtonsPool.h"
#include "framework/GameDefine.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/ResourcesManager.h"
#include "framework/ScreenControl.h"
#include "framework/SoundController.h"
#include "framework/StartUpFixture.h"
#include "framework/TimerManager.h"
#include "framework/UIButton.h"
#include "framework/UIToggle.h"
#include "framework/startup/DebugUI.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameScenes.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/Main.h"
#include "skills/WiseControl.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The game's own road over the real content: the launch scene (content/Prefabs/Scenes/LaunchScene/), the main
// scene's templates (content/Prefabs/Scenes/MainScene/), the pooled widgets (content/Prefabs/UI/ButtonExample/),
// the scripts of content/gamelua/ with the start menu's hook (StartMenuState.lua).
class GameStartUpTest : public RealContentTest
{
protected:
    void ExpectNoErrors()
    {
        // Warnings count as failures here too. front() is evaluated only when the check fails, and
        // then the list has an entry, so it is not called on an empty one.
        for (LogType type : {LogType::Error, LogType::Exception, LogType::Assert, LogType::Warning}) {
            EXPECT_TRUE(log.Texts(type).empty()) << log.Texts(type).front();
        }
    }
};

TEST_F(GameStartUpTest, TheGameGoesThroughTheLaunchSceneToTheStartMenu)
{
    EXPECT_EQ(start, "LaunchScene");
    ASSERT_TRUE(app.Scenes().LoadSceneNow(start));
    ASSERT_NE(GameObject::Find("LaunchScene"), nullptr);
    // The launch wait is 1.4 s (LaunchScene::WaitTime): 1.3 s stays short of it, and the 0.5 s
    // that follow bring the total to 1.8 s, past it.
    app.Advance(1.3);
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetName(), "LaunchScene");
    app.Advance(0.5);
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetName(), "MainScene");
    EXPECT_EQ(GameObject::Find("LaunchScene"), nullptr);
    app.RunFrames(2);

    EXPECT_EQ(CurrentState(), "StartMenuState");
    EXPECT_EQ(log.Count("StartMenuState.OnEnter"), 1u);
    EXPECT_TRUE(log.Contains("Lua load success!"));
    ASSERT_NE(GlobalConfig::Data, nullptr);
    GamePublic& gamePublic = GamePublic::Instance();
    EXPECT_EQ(gamePublic.SceneRoot(), GameObject::Find("Scene Root"));
    EXPECT_EQ(gamePublic.UIRoot(), GameObject::Find("UI Root"));
    ASSERT_NE(gamePublic.SceneCamera(), nullptr);
    // The pooled widgets wait under the UI root's pool.
    GameObject* pool = GameObject::Find("UI Root/Pool");
    ASSERT_NE(pool, nullptr);
    // Thirty buttons and thirty toggles share one pool root, hence 60 children.
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 60);
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().PoolObjectCount(), 30);
    EXPECT_EQ(ButtonsPool::Instance().TogglePool().PoolObjectCount(), 30);
    // The pooled widgets are the game's button and toggle.
    GameObject* button = ButtonsPool::Instance().ButtonPool().GetObject();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<UIButton>(), nullptr);
    button->GetComponent<UIButton>()->SetText("出征");
    EXPECT_EQ(button->GetComponent<Text>()->GetText(), "出征");
    ButtonsPool::Instance().GiveBackButton(button);
    GameObject* toggle = ButtonsPool::Instance().TogglePool().GetObject();
    ASSERT_NE(toggle, nullptr);
    EXPECT_NE(toggle->GetComponent<UIToggle>(), nullptr);
    ButtonsPool::Instance().GiveBackToggle(toggle);
    // Logging is off: only errors pass the logger, and no overlay exists.
    EXPECT_EQ(Log::GetFilter(), LogType::Assert);
    EXPECT_EQ(GameObject::Find("DebugUI"), nullptr);
    // Timers count.
    int fired = 0;
    // Three rounds of 0.1 s are over after about 0.3 s; the clock runs to 0.5 s, so a timer that
    // ignored its count would fire more often. The callback refers to a local, so the timer has to
    // be finished before the test returns.
    TimerManager::Instance()->AddTimer(0.1f, 3, false, [&fired] { ++fired; });
    app.Advance(0.5);
    EXPECT_EQ(fired, 3);
    ExpectNoErrors();
}

TEST_F(GameStartUpTest, WithLoggingOnTheRunIsWrittenToItsLogFile)
{
    GameDefine::LogEnabled = true;
    app.Scenes().LoadSceneNow(start);
    app.Advance(2);
    EXPECT_EQ(CurrentState(), "StartMenuState");
    GameObject* overlay = GameObject::Find("DebugUI");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<DebugUI>()->VersionText(), "1.0.0");
    EXPECT_NE(overlay->GetComponent<DebugUI>()->FpsText(), "");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GameDefine::LogFolder())) {
        files.push_back(entry.path());
    }
    // Exactly one file is expected, so the folder must hold no log of an earlier run; the ASSERT
    // also guards files[0].
    ASSERT_EQ(files.size(), 1u);
    std::string text = FileSystem::ReadAllText(files[0]).value_or("");
    // The entries include the line end, so each message has to close its line with CRLF; what
    // stands before the dash is left open.
    for (const char* entry :
         {"-[Log]日志系统已启动\r\n", "-[Log]Lua load success!\r\n", "-[Log]StartMenuState.OnEnter\r\n"}) {
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;
    }
    ExpectNoErrors();
}

} // namespace
