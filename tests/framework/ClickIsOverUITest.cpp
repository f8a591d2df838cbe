/*
 * Checks how pointers over UI elements are kept from the scene and how drags on an element are
 * reported. Taps and drags are queued on the input driver and played by RunQueued, while single
 * touches are followed by a frame. The world point (0, 0) lies at the screen point (640, 360), and
 * one world unit is one pixel, as the drag to (790, 310) shows.
 */
#include "InputTestSupport.h"

#include "engine/ui/Image.h"
#include "framework/ClickIsOverUI.h"
#include "framework/UIDragEvent.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ClickIsOverUITest : public InputTest
{
protected:
    // A raycast target of 400 x 400 at the centre of the screen, below a canvas.
    static GameObject* Panel(Canvas* canvas, const std::string& name = "Panel")
    {
        auto* go = GameObject::Create(name, canvas->GetTransform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta({400, 400});
        go->AddComponent<Image>();
        return go;
    }
};

TEST_F(ClickIsOverUITest, APressThatStartsOverUIOnATouchScreenNeverReachesTheScene)
{
    Panel(UIRootCanvas());
    // Placed at the panel's centre, so one tap position hits both the UI and the scene object.
    GameObject* city = Target("City", {0, 0});
    std::vector<std::string> events;
    input().AddOnPressEvent(city, [&](GameObject*, bool down) { events.push_back(down ? "down" : "up"); });
    input().AddOnClickEvent(city, [&](GameObject*) { events.push_back("click"); });

    driver().TouchTap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_TRUE(events.empty());

    // The mouse is not tested against the UI.
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

    // A touch beside the panel reaches the scene.
    events.clear();
    // 400 units from the centre is beyond the panel's half-width of 200.
    Target("Farm", {400, 0});
    input().AddOnClickEvent(GameObject::Find("Farm"), [&](GameObject*) { events.push_back("farm"); });
    driver().TouchTap(ScreenOf({400, 0}));
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"farm"}));
}

TEST_F(ClickIsOverUITest, TheThreeFormsTellAPointerOverAnElement)
{
    Canvas* main = UIRootCanvas();
    Panel(main);
    // An empty canvas: the same point must count as over the UI for the main canvas and not for
    // this one.
    auto* otherObject = GameObject::Create("Other UI");
    otherObject->AddComponent<RectTransform>();
    auto* other = otherObject->AddComponent<Canvas>();
    other->SetDesignSize({1280, 720});
    app.RunFrame();

    ClickIsOverUI& over = ClickIsOverUI::Instance();
    EXPECT_TRUE(over.IsPointerOverUIObject(Vector2{640, 360}));
    EXPECT_FALSE(over.IsPointerOverUIObject(Vector2{20, 20}));
    EXPECT_TRUE(over.IsPointerOverUIObject(main, {640, 360}));
    EXPECT_FALSE(over.IsPointerOverUIObject(other, {640, 360}));

    driver().TouchBegin(3, {640, 360});
    app.RunFrame();
    // An int argument is a finger id. Finger 4 never touched the screen, so it gives false.
    EXPECT_TRUE(over.IsPointerOverUIObject(3));
    EXPECT_FALSE(over.IsPointerOverUIObject(4));
    driver().TouchMove(3, {20, 20});
    app.RunFrame();
    EXPECT_FALSE(over.IsPointerOverUIObject(3));
}

TEST_F(ClickIsOverUITest, ADragListenerGetsTheWorldMovementThroughTheSceneCamera)
{
    GameObject* panel = Panel(UIRootCanvas());
    UIDragEvent* drag = UIDragEvent::Get(panel);
    // A second Get must return the component already there, or the listeners set below could sit
    // on another one.
    ASSERT_EQ(UIDragEvent::Get(panel), drag);
    std::vector<std::string> events;
    Vector3 begin;
    Vector3 total;
    drag->onBeginDrag = [&](GameObject* go) {
        events.push_back("begin " + go->GetName());
        // The start is read from the component rather than assumed to be the press point, so the
        // check holds wherever the drag is taken to begin.
        begin = drag->m_mousePoint;
    };
    // The deltas are movements since the last report, so their sum must equal end minus begin,
    // whatever the number of steps.
    drag->onDrag = [&](GameObject*, Vector3 delta) { total = total + delta; };
    drag->onDragEnd = [&](GameObject* go) { events.push_back("end " + go->GetName()); };

    driver().Drag(ScreenOf({0, 0}), ScreenOf({150, -50}), 5);
    RunQueued();
    EXPECT_EQ(events, (std::vector<std::string>{"begin Panel", "end Panel"}));
    Vector3 end = camera->ScreenToWorldPoint({790, 310, 0});
    EXPECT_NEAR(total.x, end.x - begin.x, 1e-3);
    EXPECT_NEAR(total.y, end.y - begin.y, 1e-3);
    // Without this, a drag that never moved would pass the two checks above with zero on both
    // sides.
    EXPECT_GT(total.x, 0);
}

} // namespace
