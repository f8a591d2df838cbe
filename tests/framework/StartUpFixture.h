#pragma once

#include "campaign/WorldMapControl.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "events/HistoricalEventsManager.h"
#include "framework/ButtonsPool.h"
#include "framework/FadePanel.h"
#include "framework/GameDefine.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ResourcesManager.h"
#include "framework/ScreenControl.h"
#include "framework/ScriptHostFixture.h"
#include "framework/SoundController.h"
#include "framework/UIManager.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GameScenes.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/Main.h"
#include "skills/WiseControl.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <string>

// Every shared service a start-up touches, dropped so that the next test starts them afresh.
inline void ResetGameServices()
{
    ButtonsPool::Reset();
    WorldMapControl::Reset();
    WiseControl::Reset();
    HistoricalEventsManager::Reset();
    SoundController::Reset();
    ResourcesManager::Reset();
    InputManager::Reset();
    ScreenControl::Reset();
    LuaDataManager::Reset();
    RecordsWorld::Reset();
    GameDefine::LogEnabled = false;
}

// Everything a game over the real content leaves behind, dropped: its public state, views, fade and services.
inline void ResetRealGame()
{
    GamePublic::Reset();
    UIManager::Reset();
    FadePanel::Reset();
    ResetGameServices();
    GlobalConfig::Data.reset();
}

// The test engine over the real content folder.
inline engine::AppOptions RealContentOptions()
{
    engine::AppOptions o = EngineTest::MakeOptions();
    o.contentFolder = TIANXIA_SOURCE_CONTENT;
    return o;
}

// A start-up over a content folder of its own: the fixture's pooled-button templates, its first scene and its
// recorder of state hooks (tests/fixtures/framework/startup/), the real global config, Lua data tables and table
// helper scripts (content/gamelua/DataGlobalConfig.lua, DataBattle.lua, DataForce.lua, DataResourcePath.lua,
// DataLanguage.lua, LuaFunctionHelper.lua), the real config sheets (content/kqmq2/Config/), and whatever scripts
// the test writes. The main scene's roots and Main are made in code; the first frame runs the start-up.
class StartUpTest : public ScriptHostTest
{
protected:
    StartUpTest()
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(TIANXIA_FIXTURES) / "framework" / "startup", content,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* script : {"DataGlobalConfig.lua", "DataBattle.lua", "DataForce.lua", "DataResourcePath.lua",
                                   "DataLanguage.lua", "LuaFunctionHelper.lua"}) {
            fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / script, content / "gamelua" / script,
                          fs::copy_options::overwrite_existing);
        }
        fs::create_directories(content / "kqmq2");
        fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / "Config", content / "kqmq2" / "Config",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // A battle entered by the scripts opens its HUD.
        for (const char* hud : {"Prefabs/UI/BattleFighting.prefab.xml", "kqmq2/Shape/WarScene/HUD"}) {
            fs::create_directories((content / hud).parent_path());
            fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / hud, content / hud,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        RegisterGameComponents(engine::ComponentRegistry::Global());
        ResetServices();
    }
    ~StartUpTest() override { ResetServices(); }

    static void ResetServices() { ResetGameServices(); }

    // "Scene Root" with its "SceneCamera", "UI Root" with its "Pool", and Main.
    Main* BuildMainScene()
    {
        engine::GameObject* sceneRoot = engine::GameObject::Create("Scene Root");
        engine::GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<engine::Camera>();
        engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
        engine::GameObject::Create("Pool", uiRoot->GetTransform());
        return engine::GameObject::Create("Main")->AddComponent<Main>();
    }

    // Builds the scene and runs its first frame: the start-up and the first state.
    Main* StartUp()
    {
        Main* main = BuildMainScene();
        app.RunFrame();
        return main;
    }

    GameStatesManager& States() { return *GamePublic::Instance().GameStatesManager(); }
    std::string CurrentStateName() { return States().CurrentState() ? States().CurrentState()->Name() : ""; }

    // The state hooks called so far, in order, comma-separated.
    std::string Calls()
    {
        auto results = LuaFunctionHelper::CallFunction("CallsText");
        return results && !results->empty() ? results->front().AsText() : "(no recorder)";
    }
    void ClearCalls() { LuaFunctionHelper::CallFunction("ClearCalls"); }
};

// The game over the real content folder with its scenes registered; `start` names the first scene, not loaded yet.
class RealContentTest : public testing::Test
{
protected:
    RealContentTest() : app(Options())
    {
        Reset();
        RegisterGameComponents(engine::ComponentRegistry::Global());
        start = RegisterGameScenes(app.Scenes());
    }
    ~RealContentTest() override { Reset(); }
    static void Reset() { ResetRealGame(); }
    // Through the launch scene into the start menu.
    void StartToTheMenu()
    {
        app.Scenes().LoadSceneNow(start);
        app.Advance(2);
    }
    static engine::AppOptions Options() { return RealContentOptions(); }
    std::string CurrentState()
    {
        const auto& states = GamePublic::Instance().GameStatesManager();
        return states && states->CurrentState() ? states->CurrentState()->Name() : "";
    }

    engine::LogCapture log;
    engine::Application app;
    std::string start;
};
