/*
 * Follows input frame by frame as game code sees it. The driver tests queue gestures in the
 * InputDriver, and each app.RunFrame() plays one frame of that queue into the state read by the
 * static Input functions, so checks come after the frame they concern. Down and up flags last for
 * one frame, while a held button stays true between them. The InputStateTest cases leave the
 * application out and apply events to an InputState directly, with BeginFrame() marking where a
 * new frame starts.
 */
#include "support/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <cmath>

using namespace engine;

namespace {

class InputDriverTest : public EngineTest
{
protected:
    // The base class is built first, so the application exists when this reference is taken.
    InputDriver& driver = Input::Driver();
};

TEST_F(InputDriverTest, ATapArrivesAsButtonZeroDownThenUpAtThePoint)
{
    // The result is the number of frames the gesture needs: one for the press and one for the
    // release.
    EXPECT_EQ(driver.Tap({100, 200}), 2);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    // A tap is a mouse click and adds no touch.
    EXPECT_EQ(Input::touchCount(), 0);
    app.RunFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A third frame with nothing queued ends the up flag.
    app.RunFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(driver.IsIdle());
}

TEST_F(InputDriverTest, TheRightButtonIsButtonOneAndLeavesButtonZeroAlone)
{
    driver.Tap({5, 6}, 1);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputDriverTest, TheWheelCountsOnlyInItsFrameAndAddsUpWithinIt)
{
    driver.Wheel({0, 1});
    driver.Wheel({0, 2});
    // The last argument delays the event by that many frames. The first two fall into one frame
    // and add up to 1 + 2 = 3, and this one is seen alone in the next.
    driver.Wheel({0, -1}, 1);
    app.RunFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    app.RunFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
    app.RunFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputDriverTest, ADragMovesThePointerFrameByFrameWhileTheButtonIsHeld)
{
    // Press, four moves and release make 6 frames. Each move covers a quarter of the way: 40 / 4 =
    // 10 across and 20 / 4 = 5 up.
    EXPECT_EQ(driver.Drag({0, 0}, {40, 20}, 4), 6);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    for (int i = 1; i <= 4; ++i) {
        app.RunFrame();
        EXPECT_TRUE(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::mousePosition(), (Vector3{10.0f * i, 5.0f * i, 0}));
    }
    // The release has its own frame and does not move the pointer past the end point.
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{40, 20, 0}));
}

TEST_F(InputDriverTest, TwoFingersAreTwoTouchesAndOnlyTheFirstDrivesButtonZero)
{
    driver.TouchBegin(0, {10, 10});
    driver.TouchBegin(1, {50, 60});
    // The last argument counts frames from now, so both fingers land in the first frame, this move
    // falls in the second and the lift in the third.
    driver.TouchMove(1, {55, 60}, 1);
    driver.TouchEnd(0, {12, 10}, 2);
    app.RunFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{50, 60}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 10, 0}));

    app.RunFrame();
    // A finger without an event in this frame is listed as Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The movement since the last frame: 55 - 50 = 5.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{5, 0}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 10, 0})); // the second finger does not move the pointer

    app.RunFrame();
    // A lifted finger is still listed in the frame in which it ends and is gone in the next.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{12, 10, 0}));

    app.RunFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Touches are numbered by place in the list, not by finger: index 0 now holds finger 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_FALSE(Input::GetMouseButton(0)); // a finger that stays behind does not take over the pointer
}

TEST_F(InputDriverTest, APinchLandsTwoFingersThenChangesTheirDistanceThenLifts)
{
    // Landing, four steps and lifting make 6 frames. The distance grows by (80 - 40) / 4 = 10 a
    // step, so it reads 50, 60, 70, 80.
    EXPECT_EQ(driver.Pinch({100, 100}, 40, 80, 4), 6);
    app.RunFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 40);
    for (int i = 1; i <= 4; ++i) {
        app.RunFrame();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
        EXPECT_FLOAT_EQ(Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 40 + 10 * i);
        // Both fingers move equally far in opposite directions, so their middle stays at the
        // centre given.
        Vector2 mid = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
        EXPECT_EQ(mid, (Vector2{100, 100}));
    }
    app.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    app.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputDriverTest, KeysGoDownAreHeldAndComeUpAndEscapeIsTheBackKey)
{
    driver.PressKey(KeyCode::Escape);
    // The 0 puts the text into the same frame as the key press instead of after it.
    driver.Text("天a", 0);
    app.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "天a");
    app.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // Typed text belongs to its frame alone, like the down flags.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputDriverTest, HelpersRunOneAfterAnother)
{
    driver.Tap({1, 1});
    driver.PressKey(KeyCode::Space);
    // Two frames for the tap and two for the key. A helper called without a delay waits for those
    // queued before it, so the key is still up during the tap.
    EXPECT_EQ(driver.QueuedFrames(), 4);
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    app.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    app.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputDriverTest, AskingForATouchThatIsNotThereGivesNoFinger)
{
    app.RunFrame();
    // An index past the end gives a placeholder touch, so a caller can test fingerId for -1.
    Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
}

TEST(InputStateTest, ATouchThatLandsAndLiftsInOneFrameIsSeenAsEndedWithAClick)
{
    InputState s;
    s.BeginFrame();
    s.Apply(InputEvent::TouchBegin(0, {3, 4}));
    // Both events fall between two BeginFrame() calls. The touch skips Began and shows its last
    // phase, while the button reports down and up together and is not held.
    s.Apply(InputEvent::TouchEnd(0, {3, 5}));
    ASSERT_EQ(s.GetTouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    s.BeginFrame();
    EXPECT_EQ(s.GetTouchCount(), 0);
}

TEST(InputStateTest, LosingFocusReleasesWhatIsHeld)
{
    InputState s;
    s.BeginFrame();
    s.Apply(InputEvent::MouseDown(1, {1, 1}));
    s.Apply(InputEvent::KeyDown(KeyCode::A));
    s.Apply(InputEvent::TouchBegin(0, {2, 2}));
    // Starts a new frame so that the down flags of the presses are gone and the releases are seen
    // by themselves.
    s.BeginFrame();
    s.ReleaseAll();
    EXPECT_TRUE(s.GetMouseButtonUp(1));
    // Button 0 was held by the finger, not by a mouse press, and is released along with it.
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_TRUE(s.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(s.AnyKey());
    // The touch ends as Canceled, which tells game code that the player did not lift the finger.
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputStateTest, RepeatedDownsAndStrayUpsAreIgnored)
{
    InputState s;
    s.BeginFrame();
    // An up without a down before it raises no flag.
    s.Apply(InputEvent::MouseUp(0, {1, 1}));
    EXPECT_FALSE(s.GetMouseButtonUp(0));
    s.Apply(InputEvent::MouseDown(0, {1, 1}));
    s.BeginFrame();
    // The button is already held, so there is no second down flag, but the pointer still moves to
    // the new point.
    s.Apply(InputEvent::MouseDown(0, {2, 2}));
    EXPECT_FALSE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButton(0));
    EXPECT_EQ(s.GetMousePosition(), (Vector2{2, 2}));
    // A button number outside the range that is tracked is dropped without harm to the rest.
    s.Apply(InputEvent::MouseDown(7, {0, 0}));
    EXPECT_FALSE(s.GetMouseButton(7));
}

} // namespace
