/*
 * Covers the stack of escape handlers in InputManager and the inputs that set it off. Handlers are
 * pushed and popped as Callback values; an escape runs the top one only and leaves it there until
 * it is popped. The parameterized suite sends the same request by key, right button and two
 * fingers. The last test follows one gesture from a drag, through the second finger's escape, into
 * zooming. Input is queued on the driver and takes effect when RunQueued plays it.
 */
#include "InputTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class InputManagerEscapeTest : public InputTest
{
protected:
    InputManager::Callback Recorder(const std::string& name)
    {
        // Each call makes a new closure and so a new handler, even for the same name. Keep the
        // returned Callback if it has to be popped later.
        return [this, name] { calls.push_back(name); };
    }
    void Escape()
    {
        driver().PressKey(KeyCode::Escape);
        RunQueued();
    }

    std::vector<std::string> calls;
};

// A panel whose escape handler is one of its member functions.
struct Panel
{
    int closes = 0;
    void Close() { ++closes; }
};

TEST_F(InputManagerEscapeTest, TheEscapeKeyWithAnEmptyStackDoesNothing)
{
    Escape();
    // The direct call must cope with an empty stack as well as the key does.
    input().OnEscapeEvent();
    EXPECT_EQ(input().EscapeStackSize(), 0u);
}

TEST_F(InputManagerEscapeTest, OnlyTheTopRunsAndItStaysUntilItPopsItself)
{
    InputManager::Callback first = Recorder("first");
    InputManager::Callback second = Recorder("second");
    // Declared before it is assigned because the lambda refers to the variable itself: it has to
    // pop the very handler that was pushed.
    InputManager::Callback third;
    third = [&] {
        calls.push_back("third");
        // The first run leaves one entry in calls, so the handler stays. The second run makes it
        // two, and the handler pops itself while it is being run.
        if (calls.size() == 2) {
            input().PopOnEscapeEventCS(third);
        }
    };
    input().PushOnEscapeEventCS(first);
    input().PushOnEscapeEventCS(second);
    input().PushOnEscapeEventCS(third);
    Escape();
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
    // The first again: it keeps its place at the bottom.
    input().PushOnEscapeEventCS(first);
    EXPECT_EQ(input().EscapeStackSize(), 3u);
    Escape(); // the third pops itself this time
    // The third is gone, so second is on top. It does not pop itself and would run again on each
    // further escape.
    Escape();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "third", "second"}));
    input().PopOnEscapeEventCS(second);
    Escape();
    EXPECT_EQ(calls.back(), "first");
}

TEST_F(InputManagerEscapeTest, AMemberFunctionHandlerIsTheSameHandlerEveryTimeItIsMade)
{
    Panel panel;
    Panel other;
    // A Callback made from an object and a member function compares by that pair. The second push
    // is therefore a duplicate and adds nothing, while the other panel counts as a new handler:
    // two in all.
    input().PushOnEscapeEventCS(InputManager::Callback(&panel, &Panel::Close));
    input().PushOnEscapeEventCS(InputManager::Callback(&panel, &Panel::Close));
    input().PushOnEscapeEventCS(InputManager::Callback(&other, &Panel::Close));
    EXPECT_EQ(input().EscapeStackSize(), 2u);
    // A freshly made Callback equals the stored one, so the caller need not keep the original in
    // order to pop it.
    input().PopOnEscapeEventCS(InputManager::Callback(&other, &Panel::Close));
    Escape();
    EXPECT_EQ(panel.closes, 1);
    EXPECT_EQ(other.closes, 0);
    // Closures made apart are different handlers, even when they do the same.
    input().PushOnEscapeEventCS(Recorder("a"));
    input().PushOnEscapeEventCS(Recorder("a"));
    EXPECT_EQ(input().EscapeStackSize(), 3u);
    // A null handler is ignored: the stack still holds panel and the two recorders.
    input().PushOnEscapeEventCS(nullptr);
    EXPECT_EQ(input().EscapeStackSize(), 3u);
}

// One way to ask for an escape. The name becomes the test's suffix, so googletest allows only
// letters, digits and underscores in it. The queue member is a plain function pointer, so its
// lambdas cannot capture anything.
struct EscapeCase
{
    const char* name;
    void (*queue)(InputDriver& driver);
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class EscapeTriggerTest : public InputManagerEscapeTest, public testing::WithParamInterface<EscapeCase>
{
};

TEST_P(EscapeTriggerTest, TheTopHandlerRunsOnceFor)
{
    input().PushOnEscapeEventCS(Recorder("top"));
    GetParam().queue(driver());
    RunQueued();
    // The whole list is compared, so a gesture that fires twice, such as once for each finger,
    // fails too.
    EXPECT_EQ(calls, (std::vector<std::string>{"top"}));
}

INSTANTIATE_TEST_SUITE_P(Triggers, EscapeTriggerTest,
                         testing::Values(EscapeCase{"TheEscapeKey",
                                                    [](InputDriver& d) { d.PressKey(KeyCode::Escape); }},
                                         EscapeCase{"TheRightButton",
                                                    [](InputDriver& d) {
                                                        d.Tap({100, 100}, 1);
                                                    }},
                                         EscapeCase{"ASecondFinger",
                                                    [](InputDriver& d) {
                                                        // Both fingers are down together before either
                                                        // lifts, and the second one's arrival is what counts
                                                        // as the escape.
                                                        d.TouchBegin(0, {100, 100}, 0);
                                                        d.TouchBegin(1, {300, 100}, 1);
                                                        d.TouchEnd(0, {100, 100}, 2);
                                                        d.TouchEnd(1, {300, 100}, 2);
                                                    }},
                                         EscapeCase{"TwoFingersAtOnce",
                                                    [](InputDriver& d) {
                                                        d.Pinch({640, 360}, 100, 100, 1);
                                                    }}),
                         [](const testing::TestParamInfo<EscapeCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(InputManagerEscapeTest, ASecondFingerActsAsTheBackKeyAndEndsThePressThenTheFingersZoom)
{
    GameObject* army = Target("Army", {-100, 0});
    std::vector<std::string> events;
    input().AddOnPressEvent(army, [&](GameObject*, bool down) { events.push_back(down ? "down" : "up"); });
    input().AddOnDragEvent(
        army, [&](GameObject*) { events.push_back("begin"); }, [&](GameObject*, Vector3) { events.push_back("drag"); },
        [&](GameObject*) { events.push_back("end"); });
    input().PushOnEscapeEventCS([&] { events.push_back("escape"); });
    std::vector<float> zooms;
    input().AddOnMouseZoomEvent([&](float delta) { zooms.push_back(delta); });

    // The first finger alone acts as a pointer: its press gives down, and its two moves give begin
    // and one drag.
    driver().TouchBegin(0, ScreenOf({-100, 0}), 0);
    driver().TouchMove(0, ScreenOf({-80, 0}), 1);
    driver().TouchMove(0, ScreenOf({-60, 0}), 2);
    // The escape handler runs first, and only then is the army's press released and its drag
    // ended. From here on the finger's moves reach the zoom handler and no longer the army.
    driver().TouchBegin(1, ScreenOf({140, 0}), 3); // 200 pixels apart
    driver().TouchMove(0, ScreenOf({-80, 0}), 4);  // 220 apart
    driver().TouchMove(0, ScreenOf({-40, 0}), 5);  // 180 apart
    driver().TouchBegin(2, ScreenOf({0, 200}), 6); // three fingers: nothing
    // This move would change the distance between the fingers, but with a third one down it must
    // add no zoom, so two values are expected.
    driver().TouchMove(0, ScreenOf({-100, 0}), 6);
    RunQueued();

    EXPECT_EQ(events, (std::vector<std::string>{"down", "begin", "drag", "escape", "up", "end"}));
    // Viewport units across the 1280 pixels, times 2 x 2: apart is negative, together positive.
    ASSERT_EQ(zooms.size(), 2u);
    // Spreading from 200 to 220 is 20 pixels: -20 / 1280 * 4 = -0.0625. Closing from 220 to 180 is
    // 40 pixels and gives +0.125, measured from the last distance and not from the first.
    EXPECT_NEAR(zooms[0], -20.0f / 1280 * 4, 1e-5);
    EXPECT_NEAR(zooms[1], 40.0f / 1280 * 4, 1e-5);
    EXPECT_EQ(input().PressedObject(), nullptr);
    EXPECT_FALSE(input().IsMouseMove());
}

} // namespace
