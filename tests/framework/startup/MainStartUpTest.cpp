#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "framework/GlobalConfig.h"
#include "framework/StartUpFixture.h"
#include "framework/TimerManager.h"

using namespace engine;

namespace {

using MainStartUpTest = StartUpTest;

// What the scripts' first scene gives: the state entered, whether scenario 1 was loaded first, whether a new game
// was marked, and the hooks that ran.
struct FirstSceneCase
{
    const char* name;
    const char* results; // what EnterScene.EnterScene returns, as Lua
    const char* state;
    int scenario;
    bool firstEnter;
    const char* calls;
};

const FirstSceneCase kFirstScenes[] = {
    {"StartMenu", "'StartMenuScene'", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"InternalAffairs", "'InternalAffairsScene'", "InternalAffairsState", 1, true,
     "OnInternamAffairsEnter.OnInternamAffairsEnter,InternalAffairsState.OnEnter"},
    // The frame loop steps the state late in the same first frame.
    {"WorldMap", "'WorldMapScene'", "WorldMapState", 1, false, "WorldMapState.OnEnter,WorldMapState.OnUpdate"},
    {"BattleSelect", "'BattleSelectScene'", "BattleSelectState", 1, false,
     "BattleSelectState.OnEnter,BattleSelectState.Update"},
    {"War", "'WarScene'", "WarState", 1, false, "WarState.OnEnter"},
    // Only the first result counts.
    {"OnlyTheFirstResult", "'WarScene', 'StartMenuScene'", "WarState", 1, false, "WarState.OnEnter"},
    // Names are compared exactly; anything but a known name enters the start menu without a scenario.
    {"OtherLetterCase", "'worldmapscene'", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"TrailingBlank", "'WorldMapScene '", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"EmptyText", "''", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"Number", "3", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"Boolean", "true", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"Nil", "nil", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
    {"NoResult", "", "StartMenuState", 0, false, "StartMenuState.OnEnter"},
};

void PrintTo(const FirstSceneCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstSceneTest : public StartUpTest, public testing::WithParamInterface<FirstSceneCase>
{
};

TEST_P(FirstSceneTest, TheScriptsFirstSceneChoosesTheFirstState)
{
    const FirstSceneCase& c = GetParam();
    Write("gamelua/EnterScene.lua",
          std::string("EnterScene = {} function EnterScene.EnterScene() return ") + c.results + " end");
    StartUp();
    EXPECT_EQ(CurrentStateName(), c.state);
    EXPECT_EQ(GamePublic::Instance().CurrentTimes(), c.scenario);
    EXPECT_EQ(GamePublic::Instance().IsFirstEnter(), c.firstEnter);
    EXPECT_EQ(Calls(), c.calls);
    // The first change enters without an exit.
    EXPECT_EQ(States().OldState(), nullptr);
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
}

INSTANTIATE_TEST_SUITE_P(Results, FirstSceneTest, testing::ValuesIn(kFirstScenes),
                         [](const testing::TestParamInfo<FirstSceneCase>& testCase) { return testCase.param.name; });

TEST_F(MainStartUpTest, WithoutAFirstSceneFunctionTheStartMenuIsEntered)
{
    Write("gamelua/EnterScene.lua", "EnterScene = {}");
    StartUp();
    EXPECT_TRUE(log.Contains("函数未找到 : EnterScene.EnterScene"));
    EXPECT_EQ(CurrentStateName(), "StartMenuState");
    EXPECT_EQ(Calls(), "StartMenuState.OnEnter");
}

TEST_F(MainStartUpTest, TheStartUpBuildsEveryServiceInOrder)
{
    // A timer made before the start-up, as scripts may make while they load, is dropped by it.
    bool fired = false;
    TimerManager::Instance()->AddTimer(0.5f, 0, false, [&fired] { fired = true; });
    Settings::SetInt(SoundController::MusicMuteKey, 1);
    Main* main = StartUp();
    EXPECT_TRUE(main->IsInit());
    GamePublic& gamePublic = GamePublic::Instance();
    ASSERT_NE(gamePublic.GameStatesManager(), nullptr);
    EXPECT_EQ(gamePublic.SceneRoot(), GameObject::Find("Scene Root"));
    EXPECT_EQ(gamePublic.UIRoot(), GameObject::Find("UI Root"));
    ASSERT_NE(gamePublic.SceneCamera(), nullptr);
    EXPECT_EQ(gamePublic.SceneCamera()->GetGameObject()->GetName(), "SceneCamera");
    EXPECT_NE(gamePublic.DataManager(), nullptr);
    ASSERT_NE(gamePublic.LuaManager(), nullptr);
    // The sound service read its settings.
    EXPECT_TRUE(SoundController::Instance().isMusicMute);
    // The scripts ran before the global config was read from them.
    ASSERT_NE(GlobalConfig::Data, nullptr);
    EXPECT_EQ(GlobalConfig::Data->DesignScreenWidth, 1280);
    // The config tables were read after it, from the scripts' data tables and the sheets.
    ASSERT_NE(LuaDataManager::Force, nullptr);
    EXPECT_FALSE(LuaDataManager::Force->Data().empty());
    EXPECT_NE(LuaDataManager::Magic, nullptr);
    EXPECT_NE(LuaDataManager::Fuben, nullptr);
    // The records reach each other through the game's own store.
    EXPECT_EQ(RecordsWorld::Store, GamePublic::Instance().DataManager());
    EXPECT_TRUE(TimerManager::Instance()->Timers().empty());
    app.Advance(1);
    EXPECT_FALSE(fired);
    // Timers made after it count as usual.
    TimerManager::Instance()->AddTimer(0.05f, 0, false, [&fired] { fired = true; });
    app.Advance(0.1);
    EXPECT_TRUE(fired);
    // Main survives scene loads.
    EXPECT_EQ(main->GetGameObject()->GetScene(), app.Scenes().GetPersistentScene());
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
}

TEST_F(MainStartUpTest, TheDifficultyIsReadFromTheSettingsWithoutWritingIt)
{
    Settings::SetInt("Difficulty", 2);
    StartUp();
    EXPECT_EQ(GamePublic::Instance().Difficulty(), 2);
    Settings::DeleteKey("Difficulty");
    GamePublic::Instance().Initialize();
    EXPECT_EQ(GamePublic::Instance().Difficulty(), 0);
    EXPECT_FALSE(Settings::HasKey("Difficulty"));
    GamePublic::Instance().SetDifficulty(1);
    EXPECT_EQ(Settings::GetInt("Difficulty", 0), 1);
}

TEST_F(MainStartUpTest, AFailingStepEndsTheStartUpYetTheStartMenuIsEnteredAndTheLoopRuns)
{
    // The mod scripts run second: their error ends the sequence before the timers, the pools and the rest.
    Write("kqmq2/Scripts/Broken.lua", "error('the mod script broke')");
    Main* main = StartUp();
    std::vector<std::string> errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Function:Init", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("the mod script broke"), std::string::npos) << errors[0];
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().PoolObjectCount(), 0);
    EXPECT_EQ(GlobalConfig::Data, nullptr);
    EXPECT_TRUE(main->IsInit());
    EXPECT_EQ(CurrentStateName(), "StartMenuState");
    EXPECT_EQ(Calls(), "StartMenuState.OnEnter");
    // The frame loop runs the current state's step.
    States().ChangeState("BattleSelectState");
    ClearCalls();
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(Calls(), "BattleSelectState.Update,BattleSelectState.Update");
}

TEST_F(MainStartUpTest, AFailingFirstScriptStillEntersTheStartMenu)
{
    // Scripts run in path order: this one stops the loading before the others.
    Write("gamelua/AAA.lua", "this is not Lua");
    StartUp();
    bool sawInit = false;
    for (const std::string& text : log.Texts(LogType::Error)) {
        sawInit = sawInit || text.rfind("Function:Init", 0) == 0;
    }
    EXPECT_TRUE(sawInit);
    EXPECT_TRUE(log.Contains("函数未找到 : EnterScene.EnterScene"));
    EXPECT_EQ(CurrentStateName(), "StartMenuState");
}

TEST_F(MainStartUpTest, AnErrorInTheStatesStepIsLoggedEveryFrameAndTheLoopGoesOn)
{
    StartUp();
    Lua().DoChunk("BattleSelectState.Update = function() error('step broke') end", "test");
    States().ChangeState("BattleSelectState");
    log.Clear();
    app.RunFrame();
    app.RunFrame();
    size_t logged = 0;
    for (const std::string& text : log.Texts(LogType::Error)) {
        logged += text.find("step broke") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 2u);
    // Passed on: the engine logs it as well, and the next frame runs the step again.
    EXPECT_EQ(log.Texts(LogType::Exception).size(), 2u);
}

TEST_F(MainStartUpTest, ThePoolHoldsThirtyButtonsAndThirtyTogglesUnderTheUIRootsPool)
{
    StartUp();
    GameObject* pool = GameObject::Find("UI Root/Pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ButtonsPool::Instance().PoolRoot(), pool);
    int buttons = 0;
    int toggles = 0;
    for (int i = 0; i < pool->GetTransform()->GetChildCount(); ++i) {
        GameObject* child = pool->GetTransform()->GetChild(i)->GetGameObject();
        EXPECT_FALSE(child->IsActiveSelf()) << child->GetName();
        buttons += child->GetName() == "PooledButton" ? 1 : 0;
        toggles += child->GetName() == "PooledToggle" ? 1 : 0;
    }
    EXPECT_EQ(buttons, 30);
    EXPECT_EQ(toggles, 30);
    EXPECT_EQ(pool->GetTransform()->GetChildCount(), 60);
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().PoolObjectCount(), 30);
    EXPECT_EQ(ButtonsPool::Instance().TogglePool().PoolObjectCount(), 30);
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().CurrentUsedCount(), 0);
}

TEST_F(MainStartUpTest, AMissingButtonTemplateEndsTheStartUpAtThePool)
{
    std::filesystem::remove(content / "Prefabs/UI/ButtonExample/FontButtonExample.prefab.xml");
    StartUp();
    bool sawInit = false;
    for (const std::string& text : log.Texts(LogType::Error)) {
        sawInit = sawInit || text == "Function:InitButtonsPool: cannot make Prefabs/UI/ButtonExample/FontButtonExample";
    }
    EXPECT_TRUE(sawInit) << testing::PrintToString(log.Texts(LogType::Error));
    EXPECT_EQ(CurrentStateName(), "StartMenuState");
}

} // namespace
