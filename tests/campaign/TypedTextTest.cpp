/*
 * Steps a typed text by chosen times and checks what it shows, so no clock is involved. The
 * figures fit 13 seconds shared out over the characters: 26 get 0.5 s each, two get 6.5 s each.
 */
#include "campaign/TypedText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TypedTextTest, TwentySixChineseCharactersTypeOneEveryHalfSecond)
{
    // 26 code points, 78 bytes.
    const std::string text = "天下大势分久必合合久必分周末七国分争并入于秦及秦灭之后楚汉";
    // The literal runs past 26 characters; each takes three bytes in UTF-8, so the cut at 78 falls
    // between two characters.
    TypedText typed(text.substr(0, 26 * 3));
    EXPECT_EQ(typed.Count(), 26u);
    EXPECT_FLOAT_EQ(typed.DeltaTime(), 0.5f);

    EXPECT_FALSE(typed.Step(0.25f));
    EXPECT_EQ(typed.Shown(), "");
    EXPECT_TRUE(typed.Step(0.25f));
    EXPECT_EQ(typed.Shown(), "天");
    EXPECT_FALSE(typed.Step(0.25f));
    EXPECT_TRUE(typed.Step(0.25f));
    EXPECT_EQ(typed.Shown(), "天下");
    // 48 steps of 0.25 s are 12 s, enough for the 24 characters still hidden.
    for (int frame = 0; frame < 48; ++frame) {
        typed.Step(0.25f);
    }
    EXPECT_EQ(typed.Index(), 26u);
    EXPECT_EQ(typed.Shown(), text.substr(0, 26 * 3));
    EXPECT_EQ(typed.State(), 1);
}

TEST(TypedTextTest, ALongFrameShowsOneCharacterOnly)
{
    TypedText typed("甲乙丙");
    EXPECT_TRUE(typed.Step(10.0f));
    EXPECT_EQ(typed.Shown(), "甲");
    EXPECT_EQ(typed.State(), 0);
}

TEST(TypedTextTest, AfterTypingTheStatesFollowTwoSecondsApart)
{
    TypedText typed("ab");
    typed.Step(6.5f);
    typed.Step(6.5f);
    ASSERT_EQ(typed.State(), 1);
    const struct
    {
        float step;
        int state;
    } steps[] = {{1.5f, 1}, {0.5f, 2}, {1.0f, 2}, {1.0f, 3}, {100.0f, 3}};
    for (const auto& s : steps) {
        typed.Step(s.step);
        EXPECT_EQ(typed.State(), s.state);
    }
    EXPECT_EQ(typed.Shown(), "ab");
}

TEST(TypedTextTest, AnEmptyTextShowsNothing)
{
    TypedText typed("");
    // An infinite interval is never reached, so typing never ends and the state stays 0.
    EXPECT_TRUE(std::isinf(typed.DeltaTime()));
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_FALSE(typed.Step(1.0f));
    }
    EXPECT_EQ(typed.Shown(), "");
    EXPECT_EQ(typed.State(), 0);
}

} // namespace
