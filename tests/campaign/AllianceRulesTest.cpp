/*
 * Pins down the rules by which a king accepts an alliance and what the agreement changes. `Chance`
 * turns intellect, closeness and duration into a percentage, `Agrees` compares it with a roll
 * after two outright refusals, and `Agree` writes the result into the records of the three kings
 * involved. The values sit on both sides of each threshold.
 */
#include "campaign/AllianceRules.h"
#include "data/KingInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(AllianceRulesTest, TheChanceFollowsIntellectClosenessAndYears)
{
    struct Case
    {
        int intellect, closeness, years, chance;
    };
    // The cases fit a bonus of 10, 20 from intellect 100 and 30 from 120, minus 10 per year, plus
    // a fifth of the closeness without its fraction. So 100, 155, 5 gives 20 - 50 + 31 = 1, while
    // 154 still gives 0. The result is not limited to 0..100: 199 and -20 both occur.
    const Case cases[] = {
        {95, 0, 1, 0},    {99, 100, 1, 20}, {100, 100, 1, 30},  {119, 100, 1, 30}, {120, 100, 1, 40}, {100, 150, 5, 0},
        {100, 154, 5, 0}, {100, 155, 5, 1}, {120, 999, 3, 199}, {90, 4, 1, 0},     {90, 9, 1, 1},     {130, 0, 5, -20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllianceRules::Chance(c.intellect, c.closeness, c.years), c.chance)
            << c.intellect << " " << c.closeness << " " << c.years;
    }
}

TEST(AllianceRulesTest, AKingWhoDislikesThePlayerOrLikesTheEnemyAlwaysRefuses)
{
    struct Case
    {
        int toPlayer, toEnemy, roll;
        bool agrees;
    };
    // The roll must be below the chance: closeness 100 gives 40, so 39 agrees and 40 does not.
    // Closeness to the enemy refuses from 100 upwards, whatever the chance.
    const Case cases[] = {
        {-1, 0, 0, false},    {0, 0, 0, true},    {500, 99, 0, true},  {500, 100, 0, false},
        {999, 150, 0, false}, {100, 0, 39, true}, {100, 0, 40, false}, {0, -999, 19, true},
    };
    for (const Case& c : cases) {
        // Intellect 120 for a year: 30 - 10 plus the closeness term.
        EXPECT_EQ(AllianceRules::Agrees(120, c.toPlayer, c.toEnemy, 1, c.roll), c.agrees)
            << c.toPlayer << " " << c.toEnemy << " " << c.roll;
    }
    // Closeness -1 is refused before the chance is looked at, even where the truncated term would be 0.
    EXPECT_EQ(AllianceRules::Chance(120, -1, 1), 20);
    EXPECT_FALSE(AllianceRules::Agrees(120, -1, 0, 1, 0));
}

TEST(AllianceRulesTest, AnAgreementBindsBothSidesAgainstTheEnemy)
{
    KingInfo partner, player, enemy;
    partner.Name = "孙权";
    player.Name = "刘备";
    enemy.Name = "曹操";
    partner.Closeness = {{"刘备", 950}, {"曹操", 20}};
    player.Closeness = {{"孙权", 10}};

    AllianceRules::Agree(partner, player, enemy, 3, "许昌");
    // Agreeing twice shows that entries are appended, not merged or replaced, and that the
    // closeness changes add up.
    AllianceRules::Agree(partner, player, enemy, 1, "");

    EXPECT_EQ(partner.Alliance, (std::vector<std::string>{"刘备", "刘备"}));
    EXPECT_EQ(partner.AllianceTime, (std::vector<int>{3, 1}));
    EXPECT_EQ(partner.Enemy, (std::vector<std::string>{"曹操", "曹操"}));
    // Only one city is recorded for two entries in `Enemy`, so the two lists must not be read by a
    // common index.
    EXPECT_EQ(partner.EnemyCity, (std::vector<std::string>{"许昌"}));
    // Each agreement adds 100, but 950 + 200 stops at the upper limit of 999.
    EXPECT_EQ(partner.GetCloseness("刘备"), 999);
    EXPECT_EQ(partner.GetCloseness("曹操"), -180);
    EXPECT_EQ(player.Alliance, (std::vector<std::string>{"孙权", "孙权"}));
    EXPECT_EQ(player.AllianceTime, (std::vector<int>{3, 1}));
    // Only the partner takes on the enemy; the player's own list stays as it was, although the
    // closeness to the enemy still falls.
    EXPECT_TRUE(player.Enemy.empty());
    EXPECT_EQ(player.GetCloseness("孙权"), 210);
    EXPECT_EQ(player.GetCloseness("曹操"), -200);
    // Kings without an earlier entry start from 0, so two agreements at -100 each make -200.
    EXPECT_EQ(enemy.GetCloseness("刘备"), -200);
    EXPECT_EQ(enemy.GetCloseness("孙权"), -200);
}

TEST(AllianceRulesTest, TheAnswersNameTheKings)
{
    EXPECT_EQ(AllianceRules::AgreeText("孙权", "曹操"), "孙权 与我方势力结为同盟, 一致对抗 曹操");
    EXPECT_EQ(AllianceRules::RefuseText("孙权"), "孙权 拒绝同盟!!!");
}

} // namespace
