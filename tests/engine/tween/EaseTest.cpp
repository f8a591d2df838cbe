/*
 * Checks the easing curves as plain functions of time, with no engine running. Codes turn into
 * eases through EaseFromCode, and EvaluateEase then maps a time to a progress value that is
 * compared with known points. The tests cover the ends, the clamp, the middle values and the
 * numbering. SCOPED_TRACE adds the ease name to a failure, since the loops share their
 * expectations.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (int code = 0; code <= kLastEaseCode; ++code) {
        // The optional is dereferenced unchecked, so the codes from 0 to kLastEaseCode must have
        // no gap.
        Ease ease = *EaseFromCode(code);
        SCOPED_TRACE(EaseName(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // The curves themselves meet the ends, not only the clamp.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        // The tolerance leaves room for steep curves: a circular ease is still about 0.0014 short
        // of 1 here.
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, TimeOutsideZeroToOneIsClamped)
{
    // Back and elastic curves leave the 0 to 1 range between their ends, so it is the time that
    // must be clamped, not the result.
    for (Ease ease : {Ease::Linear, Ease::InBack, Ease::OutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(EaseName(ease));
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f);
        // NaN fails every ordered comparison, so a plain pair of range checks would let it
        // through; it has to give the start value.
        EXPECT_EQ(EvaluateEase(ease, NAN), 0.0f);
    }
}

TEST(EaseTest, MidValuesFollowTheirCurves)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // The two InOutQuad rows cover both halves: 2 * 0.25 * 0.25 = 0.125, and mirrored 1 - 0.125 =
    // 0.875. The last OutBounce row is the first landing, where two pieces of the curve meet at 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Default, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesPassTheMiddleAtHalfTime)
{
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(EaseName(ease));
        // Both halves have to join here, or a tween would jump at half time.
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsBothWaysOfItsInOut)
{
    EXPECT_LT(EvaluateEase(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::InOutBack, 0.9f), 1.0f);
}

TEST(EaseTest, CodesAreFixedNumbers)
{
    struct Case
    {
        Ease ease;
        int code;
    };
    // Families start three codes apart, as in InQuad 5, InCubic 8 and InQuart 11. Inserting an
    // ease in the middle would shift the later codes and fail here.
    const Case cases[] = {
        {Ease::Default, 0},  {Ease::Linear, 1},    {Ease::InSine, 2},       {Ease::InOutSine, 4},  {Ease::InQuad, 5},
        {Ease::OutQuad, 6},  {Ease::InCubic, 8},   {Ease::OutCubic, 9},     {Ease::InQuart, 11},   {Ease::OutQuart, 12},
        {Ease::InQuint, 14}, {Ease::InExpo, 17},   {Ease::InCirc, 20},      {Ease::InElastic, 23}, {Ease::InBack, 26},
        {Ease::OutBack, 27}, {Ease::InBounce, 29}, {Ease::InOutBounce, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_EQ(EaseCode(c.ease), c.code);
        EXPECT_EQ(EaseFromCode(c.code), c.ease);
    }
    EXPECT_EQ(kLastEaseCode, 31);
}

TEST(EaseTest, UnknownCodesGiveNoEase)
{
    EXPECT_FALSE(EaseFromCode(-1).has_value());
    EXPECT_FALSE(EaseFromCode(kLastEaseCode + 1).has_value());
    // A value outside the enum must get the fallback name, not index past a table.
    EXPECT_EQ(EaseName(static_cast<Ease>(99)), "Unknown");
    EXPECT_EQ(EaseName(Ease::OutCubic), "OutCubic");
}

} // namespace
