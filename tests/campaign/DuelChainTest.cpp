/*
 * Exercises duel chains, in which the winner of a duel stays on to meet the next opponent until
 * one side has nobody left. Extreme strengths fix the winner where a test is about the chain
 * itself, and a seeded generator fixes the draws where the two sides are equal. Attacks on a city
 * return a bool, while army against army returns 1 or 2.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/DuelChain.h"

#include <string>
#include <vector>

namespace {

class DuelChainTest : public CampaignRulesTest
{
protected:
    DuelChainTest()
    {
        AddKing("刘备");
        AddKing("曹操");
        OwnCity("A", "曹操");
    }
    // Strength far beyond any draw decides every duel.
    GeneralInfo& Champion(const std::string& name, const std::string& king, const std::string& city)
    {
        // Champions get 1000 and weaklings 1, so the tests can state exact win counts without
        // knowing the draws.
        return AddGeneral(name, king, city, 1000);
    }
    GeneralInfo& Weakling(const std::string& name, const std::string& king, const std::string& city)
    {
        return AddGeneral(name, king, city, 1);
    }
};

TEST_F(DuelChainTest, TheWinnerFightsOnUntilHeLosesOnce)
{
    Champion("关羽", "刘备", "");
    for (const char* name : {"甲", "乙", "丙"}) {
        Weakling(name, "曹操", "A");
    }
    auto army = AddArmy("刘备", {"关羽"});
    EXPECT_TRUE(DuelChain::AgainstCity(*army, City("A"), random));
    // One general beats three defenders in a row, and the city falls once its list is used up.
    EXPECT_EQ(General("关羽").DPWin, 3);
    for (const char* name : {"甲", "乙", "丙"}) {
        EXPECT_EQ(General(name).DPLose, 1) << name;
    }
}

TEST_F(DuelChainTest, TheCityHoldsWhenTheArmyRunsOutOfGenerals)
{
    Weakling("甲", "刘备", "");
    Weakling("乙", "刘备", "");
    Champion("许褚", "曹操", "A");
    auto army = AddArmy("刘备", {"甲", "乙"});
    EXPECT_FALSE(DuelChain::AgainstCity(*army, City("A"), random));
    EXPECT_EQ(General("许褚").DPWin, 2);
}

TEST_F(DuelChainTest, MissingSidesAndRecordsDecideAtOnceWithTheirLogs)
{
    Champion("许褚", "曹操", "A");
    auto empty = AddArmy("刘备", {});
    // These fields are set so that the log line checked below has known values to print.
    empty->Major = "无";
    empty->CityFrom = "B";
    empty->CityTo = "A";
    EXPECT_FALSE(DuelChain::AgainstCity(*empty, City("A"), random));
    EXPECT_TRUE(log.Contains("ArmyInfo.Generals.Count == 0 Name:无,FromCity:B,ToCity:A"));

    Weakling("甲", "刘备", "");
    OwnCity("C", "曹操");
    auto army = AddArmy("刘备", {"甲"});
    // An army without generals loses, but a city without generals falls, so the missing side
    // decides the result.
    EXPECT_TRUE(DuelChain::AgainstCity(*army, City("C"), random));
    EXPECT_TRUE(log.Contains("cityInfo.Generals.Count == 0 Name:C"));

    // No general record exists under this name. A missing record counts as a lost place in the
    // chain, not as a crash.
    auto ghost = AddArmy("刘备", {"鬼"});
    EXPECT_FALSE(DuelChain::AgainstCity(*ghost, City("A"), random));
    EXPECT_TRUE(log.Contains("selfGeneral == null,Major:鬼,generalName:鬼"));

    City("C").Generals = {"影"};
    City("C").Major = "影";
    EXPECT_TRUE(DuelChain::AgainstCity(*army, City("C"), random));
    EXPECT_TRUE(log.Contains("selfGeneral == null,Major:影,generalName:影"));
}

TEST_F(DuelChainTest, ArmyAgainstArmyGivesOneForTheArmyAndTwoForTheEnemy)
{
    Champion("关羽", "刘备", "");
    Weakling("甲", "曹操", "");
    Weakling("乙", "曹操", "");
    auto strong = AddArmy("刘备", {"关羽"});
    auto weak = AddArmy("曹操", {"甲", "乙"});
    EXPECT_EQ(DuelChain::CheckArmyResult(*strong, *weak, random), 1);
    // The result follows argument order: 1 means the first army wins, 2 the second, so swapping
    // the arguments swaps the number.
    EXPECT_EQ(DuelChain::CheckArmyResult(*weak, *strong, random), 2);
    auto empty = AddArmy("曹操", {});
    EXPECT_EQ(DuelChain::CheckArmyResult(*empty, *strong, random), 2);
    EXPECT_EQ(DuelChain::CheckArmyResult(*strong, *empty, random), 1);
}

TEST_F(DuelChainTest, EqualGeneralsSplitTheirDuelsAndEveryChainEnds)
{
    // Same values on both sides: the outcome rests on the draws alone, and the defender takes the ties.
    int wins = 0;
    // Each seed gets its own pair of names, so no duel starts with a general already used in an
    // earlier one.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        const std::string a = "攻" + std::to_string(seed);
        const std::string d = "守" + std::to_string(seed);
        AddGeneral(a, "刘备", "", 50);
        AddGeneral(d, "曹操", "", 50);
        auto army = AddArmy("刘备", {a});
        auto enemy = AddArmy("曹操", {d});
        engine::RandomGenerator draws{seed};
        // The twin starts from the same seed and foretells the chain's draws, the attacker's first
        // and the defender's second. Drawing in another order, or drawing anything before them,
        // would break the prediction.
        engine::RandomGenerator twin{seed};
        const int attack = twin.Range(0, 20);
        const int defend = twin.Range(0, 20);
        const int result = DuelChain::CheckArmyResult(*army, *enemy, draws);
        // Draws of 13 and 12 give 1, while 12 and 12 give 2.
        EXPECT_EQ(result, attack > defend ? 1 : 2) << seed;
        wins += result == 1;
    }
    // Both outcomes must occur among the 40 seeds, otherwise one side would be winning regardless
    // of the draws.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 40);
}

} // namespace
