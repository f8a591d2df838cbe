/*
 * Checks how computer kings draw their generals together in one city before an attack. Enemies
 * decides whom a king moves against, GatheringCity picks the meeting place on his border, and Plan
 * turns both into orders that name a source, a target and a number of generals. A source city
 * keeps one general back. The small road graph supplies the neighbours, and the fixture's
 * garrisons of 3, 1 and 4 generals make the expected numbers easy to follow.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/TroopGathering.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Order = TroopGathering::Order;

// The computer king 曹操 holds A, C and E; B (next to A and E) and D (next to C and B) face him.
class TroopGatheringTest : public CampaignRulesTest
{
protected:
    // With garrisons of 3 in A, 1 in C and 4 in E, these cities can send 2, 0 and 3 generals.
    TroopGatheringTest()
    {
        BuildSmall();
        AddKing("刘备");
        AddKing("曹操");
        for (const char* city : {"A", "C", "E"}) {
            OwnCity(city, "曹操");
        }
        OwnCity("B", "刘备");
        OwnCity("D", "刘备");
        Garrison("A", 3);
        Garrison("C", 1);
        Garrison("E", 4);
    }
    void Garrison(const std::string& city, int count)
    {
        for (int i = 0; i < count; ++i) {
            AddGeneral(city + std::to_string(i), "曹操", city);
        }
    }
    // Cities for the player beyond B and D, off the roads.
    void PlayerHolds(size_t count)
    {
        // Counting starts at the cities he already holds, so with B and D in hand the first extra
        // city is P2 and the total comes to exactly the count asked for.
        for (size_t i = King("刘备").Citys.size(); i < count; ++i) {
            OwnCity("P" + std::to_string(i), "刘备");
        }
    }
};

TEST_F(TroopGatheringTest, WithoutEnemiesAKingGathersAgainstThePlayerOnlyWhenHeHoldsEnoughCities)
{
    // Ten cities are needed at difficulty 1 and five at difficulty 2, each tested with one city
    // fewer as well. At difficulty 0 even twenty are not enough.
    struct Case
    {
        int difficulty;
        size_t playerCities;
        bool gathers;
    } cases[] = {{1, 9, false}, {1, 10, true}, {2, 4, false}, {2, 5, true}, {0, 20, false}};
    for (const Case& c : cases) {
        PlayerHolds(c.playerCities);
        ASSERT_EQ(King("刘备").Citys.size(), c.playerCities);
        const Strings enemies = TroopGathering::Enemies("曹操", "刘备", c.difficulty);
        const std::vector<Order> orders = TroopGathering::Plan("刘备", c.difficulty, random);
        EXPECT_EQ(!orders.empty(), c.gathers) << c.difficulty << "/" << c.playerCities;
        if (c.difficulty > 0) {
            EXPECT_EQ(enemies, c.gathers ? Strings({"刘备"}) : Strings()) << c.difficulty << "/" << c.playerCities;
        }
        // A copy, because SetKing takes the city out of the king's list, which must not change
        // while it is walked. Giving the P cities back lets the next row start from two again, as
        // 4 could not follow 10 otherwise.
        const Strings held = King("刘备").Citys;
        for (const std::string& city : held) {
            if (city[0] == 'P') {
                City(city).SetKing({});
            }
        }
    }
}

TEST_F(TroopGatheringTest, AnEnemyCityOnTheBorderChoosesTheGatheringCity)
{
    King("曹操").Enemy = {"刘备"};
    King("曹操").EnemyCity = {"H", "D"};  // H does not border him; D borders C
    std::vector<Order> sent;
    const std::vector<Order> orders =
        TroopGathering::Plan("刘备", 1, random, [&sent](const Order& order) { sent.push_back(order); });
    // C is the target and sends nothing to itself; A gives 3 - 1 = 2 and E gives 4 - 1 = 3. The
    // callback must see the same orders in the same sequence.
    EXPECT_EQ(orders, std::vector<Order>({{"A", "C", 2}, {"E", "C", 3}}));
    EXPECT_EQ(sent, orders);
}

TEST_F(TroopGatheringTest, WithoutAnEnemyCityTheBorderCityIsDrawnAndSingleGeneralsStay)
{
    King("曹操").Enemy = {"刘备"};
    std::set<std::string> seen;
    // The choice is random between two cities, so forty rounds make it practically certain that
    // both appear.
    for (int i = 0; i < 40; ++i) {
        const std::string g = TroopGathering::GatheringCity("曹操", {"刘备"}, 1, random);
        seen.insert(g);
        for (const Order& order : TroopGathering::Plan("刘备", 1, random)) {
            EXPECT_NE(order.fromCity, order.toCity);
            EXPECT_NE(order.fromCity, "C") << "a city of one general sends nobody";
        }
    }
    // E faces only B, which A already faces: each enemy city is listed once, with the first own city found.
    EXPECT_EQ(seen, std::set<std::string>({"A", "C"}));
}

TEST_F(TroopGatheringTest, AtDifficultyTwoALargeKingWithoutABorderGathersAtHisFirstCityWithAForeignNeighbour)
{
    King("曹操").Enemy = {"孙权"};  // nobody on his border
    EXPECT_EQ(TroopGathering::GatheringCity("曹操", {"孙权"}, 2, random), "") << "three cities are not enough";
    // Two more cities bring him to five, which is enough for the fallback. A is then taken as his
    // first city with a foreign neighbour, B.
    OwnCity("J", "曹操");
    OwnCity("K", "曹操");
    EXPECT_EQ(TroopGathering::GatheringCity("曹操", {"孙权"}, 2, random), "A");
    EXPECT_EQ(TroopGathering::GatheringCity("曹操", {"孙权"}, 1, random), "");
    // Only E has generals to spare for A: C holds a single one, and J and K have no garrison.
    EXPECT_EQ(TroopGathering::Plan("刘备", 2, random), std::vector<Order>({{"E", "A", 3}}));
}

TEST_F(TroopGatheringTest, AKingWhoDoesNotGatherLeavesTheNextOnesTheirTurn)
{
    AddKing("孙权");
    OwnCity("G", "孙权");
    OwnCity("H", "孙权");
    AddGeneral("H0", "孙权", "H");
    AddGeneral("H1", "孙权", "H");
    King("孙权").Enemy = {"刘备"};  // G and H border only D
    // 袁绍 has no city on his border, so 曹操 finds no meeting place. The plan must go on to 孙权
    // instead of ending there.
    King("曹操").Enemy = {"袁绍"};
    EXPECT_EQ(TroopGathering::Plan("刘备", 1, random).size(), 1u);
    // D is listed once, with G as the first city found beside it. H therefore sends 2 - 1 = 1
    // general to G.
    EXPECT_EQ(TroopGathering::Plan("刘备", 1, random).front(), (Order{"H", "G", 1}));
}

} // namespace
