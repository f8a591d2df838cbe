#include "UiFixture.h"
#include "support/GoldenPicture.h"

#include "engine/core/FileSystem.h"
#include "engine/demo/DemoScenes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

using namespace engine;

namespace {

// The ui-demo screen, driven through InputDriver as a player would drive it.
class UiDemoTest : public UiTest
{
protected:
    void SetUp() override
    {
        RegisterDemoScenes(app.Scenes());
        ASSERT_TRUE(app.Scenes().LoadSceneNow("ui-demo"));
        app.RunFrame();
    }

    template <class T> static T* Get(const std::string& path)
    {
        GameObject* go = GameObject::Find("UI Root/" + path);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }

    static std::string TextAt(const std::string& path)
    {
        Text* t = Get<Text>(path);
        return t != nullptr ? t->GetText() : "<missing " + path + ">";
    }

    static int TogglesOn()
    {
        int on = 0;
        for (int i = 1; i <= 3; ++i) {
            on += Get<Toggle>("Toggles/Toggle" + std::to_string(i))->GetIsOn() ? 1 : 0;
        }
        return on;
    }
};

TEST_F(UiDemoTest, ATapOnTheButtonClicksOnce)
{
    int clicks = 0;
    Get<Button>("Button")->onClick.AddListener([&clicks] { ++clicks; });
    EXPECT_EQ(Driver().TapObject("UI Root/Button"), 2);
    RunQueued();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TextAt("ClickCount"), "点击次数：1");
    app.RunFrames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDemoTest, AFingerTapClicksOnceToo)
{
    int clicks = 0;
    Get<Button>("Button")->onClick.AddListener([&clicks] { ++clicks; });
    Driver().TouchTapObject("UI Root/Button");
    RunQueued();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDemoTest, ADragPastTheThresholdFiresNoClick)
{
    int clicks = 0;
    int presses = 0;
    auto* button = Get<Button>("Button");
    button->onClick.AddListener([&clicks] { ++clicks; });
    button->onPressDown.AddListener([&presses] { ++presses; });
    Vector2 c = CentreOf(button);
    // The button lies on the canvas, not in a scroll view: nothing takes the drag, so the press still clicks.
    Driver().Drag(c, c + Vector2{60, 0}, 6);
    RunQueued();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);

    // In the scroll list a row is a button inside a draggable view: past the threshold the drag wins.
    int rowClicks = 0;
    auto* row = Get<Button>("ScrollList/Viewport/Content/Item3");
    row->onClick.AddListener([&rowClicks] { ++rowClicks; });
    Vector2 r = CentreOf(row);
    float t = Events().GetDragThreshold();
    Driver().Drag(r, r + Vector2{0, t + 2}, 4);
    RunQueued();
    EXPECT_EQ(rowClicks, 0);

    // Within the threshold it is still a tap.
    Driver().Drag(r, r + Vector2{0, t - 2}, 2);
    RunQueued();
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(UiDemoTest, PointerOverUiIsTrueOverTheButtonAndFalseElsewhereForTouches)
{
    Vector2 button = CentreOf(Get<Button>("Button"));
    Driver().TouchBegin(3, button);
    app.RunFrame();
    EXPECT_TRUE(Events().IsPointerOverGameObject(3));
    EXPECT_FALSE(Events().IsPointerOverGameObject(4));
    Driver().TouchEnd(3, button);
    app.RunFrame();
    EXPECT_TRUE(Events().IsPointerOverGameObject(3)); // still known in the frame it lifts
    app.RunFrame();
    EXPECT_FALSE(Events().IsPointerOverGameObject(3));

    Vector2 empty{1250, 690}; // the top right corner holds no raycast target
    Driver().TouchBegin(0, empty);
    app.RunFrame();
    EXPECT_FALSE(Events().IsPointerOverGameObject(0));
    Driver().TouchEnd(0, empty);
    app.RunFrame();
}

TEST_F(UiDemoTest, TheToggleGroupKeepsOneOn)
{
    EXPECT_TRUE(Get<Toggle>("Toggles/Toggle1")->GetIsOn());
    EXPECT_EQ(TogglesOn(), 1);
    Driver().TapObject("UI Root/Toggles/Toggle2");
    RunQueued();
    EXPECT_FALSE(Get<Toggle>("Toggles/Toggle1")->GetIsOn());
    EXPECT_TRUE(Get<Toggle>("Toggles/Toggle2")->GetIsOn());
    EXPECT_EQ(TogglesOn(), 1);
    EXPECT_EQ(TextAt("Toggles/Chosen"), "已选：骑兵");

    // Tapping the one that is on leaves it on.
    Driver().TapObject("UI Root/Toggles/Toggle2");
    RunQueued();
    EXPECT_TRUE(Get<Toggle>("Toggles/Toggle2")->GetIsOn());
    EXPECT_EQ(TogglesOn(), 1);

    Driver().TapObject("UI Root/Toggles/Toggle3");
    RunQueued();
    EXPECT_TRUE(Get<Toggle>("Toggles/Toggle3")->GetIsOn());
    EXPECT_EQ(TogglesOn(), 1);
    EXPECT_EQ(TextAt("Toggles/Chosen"), "已选：弓兵");
}

TEST_F(UiDemoTest, TheScrollRectMovesItsContent)
{
    auto* scroll = Get<ScrollRect>("ScrollList");
    RectTransform* content = scroll->GetContent().Get();
    auto* bar = Get<Scrollbar>("ScrollList/Scrollbar");
    std::vector<Vector2> first;
    int second = 0;
    scroll->onValueChanged.AddListener([&first](Vector2 v) { first.push_back(v); });
    scroll->onValueChanged.AddListener([&second](Vector2) { ++second; });
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1);

    // The drag begins 12 pixels up (past the threshold); from there the content follows the pointer, one design
    // unit a pixel at 1280 x 720: 150 more pixels lift it by 150.
    Vector2 c = CentreOf(scroll);
    Driver().MouseDown(0, c);
    Driver().MouseMove(c + Vector2{0, 12}, 1);
    Driver().MouseMove(c + Vector2{0, 100}, 2);
    Driver().MouseMove(c + Vector2{0, 162}, 3);
    Driver().MouseUp(0, c + Vector2{0, 162}, 4);
    RunQueued();
    EXPECT_NEAR(content->GetAnchoredPosition().y, 150, 0.01);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(static_cast<int>(first.size()), second);
    EXPECT_LT(first.back().y, 1);
    EXPECT_LT(bar->GetValue(), 1);

    // A notch of the wheel towards the user scrolls on by the sensitivity.
    Driver().MouseMove(c);
    Driver().Wheel({0, -1});
    RunQueued();
    EXPECT_NEAR(content->GetAnchoredPosition().y, 150 + scroll->GetScrollSensitivity(), 0.01);

    // The content never leaves the viewport: far up stops at the top.
    Driver().Wheel({0, 100});
    RunQueued();
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0, 0.01);
    EXPECT_FLOAT_EQ(first.back().y, 1);
}

TEST_F(UiDemoTest, TheInputFieldTakesText)
{
    auto* field = Get<InputField>("NameInput");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& s) { ended.push_back(s); });
    Driver().TapObject("UI Root/NameInput");
    RunQueued();
    ASSERT_TRUE(field->IsFocused());
    Driver().Text("曹操");
    RunQueued();
    EXPECT_EQ(field->GetText(), "曹操");
    EXPECT_EQ(TextAt("NameInput/Text"), "曹操");
    EXPECT_EQ(TextAt("Greeting"), "你好，曹操！");
    EXPECT_FALSE(Get<Text>("NameInput/Placeholder")->IsEnabled());

    Driver().PressKey(KeyCode::Backspace);
    RunQueued();
    EXPECT_EQ(field->GetText(), "曹");
    Driver().PressKey(KeyCode::Return);
    RunQueued();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"曹"});

    // Not focused, typing goes nowhere.
    Driver().Text("孟德");
    RunQueued();
    EXPECT_EQ(field->GetText(), "曹");
}

TEST_F(UiDemoTest, EscapeInTheFocusedFieldEndsTheEditKeepingTheTextAndDoesNotQuit)
{
    auto* field = Get<InputField>("NameInput");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& s) { ended.push_back(s); });
    Driver().TapObject("UI Root/NameInput");
    Driver().Text("孙权");
    RunQueued();
    ASSERT_TRUE(field->IsFocused());

    Driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"孙权"});
    EXPECT_EQ(field->GetText(), "孙权");
    EXPECT_FALSE(app.IsQuitRequested());

    // With no field being edited, Escape is the screen's again.
    Driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_TRUE(app.IsQuitRequested());
    EXPECT_EQ(ended.size(), 1U);
}

TEST_F(UiDemoTest, TappingElsewhereEndsTheEdit)
{
    auto* field = Get<InputField>("NameInput");
    int ended = 0;
    field->onEndEdit.AddListener([&ended](const std::string&) { ++ended; });
    Driver().TapObject("UI Root/NameInput");
    Driver().TapObject("UI Root/Button");
    RunQueued();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, 1);
}

TEST_F(UiDemoTest, TappingAPathThatFindsNothingLogsAndQueuesNothing)
{
    EXPECT_EQ(Driver().TapObject("UI Root/NoSuchButton"), 0);
    EXPECT_EQ(Driver().QueuedFrames(), 0);
    EXPECT_TRUE(log.Contains("InputDriver: no object to tap at \"UI Root/NoSuchButton\""));
}

TEST_F(UiDemoTest, F1ShowsTheLogViewer)
{
    GameObject* panel = GameObject::Find("LogViewer/LogViewerPanel");
    EXPECT_EQ(panel, nullptr); // hidden: Find sees active objects only
    Driver().PressKey(KeyCode::F1);
    RunQueued();
    EXPECT_NE(GameObject::Find("LogViewer/LogViewerPanel"), nullptr);
}

// The whole screen against the picture in tests/fixtures/ui, each channel of each pixel within a small tolerance
// (the font is rasterised by FreeType, which may round an edge differently between versions).
TEST(UiDemoPictureTest, TheScreenMatchesTheGoldenPicture)
{
    LogCapture log;
    Application app(EngineTest::MakeOptions());
    RenderSystem::Get().UseOffscreen(1280, 720);
    RegisterDemoScenes(app.Scenes());
    ASSERT_TRUE(app.Scenes().LoadSceneNow("ui-demo"));
    app.RunFrames(60);
    ExpectMatchesGoldenPicture(RenderSystem::Get().GetSurface(), "ui/ui-demo.png");
}

// The demo's controls and panels, as a player must see them.
const char* const kOuterWidgets[] = {"Button",    "Toggles/Toggle1", "Toggles/Toggle3", "Volume", "ScrollList",
                                     "NameInput", "Greeting",        "Texts",           "Title",  "ClickCount"};

struct ScreenRect
{
    float xMin, yMin, xMax, yMax;
};

ScreenRect ScreenRectOf(const std::string& path)
{
    GameObject* go = GameObject::Find("UI Root/" + path);
    auto* rt = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) {
        ADD_FAILURE() << "no element " << path;
        return {};
    }
    Camera* camera = Canvas::RootOf(rt)->GetUICamera();
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vector3& corner : rt->GetWorldCorners()) {
        Vector3 s = camera->WorldToScreenPoint(corner);
        r = {std::min(r.xMin, s.x), std::min(r.yMin, s.y), std::max(r.xMax, s.x), std::max(r.yMax, s.y)};
    }
    return r;
}

class UiDemoWindowShapeTest : public testing::TestWithParam<std::pair<int, int>>
{
};

// Every control inside the window and no two of the outer panels over each other, on windows narrower and wider
// than the 16:9 design.
TEST_P(UiDemoWindowShapeTest, EveryControlIsInsideTheWindow)
{
    auto [width, height] = GetParam();
    LogCapture log;
    AppOptions options = EngineTest::MakeOptions();
    options.windowWidth = width;
    options.windowHeight = height;
    Application app(options);
    RenderSystem::Get().UseOffscreen(width, height);
    RegisterDemoScenes(app.Scenes());
    ASSERT_TRUE(app.Scenes().LoadSceneNow("ui-demo"));
    app.RunFrames(2);
    ASSERT_EQ(Screen::width(), width);
    for (const char* path : kOuterWidgets) {
        SCOPED_TRACE(path);
        ScreenRect r = ScreenRectOf(path);
        EXPECT_GE(r.xMin, 0);
        EXPECT_GE(r.yMin, 0);
        EXPECT_LE(r.xMax, static_cast<float>(width));
        EXPECT_LE(r.yMax, static_cast<float>(height));
    }
    const char* const panels[] = {"Button", "Toggles", "Volume", "ScrollList", "NameInput", "Texts"};
    for (const char* a : panels) {
        for (const char* b : panels) {
            if (std::string(a) < std::string(b)) {
                ScreenRect ra = ScreenRectOf(a);
                ScreenRect rb = ScreenRectOf(b);
                bool apart = ra.xMax <= rb.xMin || rb.xMax <= ra.xMin || ra.yMax <= rb.yMin || rb.yMax <= ra.yMin;
                EXPECT_TRUE(apart) << a << " overlaps " << b;
            }
        }
    }
    // Wider windows keep the side columns at the edges rather than bunched in the middle.
    if (width * 9 > height * 16) {
        float scale = static_cast<float>(height) / 720.0f;
        EXPECT_NEAR(ScreenRectOf("Button").xMin, 80 * scale, 1);
        EXPECT_NEAR(static_cast<float>(width) - ScreenRectOf("Texts").xMax, 30 * scale, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, UiDemoWindowShapeTest,
                         testing::Values(std::pair{960, 720}, std::pair{1024, 768}, std::pair{720, 1280},
                                         std::pair{1280, 720}, std::pair{1680, 720}, std::pair{640, 360}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
