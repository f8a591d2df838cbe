/*
 * Walks a player's way through the start menu, the era list, the king list, the record slots and
 * the options over the real content, using simulated taps and keys on an offscreen screen. The
 * fixture clears the stored settings and starts the game up to the menu; each test then moves on
 * from there and checks the state, the visible objects, GamePublic or the stored settings. Steps
 * build on each other, so ASSERTs stop a walk that has left its road. If a test fails, the
 * destructor adds the logged errors, exceptions and warnings to its report.
 */
#include "TianxiaSourcePaths.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/FadePanel.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ScreenWalk.h"
#include "framework/StartUpFixture.h"
#include "framework/UIManager.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameScenes.h"
#include "framework/startup/GameStatesManager.h"
#include "saves/RecordController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>

using namespace engine;
using namespace screen_walk;

namespace {

// Object paths from the UI root. They are wrapped in std::string where a part is appended, since
// two character pointers cannot be added.
constexpr const char* kStartMenu = "UI Root/StartMenu";
constexpr const char* kEraList = "UI Root/SelectTimesCS";
constexpr const char* kKingList = "UI Root/SelectKingView/Frame/List";

// The road from the start menu into a new game over the real content: the start menu (StartMenuState.lua,
// Prefabs/UI/StartMenu), the era list (SelectTimesState.lua, Prefabs/UI/SelectTimesCS), the king list
// (SelectKingState.lua, SelectKingView.lua, Prefabs/UI/SelectKingView) and the demo era (Config/kq02/Times1_*),
// driven by taps and keys through the input driver on an offscreen screen. Each screen is written to a temporary
// folder for a look.
class NewGameWalkTest : public RealContentTest
{
protected:
    NewGameWalkTest()
    {
        // The stored settings are cleared before the start, because the start-up reads them and
        // the options test expects the defaults.
        Settings::DeleteAll();
        Settings::Save();
        RenderSystem::Get().UseOffscreen(1280, 720);
        StartToTheMenu();
    }
    // Runs after the test body, while the base fixture's log still exists. A logged warning alone
    // does not fail a walk; it is only reported beside another failure. ADD_FAILURE fits here,
    // since the ASSERT macros return from their function and cannot be used in a destructor.
    ~NewGameWalkTest() override
    {
        // What went wrong on the way is in the log.
        if (HasFailure()) {
            for (LogType type : {LogType::Error, LogType::Exception, LogType::Warning}) {
                for (const std::string& line : log.Texts(type)) {
                    ADD_FAILURE() << line;
                }
            }
        }
    }

    // The wrappers pass the fixture's app along. The namespace has to be written out, because
    // inside the class the plain name finds the member and hides the function brought in by the
    // using directive.
    void Play() { screen_walk::Play(app); }
    void Tap(const std::string& path) { screen_walk::Tap(app, path); }
    void Press(KeyCode key) { screen_walk::Press(app, key); }
    void Shoot(const std::string& name)
    {
        // One more frame draws the current state before the surface is written, so a shot also
        // moves the game on by a frame.
        app.RunFrame();
        const auto folder = std::filesystem::temp_directory_path() / "tianxia-new-game-walk";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(RenderSystem::Get().GetSurface()->WritePNG(folder / (name + ".png")));
    }
};

TEST_F(NewGameWalkTest, NewGameGoesThroughTheErasAndTheKingsIntoTheFirstMonth)
{
    ASSERT_EQ(CurrentState(), "StartMenuState");
    ASSERT_TRUE(IsActive(std::string(kStartMenu) + "/Menu/ButtonNewGame"));
    Shoot("1-start-menu");

    Tap(std::string(kStartMenu) + "/Menu/ButtonNewGame");
    EXPECT_EQ(CurrentState(), "SelectTimesState");
    EXPECT_EQ(GameObject::Find(kStartMenu), nullptr);
    const std::string era = FirstItem(std::string(kEraList) + "/Frame/ScrollView/Content");
    ASSERT_NE(era, "");
    EXPECT_EQ(TextOf(era), "群雄割据");
    EXPECT_EQ(TextOf(std::string(kEraList) + "/Frame/Title"), "选择时期");
    // One era: no scrollbar.
    EXPECT_FALSE(IsActive(std::string(kEraList) + "/Frame/ScrollBar"));
    Shoot("2-era-list");

    Tap(era);
    EXPECT_EQ(CurrentState(), "SelectKingState");
    EXPECT_EQ(GamePublic::Instance().CurrentTimes(), 1);
    // The walk taps this king further on, so he has to be in the loaded era.
    ASSERT_TRUE(GamePublic::Instance().DataManager()->Kings().ContainsKey("袁绍"));
    // The first king that may be chosen is selected at once, and the view names him.
    const std::string first = FirstItem(kKingList);
    EXPECT_EQ(first, std::string(kKingList) + "/董卓");
    EXPECT_TRUE(IsOn(first));
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), "董卓");
    const std::string kingName = "UI Root/SelectKingView/Frame/Buttons/KingName";
    EXPECT_EQ(TextOf(kingName), "君主：董卓");
    // A king the start does not offer is not listed.
    EXPECT_EQ(GameObject::Find(std::string(kKingList) + "/袁术"), nullptr);
    Shoot("3-king-list");

    Tap(std::string(kKingList) + "/袁绍");
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), "袁绍");
    // The list works as a single choice: turning 袁绍 on turns the first king off and rewrites the
    // name line.
    EXPECT_FALSE(IsOn(first));
    EXPECT_EQ(TextOf(kingName), "君主：袁绍");

    Tap("UI Root/SelectKingView/Frame/Buttons/ButtonOK");
    EXPECT_EQ(CurrentState(), "InternalAffairsState");
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), "袁绍");
    EXPECT_TRUE(GamePublic::Instance().IsFirstEnter());
    std::shared_ptr<KingInfo> king = GamePublic::Instance().DataManager()->Kings().Find("袁绍");
    ASSERT_NE(king, nullptr);
    EXPECT_FALSE(king->Generals.empty());
    EXPECT_EQ(GamePublic::Instance().CurrentMonth(), 0);
    EXPECT_EQ(GamePublic::Instance().CanShowAD(), 1);
    EXPECT_EQ(GameObject::Find("UI Root/SelectKingView"), nullptr);
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
    EXPECT_TRUE(log.Texts(LogType::Exception).empty()) << log.Texts(LogType::Exception).front();
}

TEST_F(NewGameWalkTest, TheEraListsReturnFadesBackToTheStartMenu)
{
    Tap(std::string(kStartMenu) + "/Menu/ButtonNewGame");
    ASSERT_EQ(CurrentState(), "SelectTimesState");
    Tap(std::string(kEraList) + "/Frame/ButtonReturn");
    // The tap only starts the fade: the state is still the era list's, and it changes within the
    // following 0.6 s.
    EXPECT_EQ(CurrentState(), "SelectTimesState");
    app.Advance(0.6);
    EXPECT_EQ(CurrentState(), "StartMenuState");
    EXPECT_EQ(GameObject::Find(kEraList), nullptr);
    EXPECT_TRUE(IsActive(std::string(kStartMenu) + "/Menu/ButtonNewGame"));
}

TEST_F(NewGameWalkTest, AGameSavedInItsFirstMonthLoadsFromTheStartMenu)
{
    // The same road as in the first test, without checks on the way; the ASSERT on the state
    // catches a step that went wrong.
    Tap(std::string(kStartMenu) + "/Menu/ButtonNewGame");
    Tap(FirstItem(std::string(kEraList) + "/Frame/ScrollView/Content"));
    Tap(std::string(kKingList) + "/袁绍");
    Tap("UI Root/SelectKingView/Frame/Buttons/ButtonOK");
    ASSERT_EQ(CurrentState(), "InternalAffairsState");
    bool saved = false;
    // Record 2 is the one shown as Slot1 below, since the slot objects count from 0. The result
    // arrives through the callback, which writes to a local of this test; saved stays false if the
    // callback does not come within the thirty frames or reports a failure.
    RecordController::Instance().SaveRecordChecked(2, [&saved](bool ok) { saved = ok; });
    app.RunFrames(30);
    ASSERT_TRUE(saved);

    GamePublic::Instance().GameStatesManager()->ChangeState("StartMenuState");
    app.RunFrames(2);
    ASSERT_EQ(CurrentState(), "StartMenuState");
    // Puts another king in place, so that 袁绍 after the load has to come from the record.
    GamePublic::Instance().SetCurrentKing("董卓");
    Tap(std::string(kStartMenu) + "/Menu/ButtonLoad");
    const std::string slots = "UI Root/RecordSlots/Body/";
    ASSERT_TRUE(IsActive(slots + "Slot1"));
    app.RunFrames(12);
    // Nothing was saved to Slot0 in this test, so it shows the text for no record; Slot1 must show
    // something else.
    EXPECT_EQ(TextOf(slots + "Slot0/Label"), RecordController::EmptyString);
    EXPECT_NE(TextOf(slots + "Slot1/Label"), RecordController::EmptyString);
    Shoot("5-load-slots");

    Tap(slots + "Slot1");
    EXPECT_EQ(CurrentState(), "InternalAffairsState");
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), "袁绍");
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
}

TEST_F(NewGameWalkTest, AnEmptyLoadSlotKeepsTheSlotsOpenUntilTheyAreClosed)
{
    Tap(std::string(kStartMenu) + "/Menu/ButtonLoad");
    const std::string slots = "UI Root/RecordSlots/Body/";
    ASSERT_TRUE(IsActive(slots + "Slot0"));
    // A tap on a slot without a record neither loads a game nor closes the view.
    Tap(slots + "Slot0");
    EXPECT_EQ(CurrentState(), "StartMenuState");
    EXPECT_TRUE(IsActive(slots + "Slot0"));
    Tap(slots + "ButtonClose");
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
    EXPECT_EQ(CurrentState(), "StartMenuState");
}

TEST_F(NewGameWalkTest, TheOptionsAreStoredAtOnceAndQuitEndsTheGame)
{
    const std::string options = std::string(kStartMenu) + "/Options/Body/Items/";

    Tap(std::string(kStartMenu) + "/Menu/ButtonOptions");
    ASSERT_TRUE(IsActive(std::string(kStartMenu) + "/Options"));
    // The panel shows the stored state: only the helper is on, the first difficulty, nothing muted.
    EXPECT_TRUE(IsOn(options + "IsHelper"));
    EXPECT_FALSE(IsOn(options + "IsAutoSave"));
    EXPECT_TRUE(IsOn(options + "Difficulty0"));
    EXPECT_FALSE(IsOn(options + "MusicMute"));
    Shoot("4-options");

    // The checks below come before the panel is closed, so each change must have reached the
    // stored settings with its tap alone.
    Tap(options + "IsAutoSave");
    Tap(options + "IsHelper");
    Tap(options + "Difficulty2");
    Tap(options + "MusicMute");
    GamePublic& game = GamePublic::Instance();
    EXPECT_TRUE(game.IsAutoSave);
    EXPECT_FALSE(game.IsHelper);
    EXPECT_EQ(game.Difficulty(), 2);
    // The difficulties exclude each other: turning the third on turns the first off.
    EXPECT_FALSE(IsOn(options + "Difficulty0"));
    // The two switches are stored as the texts True and False, difficulty and mute as integers; a
    // reader has to ask for the matching type.
    EXPECT_EQ(Settings::GetString("IsAutoSave"), "True");
    EXPECT_EQ(Settings::GetString("IsHelper"), "False");
    EXPECT_EQ(Settings::GetInt("Difficulty"), 2);
    EXPECT_EQ(Settings::GetInt("isMusicMute"), 1);
    // A check box goes off again.
    Tap(options + "IsAutoSave");
    EXPECT_FALSE(game.IsAutoSave);
    EXPECT_EQ(Settings::GetString("IsAutoSave"), "False");

    Tap(options + "ButtonClose");
    EXPECT_FALSE(IsActive(std::string(kStartMenu) + "/Options"));

    // Checked first, so the request found after the tap is known to come from the button.
    EXPECT_FALSE(app.IsQuitRequested());
    Tap(std::string(kStartMenu) + "/Menu/ButtonQuit");
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(NewGameWalkTest, TheKeysWorkTheMenuAndItsOptions)
{
    const std::string menu = std::string(kStartMenu) + "/Menu/";
    // Down lands on the first item, then goes over load to the options.
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    ASSERT_TRUE(IsActive(std::string(kStartMenu) + "/Options"));
    // The open panel takes the keys: Enter on its first item flips it.
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    // The field IsSpeedUp is stored under the key SpeedUp.
    EXPECT_TRUE(GamePublic::Instance().IsSpeedUp);
    EXPECT_EQ(Settings::GetString("SpeedUp"), "True");
    Press(KeyCode::Escape);
    EXPECT_FALSE(IsActive(std::string(kStartMenu) + "/Options"));
    // The menu has its keys back with its focus where it was: up goes from the options over load to new game.
    Press(KeyCode::UpArrow);
    Press(KeyCode::UpArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentState(), "SelectTimesState");
}

} // namespace
