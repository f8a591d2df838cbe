/*
 * Checks the arithmetic of a gift: the chance that it is accepted, the roll held against that
 * chance, the closeness gained and the answer texts.
 */
#include "campaign/GiftRules.h"
#include "data/DataItem.h"

#include <gtest/gtest.h>

namespace {

TEST(GiftRulesTest, TheChanceTruncatesEachTermTowardZero)
{
    struct Case
    {
        int intellect, closeness, chance;
    };
    // The chance is intellect / 2 plus three tenths of the closeness, each cut toward zero before
    // adding. For 91 and -3 that is 45 + 0 = 45, where cutting the sum 44.6 would give 44.
    const Case cases[] = {
        {130, -200, 5}, {130, -201, 5}, {99, 0, 49},    {99, 1, 49},     {99, 4, 50},
        {91, -3, 45},   {91, -4, 44},   {120, 100, 90}, {100, 999, 349},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GiftRules::Chance(c.intellect, c.closeness), c.chance) << c.intellect << " " << c.closeness;
    }
}

TEST(GiftRulesTest, AReceiverBelowMinusTwoHundredAlwaysRefuses)
{
    struct Case
    {
        int closeness, roll;
        bool refuses;
    };
    // A roll must be below the chance to be accepted. The chance is 5 at both -200 and -201, yet
    // at -201 even a roll of 0 is refused.
    const Case cases[] = {
        {-200, 4, false}, {-200, 5, true}, {-201, 0, true}, {-999, 0, true}, {0, 64, false}, {0, 65, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GiftRules::Refuses(130, c.closeness, c.roll), c.refuses) << c.closeness << " " << c.roll;
    }
}

TEST(GiftRulesTest, TheGainGrowsWithIntellectAndTheItemsBonuses)
{
    struct Case
    {
        int intellect, bound;
    };
    // The bound is 5 + (intellect - 90) / 3 in whole numbers: 119 gives 5 + 9 = 14.
    const Case cases[] = {{90, 5}, {91, 5}, {92, 5}, {93, 6}, {99, 8}, {100, 8}, {119, 14}, {120, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(GiftRules::GainBound(c.intellect), c.bound) << c.intellect;
    }
    DataItem sword;
    sword.STR = "3";
    sword.INT = "2";
    DataItem odd;
    odd.STR = "x";
    odd.INT = "";
    // The sword adds 3 + 2 to the base; text that is no number, an empty bonus or a null item adds
    // nothing.
    EXPECT_EQ(GiftRules::Gain(5, &sword), 10);
    EXPECT_EQ(GiftRules::Gain(14, &sword), 19);
    EXPECT_EQ(GiftRules::Gain(7, &odd), 7);
    EXPECT_EQ(GiftRules::Gain(7, nullptr), 7);
}

TEST(GiftRulesTest, TheAnswersNameTheReceiver)
{
    EXPECT_EQ(GiftRules::AcceptText("孙权", 12), "孙权 接受我方赠品, 友好度提升 12");
    EXPECT_EQ(GiftRules::RefuseText("孙权"), "孙权 拒绝我方赠品!!!");
}

} // namespace
