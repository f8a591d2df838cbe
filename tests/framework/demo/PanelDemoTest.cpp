#include "engine/core/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Texture.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/ResourcesManager.h"
#include "framework/ScrollViewMoveControl.h"
#include "framework/ScrollViewPanel.h"
#include "framework/SoundController.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameScenes.h"
#include "support/EngineFixture.h"
#include "support/GoldenPicture.h"

#include "TianxiaSourcePaths.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// The demo over the game's own content, drawn offscreen at the design size.
class PanelDemoTest : public testing::Test
{
protected:
    static AppOptions Options()
    {
        AppOptions o = EngineTest::MakeOptions();
        o.contentFolder = TIANXIA_SOURCE_CONTENT;
        return o;
    }

    PanelDemoTest() : app(Options())
    {
        Reset();
        RenderSystem::Get().UseOffscreen(1280, 720);
        RegisterGameComponents(ComponentRegistry::Global());
        RegisterGameScenes(app.Scenes());
    }
    ~PanelDemoTest() override
    {
        Input::Driver().Clear();
        TimerManager::Instance()->UnInitialize();
        Reset();
    }

    static void Reset()
    {
        GamePublic::Reset();
        ResourcesManager::Reset();
        UIManager::Reset();
        InputManager::Reset();
        SoundController::Reset();
        GlobalConfig::Data.reset();
    }

    int Count(const std::string& text) const
    {
        const std::vector<std::string> lines = log.Texts(LogType::Log);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    LogCapture log;
    Application app;
};

TEST_F(PanelDemoTest, ATapOnTheBoxsOKButtonRunsItsCallbackOnceAndLeavesThePickerOpen)
{
    ASSERT_TRUE(app.Scenes().LoadSceneNow("panel-demo"));
    ASSERT_NE(GlobalConfig::Data, nullptr);
    app.RunFrames(40);
    ASSERT_NE(GameObject::Find("MessageBox"), nullptr)
        << (log.Texts(LogType::Error).empty() ? "" : log.Texts(LogType::Error).front());
    EXPECT_EQ(Input::Driver().TapObject("MessageBox/Content/ButtonOK"), 2);
    app.RunFrames(Input::Driver().QueuedFrames() + 1);
    EXPECT_EQ(Count("panel-demo: the box was closed"), 1);
    app.RunFrames(10);
    EXPECT_EQ(Count("panel-demo: the box was closed"), 1);
    EXPECT_EQ(GameObject::Find("MessageBox"), nullptr);
    EXPECT_NE(UIManager::Instance().GetView(ScrollViewPanel::TemplatePath), nullptr);

    // Then a name from the picker, tapped on the screen as well; the first row is named apart from its hidden
    // template so that its path finds it.
    ScrollViewPanel* panel =
        UIManager::Instance().GetView(ScrollViewPanel::TemplatePath)->GetComponent<ScrollViewPanel>();
    panel->m_scrollViewContentRoot.Get()->GetComponent<ScrollViewMoveControl>()->m_dicItems.at(0).Get()->SetName(
        "Row0");
    EXPECT_EQ(Input::Driver().TapObject("UI Root/ScrollViewPanel/Body/ScrollView/Content/Row0"), 2);
    app.RunFrames(Input::Driver().QueuedFrames() + 30);
    EXPECT_EQ(Count("panel-demo: chose 刘备"), 1);
    EXPECT_EQ(UIManager::Instance().GetView(ScrollViewPanel::TemplatePath), nullptr);
    EXPECT_TRUE(log.Texts(LogType::Error).empty()) << log.Texts(LogType::Error).front();
}

// The screen mid-slide, with the box over the picker, against the picture in tests/fixtures/framework, each channel
// of each pixel within a small tolerance (FreeType may round an edge differently between versions).
TEST_F(PanelDemoTest, TheScreenMidSlideMatchesTheGoldenPicture)
{
    ASSERT_TRUE(app.Scenes().LoadSceneNow("panel-demo"));
    app.RunFrames(6);
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "framework/panel-demo.png");
}

} // namespace
