#include "framework/ScreenWalk.h"
#include "framework/StartUpFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/lua/LuaState.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

constexpr const char* kMenu = "UI Root/StartMenu/Menu/";

// What the screens do with input that goes wrong: a tap aimed at a panel that closes before the tap arrives, and
// a screen script that raises.
class ScreenFaultsTest : public RealContentTest
{
protected:
    ScreenFaultsTest()
    {
        Settings::DeleteAll();
        Settings::Save();
        StartToTheMenu();
    }
    ~ScreenFaultsTest() override { Input::Driver().Clear(); }
    void Run(const std::string& code) { GamePublic::Instance().LuaManager()->DoChunk(code, "test"); }
    size_t Count(LogType type, const std::string& part)
    {
        const auto lines = log.Texts(type);
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
};

TEST_F(ScreenFaultsTest, ATapAimedAtAPanelThatClosedUnderThePlayerDoesNothingAndLogsOnce)
{
    screen_walk::Tap(app, std::string(kMenu) + "ButtonLoad");
    const std::string slot = "UI Root/RecordSlots/Body/Slot3";
    ASSERT_TRUE(screen_walk::IsActive(slot));
    // Escape closes the slots two frames before the tap, aimed while they were open, arrives.
    Input::Driver().PressKey(KeyCode::Escape);
    ASSERT_EQ(Input::Driver().TapObject(slot), 2);
    screen_walk::Play(app);
    EXPECT_EQ(GameObject::Find("UI Root/RecordSlots"), nullptr);
    EXPECT_EQ(Count(LogType::Warning, "InputDriver: the object to tap at \"" + slot + "\" is gone; no tap"), 1u);
    EXPECT_EQ(CurrentState(), "StartMenuState");
    EXPECT_FALSE(screen_walk::IsActive("UI Root/StartMenu/Options"));
    // The screen below takes the next tap as ever.
    screen_walk::Tap(app, std::string(kMenu) + "ButtonNewGame");
    EXPECT_EQ(CurrentState(), "SelectTimesState");
}

TEST_F(ScreenFaultsTest, AScreenScriptThatRaisesIsLoggedWithItsTracebackAndTheScreenStays)
{
    Run("import('InputManager') import('GameObject') "
        "InputManager.Instance:AddOnClickEvent(GameObject.Find('UI Root/StartMenu/Menu/ButtonNewGame'), "
        "function() local broken = nil; return broken.screen end)");
    screen_walk::Tap(app, std::string(kMenu) + "ButtonNewGame");
    EXPECT_EQ(CurrentState(), "StartMenuState");
    std::string logged;
    for (LogType type : {LogType::Error, LogType::Exception}) {
        for (const std::string& line : log.Texts(type)) {
            logged += line + "\n";
        }
    }
    EXPECT_NE(logged.find("attempt to index"), std::string::npos) << logged;
    EXPECT_NE(logged.find("stack traceback"), std::string::npos) << logged;
    // The menu goes on working.
    screen_walk::Tap(app, std::string(kMenu) + "ButtonOptions");
    EXPECT_TRUE(screen_walk::IsActive("UI Root/StartMenu/Options"));
}

TEST_F(ScreenFaultsTest, OnTheMonthsScreenEscapeClosesThePanelOnTopAndEnterConfirmsTheMessageBox)
{
    screen_walk::Tap(app, std::string(kMenu) + "ButtonNewGame");
    screen_walk::Tap(app, screen_walk::FirstItem("UI Root/SelectTimesCS/Frame/ScrollView/Content"));
    screen_walk::Tap(app, "UI Root/SelectKingView/Frame/Buttons/ButtonOK");
    ASSERT_EQ(CurrentState(), "InternalAffairsState");
    const std::string month = "UI Root/InternalAffairs/Menu/";

    // The march's first pick closes by Escape, and the menu opens it again.
    screen_walk::Tap(app, month + "ButtonMarch");
    ASSERT_TRUE(screen_walk::IsActive("UI Root/PickList/Body/Items"));
    screen_walk::Press(app, KeyCode::Escape);
    EXPECT_EQ(GameObject::Find("UI Root/PickList"), nullptr);
    screen_walk::Tap(app, month + "ButtonMarch");
    EXPECT_TRUE(screen_walk::IsActive("UI Root/PickList/Body/Items"));
    screen_walk::Press(app, KeyCode::Escape);
    // The court's panel does not say when it closes; the menu is free again once it is gone.
    screen_walk::Tap(app, month + "ButtonCourt");
    EXPECT_TRUE(screen_walk::IsActive("UI Root/PromotionPanel"));
    screen_walk::Tap(app, month + "ButtonMarch");
    EXPECT_EQ(GameObject::Find("UI Root/PickList"), nullptr);
    screen_walk::Press(app, KeyCode::Escape);
    app.Advance(0.6);
    EXPECT_EQ(GameObject::Find("UI Root/PromotionPanel"), nullptr);
    screen_walk::Tap(app, month + "ButtonMarch");
    EXPECT_TRUE(screen_walk::IsActive("UI Root/PickList/Body/Items"));
    screen_walk::Press(app, KeyCode::Escape);

    // The last entry of the menu asks before going back to the start menu; Enter answers OK.
    for (int entry = 0; entry < 8; ++entry) {
        screen_walk::Press(app, KeyCode::DownArrow);
    }
    screen_walk::Press(app, KeyCode::Return);
    ASSERT_TRUE(screen_walk::IsActive("MessageBox/Content/ButtonOK"));
    EXPECT_EQ(CurrentState(), "InternalAffairsState");
    screen_walk::Press(app, KeyCode::Return);
    EXPECT_EQ(CurrentState(), "StartMenuState");
}

} // namespace
