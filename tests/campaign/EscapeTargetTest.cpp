/*
 * Checks where a beaten army flees to and how a garrison leaves its city. A target is drawn from
 * the neighbouring cities in the order own, kingless, then any not held by a god king, and the
 * nearest city serves when no neighbour qualifies. The expected cities follow from the small map
 * that the fixture builds and from ListGod, which makes 神 a god king.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/EscapeTarget.h"
#include "campaign/GarrisonEscape.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class EscapeTargetTest : public CampaignRulesTest
{
protected:
    EscapeTargetTest()
    {
        BuildSmall();
        AddKing("刘备");
        AddKing("曹操");
        AddKing("神");
        RecordsWorld::ListGod = Strings{"神"};
    }
    // Gathers the distinct answers of 60 draws, so a test can compare the whole set of candidates.
    // If three candidates are drawn evenly, the chance of missing a given one is (2/3)^60, below
    // one in ten billion.
    std::set<std::string> Targets(const std::string& city, const std::string& king)
    {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            seen.insert(EscapeTarget::GetCityEscapeTo(city, king, random));
        }
        return seen;
    }
};

TEST_F(EscapeTargetTest, OwnNeighboursComeFirstThenKinglessThenAny)
{
    // B's neighbours are A, D and E (F is hidden).
    struct Case
    {
        const char* a;
        const char* d;
        const char* e;
        std::set<std::string> targets;
    } cases[] = {
        {"刘备", "", "曹操", {"A"}},
        {"刘备", "刘备", "曹操", {"A", "D"}},
        {"曹操", "", "", {"D", "E"}},
        {"神", "", "曹操", {"D"}},
        {"曹操", "曹操", "曹操", {"A", "D", "E"}},
        {"神", "神", "曹操", {"E"}},
    };
    // Owners stay from one case to the next, so each case sets all three cities; an empty king
    // makes a city kingless.
    for (const Case& c : cases) {
        OwnCity("A", c.a);
        OwnCity("D", c.d);
        OwnCity("E", c.e);
        EXPECT_EQ(Targets("B", "刘备"), c.targets) << c.a << "," << c.d << "," << c.e;
    }
}

TEST_F(EscapeTargetTest, ASingleNeighbourIsTakenWhoeverHoldsIt)
{
    OwnCity("D", "曹操");
    EXPECT_EQ(Targets("H", "刘备"), std::set<std::string>({"D"}));
}

TEST_F(EscapeTargetTest, WithoutARoadOrAnyNonGodNeighbourTheNearestCityIsTaken)
{
    OwnCity("G", "刘备");  // (200,100)
    OwnCity("J", "刘备");  // (400,0)
    OwnCity("D", "神");
    EXPECT_EQ(EscapeTarget::GetCityEscapeTo("K", "刘备", random), "G") << "K has no road: the nearest own city";
    EXPECT_EQ(EscapeTarget::GetCityEscapeTo("H", "刘备", random), "G") << "H's one neighbour is a god's";
    EXPECT_TRUE(log.Contains("GetCityEscapeTo: no neighbour to flee to from K, nearest city G"));
    // 孙权 holds nothing, so the search goes on without regard to the holder.
    EXPECT_EQ(EscapeTarget::GetCityEscapeTo("K", "孙权", random), "G") << "no own city: the nearest at all";
    EXPECT_EQ(EscapeTarget::GetCityEscapeTo("", "刘备", random), "G") << "an empty origin falls back too";
}

TEST_F(EscapeTargetTest, TheNearestCityPassesOverTheOriginAndOtherKings)
{
    OwnCity("B", "刘备");
    OwnCity("D", "刘备");
    // The last argument names a city to leave out: B is nearest to (90,10) until it is excluded,
    // then D. An empty king accepts any holder, while a king without cities gives an empty name,
    // with no wider search at this level.
    EXPECT_EQ(EscapeTarget::NearestCity({90, 10, 0}, "刘备", ""), "B");
    EXPECT_EQ(EscapeTarget::NearestCity({90, 10, 0}, "刘备", "B"), "D");
    EXPECT_EQ(EscapeTarget::NearestCity({90, 10, 0}, "", "B"), "A");
    EXPECT_EQ(EscapeTarget::NearestCity({90, 10, 0}, "孙权", ""), "");
}

TEST_F(EscapeTargetTest, TheEscapeRouteStartsAtTheArmyAndWalksStraightWithoutARoad)
{
    const engine::Vector3 at{5, 5, 0};
    const MyPathfinding::Route road = EscapeTarget::EscapeRoute("A", "B", at);
    ASSERT_GE(road.size(), 2u);
    EXPECT_EQ(road.front(), at);
    EXPECT_EQ(road.back(), City("B").Pos);
    const MyPathfinding::Route straight = EscapeTarget::EscapeRoute("K", "A", at);
    EXPECT_EQ(straight, MyPathfinding::Route({at, City("A").Pos}));
    // An unknown destination adds no point, so the route holds only the start.
    EXPECT_EQ(EscapeTarget::EscapeRoute("K", "无城", at), MyPathfinding::Route({at}));
}

TEST_F(EscapeTargetTest, AGarrisonLeavesInGroupsOfFiveLastNamesFirst)
{
    CityInfo& city = OwnCity("A", "刘备");
    Strings names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("将" + std::to_string(i));
        AddGeneral(names.back(), "刘备", "A");
    }
    // Names are taken from the end of the city's list, so 12 generals make groups of 5, 5 and 2.
    // The call also empties that list and clears each general's own city.
    const std::vector<Strings> groups = GarrisonEscape::AllGroups(city);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], Strings({"将11", "将10", "将9", "将8", "将7"}));
    EXPECT_EQ(groups[1], Strings({"将6", "将5", "将4", "将3", "将2"}));
    EXPECT_EQ(groups[2], Strings({"将1", "将0"}));
    EXPECT_TRUE(city.Generals.empty());
    EXPECT_EQ(General("将0").City(), "");
    city.Generals = {"无名"};
    EXPECT_EQ(GarrisonEscape::AllGroups(city), std::vector<Strings>({{"无名"}})) << "a name without a record";
}

} // namespace
