/*
 * Checks the arithmetic between an integer value and the bar's 0 to 1 position, in both
 * directions, and the two buttons that step it. Init sets value, maximum and step, sizes the
 * handle and takes over the clicks of the buttons. Moves of the bar come back to the widget as a
 * value change, are rounded to an integer and reach the test through a callback that fills a list.
 * Parameterised suites cover handle sizes and rounding; the single tests cover the limits of the
 * range.
 */
#include "InputTestSupport.h"

#include "engine/ui/Scrollbar.h"
#include "framework/UIScrollbar.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

class UIScrollbarTest : public InputTest
{
protected:
    UIScrollbarTest()
    {
        auto* go = GameObject::Create("Amount");
        go->AddComponent<RectTransform>();
        scrollbar = go->AddComponent<Scrollbar>();
        widget = go->AddComponent<UIScrollbar>();
        add = GameObject::Create("Add", go->GetTransform());
        subtract = GameObject::Create("Subtract", go->GetTransform());
        // The references are set by hand here, and this has to happen before Init, which works
        // with the bar and the buttons.
        widget->m_scrollbar = scrollbar;
        widget->m_buttonAdd = add;
        widget->m_buttonSubtract = subtract;
        widget->SetOnValueChange(::Callback<int>([this](int value) { reported.push_back(value); }));
    }

    Scrollbar* scrollbar;
    UIScrollbar* widget;
    GameObject* add;
    GameObject* subtract;
    // Values in the order they were reported. Tests clear it after Init, so that only their own
    // changes count.
    std::vector<int> reported;
};

// One call of Init with the handle size and bar position expected from it; the position is current
// / max, for example 4 / 10 = 0.4.
struct SizeCase
{
    int current;
    int max;
    int step;
    float size;
    float position;
};

class ScrollbarSizeTest : public UIScrollbarTest, public testing::WithParamInterface<SizeCase>
{
};

TEST_P(ScrollbarSizeTest, TheHandleCoversTwoPercentLessPerStepNeverUnderTen)
{
    const SizeCase& c = GetParam();
    widget->Init(c.current, c.max, c.step);
    EXPECT_FLOAT_EQ(scrollbar->GetSize(), c.size);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), c.position);
    // States the zero-maximum case outright: 0 / 0 would give a position that is not a number.
    EXPECT_FALSE(std::isnan(scrollbar->GetValue()));
}

// The size is 1 - 0.02 * max / step, with 0.1 as the floor. Ten steps give 0.8, 45 steps land
// exactly on 0.1, and 100 steps would be negative without the floor. A step of 0 counts as no
// steps and gives a full handle.
INSTANTIATE_TEST_SUITE_P(Ranges, ScrollbarSizeTest,
                         testing::Values(SizeCase{5, 10, 1, 0.8f, 0.5f}, SizeCase{0, 100, 1, 0.1f, 0},
                                         SizeCase{0, 10, 0, 1.0f, 0}, SizeCase{4, 10, 2, 0.9f, 0.4f},
                                         SizeCase{0, 45, 1, 0.1f, 0},
                                         // A maximum of 0 keeps the bar at its start instead of 0 / 0.
                                         SizeCase{0, 0, 1, 1.0f, 0}),
                         [](const testing::TestParamInfo<SizeCase>& testCase) {
                             const SizeCase& c = testCase.param;
                             return "Value" + std::to_string(c.current) + "Max" + std::to_string(c.max) + "Step" +
                                    std::to_string(c.step);
                         });

struct RoundingCase
{
    float value;
    int expected;
};

class ScrollbarRoundingTest : public UIScrollbarTest, public testing::WithParamInterface<RoundingCase>
{
};

TEST_P(ScrollbarRoundingTest, TheValueIsTheNearestIntegerWithHalvesToEvenInSinglePrecision)
{
    widget->Init(0, 10);
    // Drops whatever Init may have reported, so the list below holds the one change made by the
    // bar.
    reported.clear();
    scrollbar->SetValue(GetParam().value);
    EXPECT_EQ(widget->m_currentValue, GetParam().expected);
    EXPECT_EQ(reported, (std::vector<int>{GetParam().expected}));
}

// With a maximum of 10, 0.25 is 2.5 and goes to 2, while 0.35 is 3.5 and goes to 4. The float
// nearest 0.35 lies slightly below it, so a product in double precision would stay under 3.5 and
// give 3.
INSTANTIATE_TEST_SUITE_P(Halves, ScrollbarRoundingTest,
                         testing::Values(RoundingCase{0.25f, 2}, RoundingCase{0.35f, 4}, RoundingCase{0.45f, 4},
                                         RoundingCase{0.65f, 6}, RoundingCase{0.31f, 3}, RoundingCase{1.0f, 10}),
                         [](const testing::TestParamInfo<RoundingCase>& testCase) {
                             // Test names take no decimal point, so 0.35 becomes Hundredths35;
                             // rounding guards against a product just below the whole number.
                             return "Hundredths" + std::to_string(std::lround(testCase.param.value * 100));
                         });

TEST_F(UIScrollbarTest, PlusAndMinusStepAndStopAtTheEnds)
{
    widget->Init(8, 10, 2);
    reported.clear();
    input().OnClick(add);
    EXPECT_EQ(widget->m_currentValue, 10);
    // The value is already 10, so this click changes nothing and adds no report.
    input().OnClick(add);
    EXPECT_EQ(widget->m_currentValue, 10);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), 1);
    // Five clicks take 10 down to 0 in steps of 2; the sixth must neither go below 0 nor report
    // again.
    for (int i = 0; i < 6; ++i) {
        input().OnClick(subtract);
    }
    EXPECT_EQ(widget->m_currentValue, 0);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), 0);
    // Each move of the bar reports the value through its own value change.
    EXPECT_EQ(reported, (std::vector<int>{10, 8, 6, 4, 2, 0}));
}

TEST_F(UIScrollbarTest, SetValueClampsToTheRange)
{
    widget->Init(3, 10);
    widget->SetValue(15);
    EXPECT_EQ(widget->m_currentValue, 10);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), 1);
    widget->SetValue(-3);
    EXPECT_EQ(widget->m_currentValue, 0);
    widget->SetValue(7);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), 0.7f);
}

TEST_F(UIScrollbarTest, AMaximumOfZeroGivesZero)
{
    widget->Init(0, 0);
    // Half of a range of 0 is still 0, and the add button below is held at the same limit.
    widget->OnValueChange(0.5f);
    EXPECT_EQ(widget->m_currentValue, 0);
    input().OnClick(add);
    EXPECT_EQ(widget->m_currentValue, 0);
    EXPECT_FLOAT_EQ(scrollbar->GetValue(), 0);
}

TEST_F(UIScrollbarTest, TheButtonsAreTakenAgainByTheNextInit)
{
    widget->Init(0, 10);
    int clicks = 0;
    // An object has one click handler, so this one replaces the widget's: the click is counted
    // here and the value stays 0.
    input().AddOnClickEvent(add, [&](GameObject*) { ++clicks; });
    input().OnClick(add);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(widget->m_currentValue, 0);
    // Init puts the widget's own handler back, so the next click moves the value to 1 and the
    // test's count stays at 1.
    widget->Init(0, 10);
    input().OnClick(add);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(widget->m_currentValue, 1);
}

} // namespace
