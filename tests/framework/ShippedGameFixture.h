#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/ScreenWalk.h"
#include "framework/StartUpFixture.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "saves/RecordController.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

// The shipped game started headless on an offscreen screen and played by taps and keys through the input driver;
// quitting drops the whole engine and every game service, and the next start-up begins afresh over the same data
// folder, as a second run of the program does. The settings start empty; on a failure the errors logged are
// reported with it.
class ShippedGameTest : public testing::Test
{
protected:
    // The start menu's buttons, the month's menu and the save slots.
    static constexpr const char* kStartMenu = "UI Root/StartMenu/Menu/";
    static constexpr const char* kMonth = "UI Root/InternalAffairs/Menu/";
    static constexpr const char* kSlots = "UI Root/RecordSlots/Body/";

    ShippedGameTest()
    {
        StartGame();
        engine::Settings::DeleteAll();
        engine::Settings::Save();
    }
    ~ShippedGameTest() override
    {
        if (HasFailure()) {
            for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception}) {
                for (const std::string& line : log.Texts(type)) {
                    ADD_FAILURE() << line;
                }
            }
        }
        QuitGame();
    }

    // Through the launch scene into the start menu.
    void StartGame()
    {
        app.emplace(RealContentOptions());
        ResetRealGame();
        RecordController::Reset();
        RegisterGameComponents(engine::ComponentRegistry::Global());
        const std::string start = RegisterGameScenes(app->Scenes());
        engine::RenderSystem::Get().UseOffscreen(1280, 720);
        app->Scenes().LoadSceneNow(start);
        app->Advance(2);
    }
    void QuitGame()
    {
        if (!app) {
            return;
        }
        engine::Input::Driver().Clear();
        TimerManager::Instance()->UnInitialize();
        RecordController::Reset();
        ResetRealGame();
        app.reset();
    }

    void Tap(const std::string& path) { screen_walk::Tap(*app, path); }
    void Press(engine::KeyCode key) { screen_walk::Press(*app, key); }
    // From the start menu into the first month of the first era as the king.
    void BeginNewGame(const std::string& king)
    {
        Tap(std::string(kStartMenu) + "ButtonNewGame");
        Tap(screen_walk::FirstItem("UI Root/SelectTimesCS/Frame/ScrollView/Content"));
        Tap("UI Root/SelectKingView/Frame/List/" + king);
        Tap("UI Root/SelectKingView/Frame/Buttons/ButtonOK");
        ASSERT_EQ(CurrentState(), "InternalAffairsState");
    }
    std::string CurrentState()
    {
        const auto& states = GamePublic::Instance().GameStatesManager();
        return states && states->CurrentState() ? states->CurrentState()->Name() : "";
    }

    engine::LogCapture log;
    std::optional<engine::Application> app;
};
