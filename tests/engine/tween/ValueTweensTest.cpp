/*
 * Checks that tweens carry ints, colours, a lone alpha and vectors from the value a getter returns
 * to an end value handed to a setter. Apart from the table for rounding, the tests build a tween,
 * set a linear ease so that progress is elapsed time over duration, run frames of fixed length and
 * compare what the setter stored. The frame lengths are binary fractions such as 0.125, so they
 * add up without rounding error.
 */
#include "TweenFixture.h"

#include "engine/tween/PropertyTween.h"

using namespace engine;

namespace {

TEST(RoundToIntTest, HalvesGoToTheEvenNeighbourAndRangeSaturates)
{
    struct Case
    {
        double in;
        int out;
    };
    // The ties tell this rule from rounding away from zero, which would turn 0.5, 2.5 and -2.5
    // into 1, 3 and -3. Huge values and NaN have to be caught before the cast, since converting a
    // double that does not fit an int is undefined in C++.
    const Case cases[] = {
        {0.4, 0},   {0.5, 0},   {0.6, 1},   {1.5, 2},        {2.5, 2},         {3.5, 4}, {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0}, {7.0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(tween_detail::RoundToInt(c.in), c.out);
    }
}

TEST_F(TweenTest, IntegerTweenSetsRoundedValues)
{
    int mp = 10;
    std::vector<int> seen;
    // The getter reads the variable the setter writes, so the expected run holds only if the start
    // of 10 is kept and not read again each frame.
    Ref<Tween> t = TweenInt(
        nullptr, [&] { return mp; },
        [&](int v) {
            mp = v;
            seen.push_back(v);
        },
        0, 1);
    t->SetEase(Ease::Linear);
    // Eight steps of 0.125 make exactly the duration of 1, so the last one lands on the target.
    // The ties 7.5 and 2.5 become 8 and 2.
    for (int i = 0; i < 8; ++i) {
        app.RunFrame(0.125);
    }
    // 10 * (1 - k/8): 8.75, 7.5, 6.25, 5, 3.75, 2.5, 1.25, 0
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 6, 5, 4, 2, 1, 0}));
}

TEST_F(TweenTest, ColourTweenThroughMemberFunctions)
{
    Tweenable* a = MakeTweenable();
    a->color = Color(1, 1, 1, 1);
    Ref<Tween> t = TweenColor(a, &Tweenable::GetColor, &Tweenable::SetColor, Color(0, 0.5f, 1, 0), 1);
    t->SetEase(Ease::Linear);
    EXPECT_EQ(t->GetTarget(), a);
    app.RunFrame(0.5);
    // Halfway, red is (1 + 0) / 2 and green (1 + 0.5) / 2; blue starts and ends at 1.
    EXPECT_EQ(a->color, Color(0.5f, 0.75f, 1, 0.5f));
    app.RunFrame(0.5);
    EXPECT_EQ(a->color, Color(0, 0.5f, 1, 0));
}

TEST_F(TweenTest, AlphaTweenLeavesTheOtherChannelsToOthers)
{
    Tweenable* a = MakeTweenable();
    a->color = Color(0.2f, 0.4f, 0.6f, 1);
    TweenAlpha(a, &Tweenable::GetColor, &Tweenable::SetColor, 0, 1)->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_EQ(a->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    a->color.r = 0.9f; // someone else changes the red channel mid-way
    app.RunFrame(0.5);
    // Red stays 0.9 because alpha is put into the colour as it is now; a whole colour kept from
    // the start would bring back 0.2.
    EXPECT_EQ(a->color, Color(0.9f, 0.4f, 0.6f, 0));
}

TEST_F(TweenTest, BlinkYoyoesTheAlphaUntilKilledByTarget)
{
    Tweenable* a = MakeTweenable();
    TweenAlpha(a, &Tweenable::GetColor, &Tweenable::SetColor, 0, 0.1f)
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        app.RunFrame(0.0625);
        alphas.push_back(a->color.a);
    }
    // 0.0625, 0.125 (back 0.025), 0.1875 (0.0875 into the second loop), 0.25 (0.05 into the third)
    EXPECT_NEAR(alphas[0], 0.375f, 1e-4f);
    // The second loop runs from 0 back to 1, so 0.025 of its 0.1 gives 0.25 and 0.0875 gives
    // 0.875. The third falls again, and 0.05 into it is 0.5.
    EXPECT_NEAR(alphas[1], 0.25f, 1e-4f);
    EXPECT_NEAR(alphas[2], 0.875f, 1e-4f);
    EXPECT_NEAR(alphas[3], 0.5f, 1e-4f);
    // With -1 loops the tween has no end of its own; the return value counts the tweens killed.
    EXPECT_EQ(tweens.KillTarget(a), 1);
    float stopped = a->color.a;
    app.RunFrames(10);
    EXPECT_EQ(a->color.a, stopped);
}

TEST_F(TweenTest, Vector2AndVector3TweensMoveEveryComponent)
{
    Vector2 v2{0, 0};
    Vector3 v3{1, 2, 3};
    TweenVector2(
        nullptr, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, {4, -4}, 1)
        ->SetEase(Ease::Linear);
    TweenVector3(
        nullptr, [&] { return v3; }, [&](Vector3 v) { v3 = v; }, {3, 2, 1}, 1)
        ->SetEase(Ease::Linear);
    app.RunFrame(0.5);
    EXPECT_EQ(v2, Vector2(2, -2));
    EXPECT_EQ(v3, Vector3(2, 2, 2));
}

} // namespace
