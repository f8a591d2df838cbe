/*
 * Checks when a city turns an attack away without a battle. The rule weighs the difficulty, where
 * the army set out from, and the number of generals in good health on both sides. The tests build
 * cities, generals and armies in the shared store and then ask for the verdict, so health must be
 * set before the call.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/CityDefenceRule.h"

#include <string>
#include <vector>

namespace {

using CityDefenceRuleTest = CampaignRulesTest;

TEST_F(CityDefenceRuleTest, ASmallAttackFromTheAttackersOwnCityFailsAgainstTwoMoreHealthyDefenders)
{
    AddKing("刘备");
    AddKing("曹操");
    struct Case
    {
        int difficulty;
        int attackers;
        int defenders;
        const char* from;  // the army's origin: "own", "other" or ""
        bool holds;
    } cases[] = {
        {1, 6, 8, "own", true},
        {2, 6, 8, "own", true},
        {1, 7, 9, "own", false},   // more than 6 attackers
        {1, 6, 7, "own", false},   // one defender short
        {1, 1, 3, "own", true},
        {0, 6, 8, "own", false},   // difficulty 0 always fights
        {1, 6, 8, "", false},      // no origin
        {1, 6, 8, "other", false}, // from a city of another king
    };
    int n = 0;
    for (const Case& c : cases) {
        // The cases share one store, so the tag gives them their own cities and generals and keeps
        // one case's defenders out of the next one's count.
        const std::string tag = std::to_string(n++);
        CityInfo& city = OwnCity("城" + tag, "刘备");
        OwnCity("营" + tag, "曹操");
        OwnCity("他" + tag, "刘备");
        for (int i = 0; i < c.defenders; ++i) {
            AddGeneral("守" + tag + "_" + std::to_string(i), "刘备", city.Name);
        }
        std::vector<std::string> names;
        for (int i = 0; i < c.attackers; ++i) {
            names.push_back("攻" + tag + "_" + std::to_string(i));
            AddGeneral(names.back(), "曹操", "");
        }
        auto army = AddArmy("曹操", names);
        const std::string from = c.from;
        army->CityFrom = from == "own" ? "营" + tag : from == "other" ? "他" + tag : "";
        EXPECT_EQ(CityDefenceRule::Holds(*army, city, c.difficulty, "刘备"), c.holds) << tag;
    }
}

TEST_F(CityDefenceRuleTest, OnlyGeneralsAboveHalfTheirHealthCount)
{
    AddKing("刘备");
    // Health must be strictly above half: 50 of 100 does not count but 51 does, and for an odd
    // base of 101 the line still falls between 50 and 51. A general with no health at all is not
    // counted.
    struct Case
    {
        int base, current;
        int counted;
    } cases[] = {{100, 51, 1}, {100, 50, 0}, {101, 51, 1}, {101, 50, 0}, {0, 0, 0}};
    int n = 0;
    for (const Case& c : cases) {
        GeneralInfo& general = AddGeneral("将" + std::to_string(n++), "刘备", "", 50, c.base);
        general.SetCurHP(c.current);
        // 无名 does not exist in the store, so an unknown name must be passed over without adding to
        // the count.
        EXPECT_EQ(CityDefenceRule::HealthyCount({general.Name, "无名"}), c.counted) << c.base << "/" << c.current;
    }
}

TEST_F(CityDefenceRuleTest, WornDefendersDoNotHoldTheCity)
{
    AddKing("刘备");
    AddKing("曹操");
    CityInfo& city = OwnCity("A", "刘备");
    OwnCity("B", "曹操");
    for (int i = 0; i < 8; ++i) {
        // One defender at 10 of 100 leaves 7 healthy against 6 attackers, one short of the margin
        // of two.
        AddGeneral("守" + std::to_string(i), "刘备", "A").SetCurHP(i == 0 ? 10 : 100);
    }
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("攻" + std::to_string(i));
        AddGeneral(names.back(), "曹操", "");
    }
    auto army = AddArmy("曹操", names);
    army->CityFrom = "B";
    EXPECT_FALSE(CityDefenceRule::Holds(*army, city, 1, "刘备"));
    // Wearing down an attacker lowers their count to 5, and 7 defenders are again two more. Health
    // therefore matters on both sides.
    General("攻0").SetCurHP(1);
    EXPECT_TRUE(CityDefenceRule::Holds(*army, city, 1, "刘备"));
}

} // namespace
