/*
 * Checks how the dispatcher turns pointer, touch, wheel and key input into clicks, presses, drags,
 * pans, zooms and escapes. Events are queued on the driver for given frames, and the dispatcher's
 * late step in each frame reads them and calls the registered handlers. These write into a record
 * and into lists of deltas, which the tests compare. A press is tested against a travel threshold
 * while it is held: below it the release clicks, beyond it the press becomes a drag or a pan.
 * Scene positions pass through ScreenOf, where one pixel is one world unit.
 */
#include "InputTestSupport.h"

#include "engine/core/Vector.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Screen to world conversions round a little.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    // The tolerance is far below the 20 unit steps used by the drags, so it hides rounding but not
    // a wrong or missing step.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// What the handlers of the scene saw, in order.
struct Record
{
    std::vector<std::string> events;

    // The returned handlers point back at this record, so it must stay in place for as long as
    // they can be called.
    InputManager::OnClickDelegate Click()
    {
        return [this](GameObject* go) { events.push_back("click " + go->GetName()); };
    }
    InputManager::OnPressDelegate Press()
    {
        return [this](GameObject* go, bool down) { events.push_back((down ? "down " : "up ") + go->GetName()); };
    }
};

// Adds helpers that register recording handlers, so that a test states only its gesture and the
// calls it expects.
class InputManagerPointerTest : public InputTest
{
protected:
    // A target with click and press handlers that write into the record.
    GameObject* Clickable(const std::string& name, Vector2 centre)
    {
        GameObject* go = Target(name, centre);
        input().AddOnClickEvent(go, record.Click());
        input().AddOnPressEvent(go, record.Press());
        return go;
    }

    // Drag handlers that write into the record and keep the dragging deltas.
    void Draggable(GameObject* go)
    {
        // The dragging handler stores only the delta and writes no event, so the events of a drag
        // show just its begin and its end.
        input().AddOnDragEvent(
            go, [this](GameObject* g) { record.events.push_back("begin " + g->GetName()); },
            [this](GameObject*, Vector3 delta) { drags.push_back(delta); },
            [this](GameObject* g) { record.events.push_back("end " + g->GetName()); });
    }

    void ListenToMoves()
    {
        input().AddOnMouseMoveEvent([this](Vector3 delta) { moves.push_back(delta); });
    }

    Record record;
    // Pans and drags are kept apart because a press yields one or the other, and tests check that
    // the other list stays empty.
    std::vector<Vector3> moves;
    std::vector<Vector3> drags;
};

struct TapCase
{
    const char* name;
    Vector2 travel; // screen pixels between the press and the release
    // Whether the release still counts as a click after that travel.
    bool clicks;
};

class TapTravelTest : public InputManagerPointerTest, public testing::WithParamInterface<TapCase>
{
};

TEST_P(TapTravelTest, APressClicksOnlyWhileItStaysWithinFivePixels)
{
    const TapCase& c = GetParam();
    Clickable("City", {0, 0});
    ListenToMoves();
    Vector2 start = ScreenOf({0, 0});
    // The last argument counts frames from the next one to run: press in frame 0, jump in frame 1,
    // hold still in frame 2, release in frame 3. The still frame is there to show what a press
    // past the threshold reports.
    driver().MouseDown(0, start, 0);
    driver().MouseMove(start + c.travel, 1);
    driver().MouseMove(start + c.travel, 2);
    driver().MouseUp(0, start + c.travel, 3);
    RunQueued();
    std::vector<std::string> expected = {"down City", "up City"};
    // The press up comes in both cases and always before the click; only the click depends on the
    // travel.
    if (c.clicks) {
        expected.push_back("click City");
    }
    EXPECT_EQ(record.events, expected);
    EXPECT_FALSE(input().IsMouseMove());
    // Past the threshold the press pans (the object takes no drags), by nothing as the pointer stood still.
    if (!c.clicks) {
        // Frame 1 passes the threshold and reports nothing, and frame 2 pans by the previous less
        // the current position, which is zero. The release adds no pan.
        ASSERT_EQ(moves.size(), 1u);
        ExpectNear(moves[0], {});
    } else {
        EXPECT_TRUE(moves.empty());
    }
}

// The travel (3, 4) has length 5 and still clicks, while (0, 6) does not, so the limit itself
// belongs to the click. The last argument names each case after its name field.
INSTANTIATE_TEST_SUITE_P(Travels, TapTravelTest,
                         testing::Values(TapCase{"Still", {0, 0}, true}, TapCase{"FivePixels", {3, 4}, true},
                                         TapCase{"SixPixels", {0, 6}, false}, TapCase{"FarAway", {40, 30}, false}),
                         [](const testing::TestParamInfo<TapCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(InputManagerPointerTest, APressOnEmptyGroundPansByThePreviousLessTheCurrentPosition)
{
    ListenToMoves();
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    RunQueued();
    // The first step of 20 pixels passes the threshold; each later one pans.
    ASSERT_EQ(moves.size(), 4u);
    for (const Vector3& delta : moves) {
        // The position goes from 20 to 40 in one step, and 20 - 40 = -20: the opposite sign of the
        // pointer's travel.
        ExpectNear(delta, {-20, 0, 0});
    }
    EXPECT_TRUE(record.events.empty());
}

TEST_F(InputManagerPointerTest, APressOnAnObjectThatTakesDraggingDragsItByTheCurrentLessThePreviousPosition)
{
    GameObject* army = Clickable("Army", {0, 0});
    Draggable(army);
    ListenToMoves();
    driver().Drag(ScreenOf({0, 0}), ScreenOf({0, 100}), 5);
    RunQueued();
    ASSERT_EQ(drags.size(), 4u);
    for (const Vector3& delta : drags) {
        // Here it is 40 - 20 = 20, so the delta can be added to the object's position to follow
        // the pointer.
        ExpectNear(delta, {0, 20, 0});
    }
    EXPECT_TRUE(moves.empty());
    // On a normal release the press up comes before the drag end.
    EXPECT_EQ(record.events, (std::vector<std::string>{"down Army", "begin Army", "up Army", "end Army"}));
    EXPECT_EQ(input().DraggedObject(), nullptr);
}

TEST_F(InputManagerPointerTest, APressReleasedOverAnotherObjectClicksTheOneUnderTheRelease)
{
    Clickable("A", {-200, 0});
    Clickable("B", {200, 0});
    std::vector<std::string> hits;
    input().AddOnMouseHitObjectEvent([&](GameObject* go) { hits.push_back(go->GetName()); });
    // The release comes in the frame after the press, without a frame held in between.
    driver().MouseDown(0, ScreenOf({-200, 0}), 0);
    driver().MouseUp(0, ScreenOf({200, 0}), 1);
    RunQueued();
    // The pointer travels 400 pixels, far past the threshold, yet a click results: the travel is
    // tested only in frames where the button is held, and there is none between these two. The
    // press up still goes to A, where the press began.
    EXPECT_EQ(record.events, (std::vector<std::string>{"down A", "up A", "click B"}));
    EXPECT_EQ(hits, (std::vector<std::string>{"B"}));
}

TEST_F(InputManagerPointerTest, AReleaseOverNothingClicksNothing)
{
    Clickable("A", {-200, 0});
    std::vector<std::string> hits;
    input().AddOnMouseHitObjectEvent([&](GameObject* go) { hits.push_back(go->GetName()); });
    driver().MouseDown(0, ScreenOf({-200, 0}), 0);
    // The point (0, 300) is clear of A's box, so there is no object to click or to report to the
    // hit listeners.
    driver().MouseUp(0, ScreenOf({0, 300}), 1);
    RunQueued();
    EXPECT_EQ(record.events, (std::vector<std::string>{"down A", "up A"}));
    EXPECT_TRUE(hits.empty());
}

TEST_F(InputManagerPointerTest, AClickGoesToTheClickHandlersAndThenToEveryHitListenerInOrder)
{
    Clickable("City", {0, 0});
    std::vector<std::string> calls;
    input().AddOnMouseHitObjectEvent([&](GameObject*) { calls.push_back("first"); });
    // Kept in a variable because adding and removing recognise a listener by its delegate; the
    // same one is passed to all three calls.
    InputManager::OnMouseHitObjectDelegate second = [&](GameObject*) { calls.push_back("second"); };
    input().AddOnMouseHitObjectEvent(second);
    input().AddOnMouseHitObjectEvent(second); // already listed
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    input().RemoveOnMouseHitObjectEvent(second);
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(record.events.back(), "click City");
}

TEST_F(InputManagerPointerTest, AListenerAddedDuringTheWalkIsCalledInTheSameWalk)
{
    Target("City", {0, 0});
    int late = 0;
    InputManager::OnMouseHitObjectDelegate lateListener = [&](GameObject*) { ++late; };
    // The outer listener adds another while the list is being walked. The walk must therefore cope
    // with a list that grows under it, and it reaches the new entry before it ends.
    input().AddOnMouseHitObjectEvent([&](GameObject*) { input().AddOnMouseHitObjectEvent(lateListener); });
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(late, 1);
}

TEST_F(InputManagerPointerTest, ASecondHandlerOfOneFormReplacesTheFirst)
{
    GameObject* city = Target("City", {0, 0});
    int first = 0;
    int second = 0;
    input().AddOnClickEvent(city, [&](GameObject*) { ++first; });
    // Both handlers are native, so they compete for one slot and the first is never called.
    input().AddOnClickEvent(city, [&](GameObject*) { ++second; });
    input().OnClick(city);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    input().RemoveClickEvent(city);
    input().OnClick(city);
    EXPECT_EQ(second, 1);
}

TEST_F(InputManagerPointerTest, RegisteringForNoObjectLogsAndStoresNothing)
{
    input().AddOnClickEvent(nullptr, InputManager::OnClickDelegate([](GameObject*) {}));
    input().AddOnPressEvent(nullptr, InputManager::OnPressDelegate([](GameObject*, bool) {}));
    input().AddOnToggleEvent(nullptr, InputManager::OnToggleDelegate([](GameObject*, bool) {}));
    // Four registrations lead to three messages: the drag form ignores a null object without
    // logging.
    input().AddOnDragEvent(nullptr, InputManager::OnDragBeginDelegate(), InputManager::OnDraggingDelegate(),
                           InputManager::OnDragEndDelegate());
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"Function:AddOnClickEvent, go == null", "Function:AddOnPressEvent, go == null",
                                        "Function:AddOnPressEvent, go == null"}));
    // Clicking or removing with no object must simply return.
    input().OnClick(nullptr);
    input().RemoveClickEvent(nullptr);
}

TEST_F(InputManagerPointerTest, AnEmptyDragSlotIsSkippedWhenItsEventComes)
{
    GameObject* army = Target("Army", {0, 0});
    // Only the middle slot is filled. Three steps of 20 pixels give one that begins the drag and
    // two that report a delta; the empty begin and end slots are passed over.
    input().AddOnDragEvent(army, {}, [this](GameObject*, Vector3 delta) { drags.push_back(delta); }, {});
    driver().Drag(ScreenOf({0, 0}), ScreenOf({60, 0}), 3);
    RunQueued();
    EXPECT_EQ(drags.size(), 2u);
}

TEST_F(InputManagerPointerTest, SetDragBeginStartsADragAtOnceWithoutTheThreshold)
{
    GameObject* army = Target("Army", {300, 0});
    Draggable(army);
    input().SetDragBegin(army); // no button held: nothing
    EXPECT_TRUE(record.events.empty());

    // The press lands on empty ground, as the army is at 300, and the frame must run first so that
    // the dispatcher knows a button is held.
    driver().MouseDown(0, ScreenOf({0, 0}), 0);
    app.RunFrame();
    input().SetDragBegin(army);
    EXPECT_EQ(record.events, (std::vector<std::string>{"begin Army"}));
    EXPECT_TRUE(input().IsMouseMove());
    // Two pixels would be too little to start a drag by travel, but the drag is already running,
    // so they are reported in full.
    driver().MouseMove(ScreenOf({2, 0}), 0);
    driver().MouseUp(0, ScreenOf({2, 0}), 1);
    RunQueued();
    ASSERT_EQ(drags.size(), 1u);
    ExpectNear(drags[0], {2, 0, 0});
    EXPECT_EQ(record.events, (std::vector<std::string>{"begin Army", "end Army"}));
}

TEST_F(InputManagerPointerTest, SetEnableFalseDuringADragEndsItAndTheEscapeTestStillWorks)
{
    GameObject* army = Clickable("Army", {0, 0});
    Draggable(army);
    int escapes = 0;
    input().PushOnEscapeEventCS([&] { ++escapes; });
    driver().MouseDown(0, ScreenOf({0, 0}), 0);
    driver().MouseMove(ScreenOf({20, 0}), 1);
    // Frame 0 presses and frame 1 moves 20 pixels, which begins the drag but reports no delta yet.
    // This is why drags is still empty at the end of the test.
    app.RunFrames(2);
    ASSERT_TRUE(input().IsMouseMove());
    input().SetEnable(false);
    // Switching input off ends the drag first and then releases the press, the reverse of the
    // order on a normal release. Both calls come at once, without waiting for a frame.
    EXPECT_EQ(record.events, (std::vector<std::string>{"down Army", "begin Army", "end Army", "up Army"}));
    EXPECT_FALSE(input().IsMouseMove());
    EXPECT_FALSE(input().IsEnabled());

    // The rest of the gesture is played while input is off. It must add nothing to the four events
    // above, while the escape key still reaches its handler.
    driver().MouseMove(ScreenOf({40, 0}), 0);
    driver().MouseUp(0, ScreenOf({40, 0}), 1);
    driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(record.events.size(), 4u);
}

TEST_F(InputManagerPointerTest, APressThatBeginsRightAfterInputIsSwitchedBackOnIsSwallowed)
{
    Clickable("City", {0, 0});
    input().SetEnable(false);
    // No frame runs between off and on. The whole first tap is dropped, down and up included, and
    // the second tap works as usual.
    input().SetEnable(true);
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_TRUE(record.events.empty());
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(record.events, (std::vector<std::string>{"down City", "up City", "click City"}));
}

TEST_F(InputManagerPointerTest, WithoutASceneCameraOnlyTheEscapeTestRuns)
{
    Clickable("City", {0, 0});
    int escapes = 0;
    input().PushOnEscapeEventCS([&] { ++escapes; });
    // Without a camera a screen point cannot be turned into a scene object, but the escape key
    // needs none.
    input().SetSceneCamera(nullptr);
    driver().Tap(ScreenOf({0, 0}));
    driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(escapes, 1);
}

TEST_F(InputManagerPointerTest, TheUICameraIsHitTestedBeforeTheSceneCamera)
{
    Clickable("Ground", {0, 0});
    // A second camera looking at a region far from the scene, where a button with a collider sits.
    auto* uiObject = GameObject::Create("UICamera");
    uiObject->GetTransform()->SetLocalPosition({5000, 0, -10});
    auto* uiCamera = uiObject->AddComponent<Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(360);
    // The camera does not have to be enabled to be used for hit tests.
    uiCamera->SetEnabled(false);
    Clickable("Button", {5000, 0});
    input().SetCameraUI(uiCamera);
    // The screen centre is the origin for the scene camera and (5000, 0) for the UI camera. Both
    // have a target there, and only Button is told.
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(record.events, (std::vector<std::string>{"down Button", "up Button", "click Button"}));
    // Where the UI camera finds nothing, the scene camera's object is hit.
    record.events.clear();
    // The UI camera sees (5000, 200) at this point, well outside Button, whose box reaches only 50
    // units from its centre. Hill may be created after the tap is queued, since the tap is not
    // read until the frames run.
    driver().Tap(ScreenOf({0, 200}));
    Clickable("Hill", {0, 200});
    RunQueued();
    EXPECT_EQ(record.events, (std::vector<std::string>{"down Hill", "up Hill", "click Hill"}));
}

TEST_F(InputManagerPointerTest, WithATiltedCameraPansRunAlongTheGroundPlane)
{
    // Looking down at 45 degrees: screen rays meet the plane y = 0.
    camera->GetTransform()->SetLocalPosition({0, 10, -10});
    camera->GetTransform()->SetLocalEulerAngles({45, 0, 0});
    input().SetSceneCamera(camera);
    ListenToMoves();
    driver().Drag(ScreenOf({0, 0}), ScreenOf({0, 100}), 5);
    RunQueued();
    ASSERT_EQ(moves.size(), 4u);
    for (const Vector3& delta : moves) {
        EXPECT_NEAR(delta.y, 0, 1e-3);
        EXPECT_NEAR(delta.x, 0, 1e-3);
        // 20 pixels up the screen are 20 units along the view's up, which crosses 20 x sqrt(2) of ground.
        EXPECT_NEAR(delta.z, -20 * 1.41421356f, 1e-2);
    }
}

TEST_F(InputManagerPointerTest, TheWheelZoomsAsAPinchDoesAndOnlyWithoutFingersWhileEnabled)
{
    // A notch away from the user zooms in as fingers parting by a twentieth of the viewport do: (0 - 0.05) x 2 x 2.
    std::vector<float> zooms;
    input().AddOnMouseZoomEvent([&](float delta) { zooms.push_back(delta); });
    struct Case
    {
        const char* what;
        float notches;
        bool enabled;
        bool finger;
        std::vector<float> expected;
    };
    // Each notch counts -0.2, so two notches toward the user give 0.4 and half a notch away gives
    // -0.1. An empty list means that no listener may be called at all.
    const Case cases[] = {
        {"one notch away", 1, true, false, {-0.2f}},
        {"two notches toward", -2, true, false, {0.4f}},
        {"half a notch of a touchpad", 0.5f, true, false, {-0.1f}},
        {"input off", 1, false, false, {}},
        {"a finger on the screen", 1, true, true, {}},
    };
    for (const Case& c : cases) {
        zooms.clear();
        input().SetEnable(c.enabled);
        if (c.finger) {
            // The finger is down from frame 0 to frame 2, so the wheel turn in frame 1 falls while
            // it touches the screen.
            driver().TouchBegin(0, ScreenOf({300, 300}));
            driver().TouchEnd(0, ScreenOf({300, 300}), 2);
        }
        driver().Wheel({0, c.notches}, 1);
        RunQueued();
        // The sizes must match before the loop below indexes both lists; stopping here keeps it
        // within bounds.
        ASSERT_EQ(zooms.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < zooms.size(); ++i) {
            EXPECT_FLOAT_EQ(zooms[i], c.expected[i]) << c.what;
        }
    }
    input().SetEnable(true);
}

TEST_F(InputManagerPointerTest, UnInitializeKeepsTheZoomListenersAndTheEscapeStack)
{
    GameObject* city = Clickable("City", {0, 0});
    int zooms = 0;
    int escapes = 0;
    input().AddOnMouseZoomEvent([&](float) { ++zooms; });
    input().PushOnEscapeEventCS([&] { ++escapes; });
    ListenToMoves();
    input().UnInitialize();
    // The click handlers are gone after UnInitialize, so calling the object directly records
    // nothing.
    input().OnClick(city);
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(input().EscapeStackSize(), 1u);
    // The pinch must still reach the zoom listener, while the drag after it must not reach the
    // move listener.
    driver().Pinch(ScreenOf({0, 0}), 200, 100, 2);
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    RunQueued();
    EXPECT_EQ(escapes, 1);
    EXPECT_GT(zooms, 0);
    EXPECT_TRUE(moves.empty());
    // It is Initialize, not UnInitialize, that empties the escape stack.
    input().Initialize();
    EXPECT_EQ(input().EscapeStackSize(), 0u);
}

} // namespace
