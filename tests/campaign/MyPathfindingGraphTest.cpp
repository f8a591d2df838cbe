/*
 * Pins down how MyPathfinding turns the road sheet into a graph and how its simple lookups answer.
 * BuildSmall and BuildRows set up cities and roads and hand back the built graph; the tests then
 * read its roads and neighbour lists, or ask for neighbours, road keys, names and positions. Sheet
 * order runs through the results, deciding the order of neighbours and which of two parallel roads
 * counts. Graph and city records are shared state, so a test that builds several times resets both
 * in between. The last test covers the separate grid search, which needs none of this.
 */
#include "campaign/PathFinding.h"
#include "campaign/RoadsFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(RoadsTest, TheGraphKeepsTheRoadsInSheetOrderWithTheirPointsAndOpenness)
{
    MyPathfinding& roads = BuildSmall();
    // Fatal, because the roads are indexed right after it.
    ASSERT_EQ(roads.Roads().size(), 10u);
    const MyPathfinding::Road& first = roads.Roads()[0];
    EXPECT_EQ(first.key, "1");
    // A road holds only the points between its cities; the positions of A and B themselves are not
    // among them.
    EXPECT_EQ(first.points, (Route{{20, 0}, {50, 0}, {80, 0}}));
    EXPECT_TRUE(first.open);
    EXPECT_FALSE(roads.Roads()[2].open);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(RoadsTest, PointsAreReadPieceByPieceSkippingWhatIsNoPoint)
{
    struct Case
    {
        std::string point;
        Route expected;
    };
    const Case cases[] = {
        {"1.5,2.25 3,4", {{1.5f, 2.25f}, {3, 4}}},
        // Doubled spaces leave empty pieces; a piece without a comma has one part.
        {"1,2  3,4 5 6,7", {{1, 2}, {3, 4}, {6, 7}}},
        // Parts beyond the second are ignored: points lie in the map plane.
        {"1,2,9", {{1, 2, 0}}},
        {"-10.5,-20", {{-10.5f, -20}}},
    };
    for (const Case& c : cases) {
        // Both the graph and the city records persist between passes, so they are reset before the
        // next rows are built.
        MyPathfinding::Reset();
        RecordsWorld::Reset();
        MyPathfinding& roads = BuildRows({{"A", {0, 0}}, {"B", {100, 0}}},
                                         R"(<RECORD Start="A" End="B" Length="1" Point=")" + c.point + R"("/>)");
        EXPECT_EQ(roads.Roads().at(0).points, c.expected) << c.point;
    }
}

TEST_F(RoadsTest, OnlyTheTextThirtyThousandClosesARoad)
{
    // The three roads differ only in Length. 30000.0 is the same number as 30000 but another text,
    // so that road stays open.
    MyPathfinding& roads = BuildRows({{"A", {0, 0}}, {"B", {100, 0}}},
                                     R"(<RECORD Start="A" End="B" Length="30000" Point="50,0"/>)"
                                     R"(<RECORD Start="A" End="B" Length="30000.0" Point="50,0"/>)"
                                     R"(<RECORD Start="A" End="B" Length="29999" Point="50,0"/>)");
    EXPECT_FALSE(roads.Roads()[0].open);
    EXPECT_TRUE(roads.Roads()[1].open);
    EXPECT_TRUE(roads.Roads()[2].open);
}

TEST_F(RoadsTest, NeighboursListEveryRoadBothWaysInSheetOrder)
{
    MyPathfinding& roads = BuildSmall();
    // D and G are joined twice, so G is listed twice.
    EXPECT_EQ(roads.NearbyCities().at("D"), (Names{"C", "B", "G", "G", "H"}));
    // The raw lists keep the hidden F; leaving it out is the work of GetNearbyCitys.
    EXPECT_EQ(roads.NearbyCities().at("B"), (Names{"A", "D", "E", "F"}));
}

TEST_F(RoadsTest, NearbyCitiesLeaveOutHiddenCitiesAndLogWhatTheyCannotAnswer)
{
    struct Case
    {
        std::string city;
        std::optional<Names> expected;
        std::vector<std::string> errors;
    };
    // No value and an empty list are different answers: K has no neighbour entry and gives no
    // value, while an empty name gives an empty list without a log, and J gives an empty list with
    // one.
    const Case cases[] = {
        {"B", Names{"A", "D", "E"}, {}},
        {"", Names{}, {}},
        {"K", std::nullopt, {"GetNearbyCitys, cityName: K"}},
        // J's one neighbour is the hidden F.
        {"J", Names{}, {"GetNearbyCitys, Count = 0, cityName: J"}},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(roads.GetNearbyCitys(c.city), c.expected) << c.city;
        EXPECT_EQ(Errors(), c.errors) << c.city;
    }
}

TEST_F(RoadsTest, TheRoadBetweenTwoCitiesIsTheFirstOfThePairEitherWay)
{
    struct Case
    {
        std::string from;
        std::string to;
        std::optional<std::string> key;
    };
    // D and G share two roads and the earlier, 6, answers for the pair. A and D have no road of
    // their own, so there is no key even though a chain of roads joins them.
    const Case cases[] = {
        {"A", "B", "1"}, {"B", "A", "1"}, {"B", "E", "5"}, {"G", "D", "6"}, {"A", "D", std::nullopt},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        EXPECT_EQ(roads.FindPathSequeue(c.from, c.to), c.key) << c.from << "-" << c.to;
    }
}

TEST_F(RoadsTest, CityNamesAreFoundWithinTheRadiusInStoreOrder)
{
    struct Case
    {
        engine::Vector3 position;
        int distance;
        std::string expected;
    };
    // B stands at (100,0) and the radius is inclusive: a distance of 5 is found with radius 5, one
    // of 5.5 is not.
    const Case cases[] = {
        {{100, 3}, 5, "B"},
        {{100, 5}, 5, "B"},
        {{100, 5.5f}, 5, ""},
        {{100.5f, 0}, 1, "B"},
        {{102, 0}, 1, ""},
        // Both A and C are within 100 of (0,50): A comes first in the store.
        {{0, 50}, 100, "A"},
        // Hidden cities are cities of the store all the same.
        {{300, 0}, 1, "F"},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        EXPECT_EQ(roads.GetCityName(c.position, c.distance), c.expected) << c.position.x << "," << c.position.y;
    }
}

TEST_F(RoadsTest, ACityPositionIsItsPosAndAnUnknownNameGivesZeroAfterBothLogs)
{
    MyPathfinding& roads = BuildSmall();
    EXPECT_EQ(roads.GetCityPos("D"), engine::Vector3(100, 100));
    EXPECT_TRUE(Errors().empty());
    // Zero is also where A stands, so the returned position alone does not tell an unknown name
    // from a real city; the logs do.
    EXPECT_EQ(roads.GetCityPos("Nowhere"), engine::Vector3());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"GetCityInfo:Nowhere", "GetCityPos, cityName: Nowhere"}));
}

TEST_F(RoadsTest, ARoadNamingAnUnknownCityOrHoldingNoPointIsLoggedOnceAndTheGraphStillBuilds)
{
    MyPathfinding& roads = BuildRows({{"A", {0, 0}}, {"B", {100, 0}}},
                                     R"(<RECORD Start="A" End="Atlantis" Length="1" Point="50,0"/>)"
                                     R"(<RECORD Start="A" End="B" Length="1" Point=" x "/>)");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Scenario sheet Path, row 1: End names nothing: Atlantis",
                                                  "Scenario sheet Path, row 2: Point is unusable: x"}));
    // Both faulty rows are still kept as roads, so the positions in the list go on matching the
    // sheet's rows.
    ASSERT_EQ(roads.Roads().size(), 2u);
    log.Clear();
    // Atlantis is not offered as a neighbour, and the cleared log shows that asking does not
    // report the faulty rows again.
    EXPECT_EQ(roads.GetNearbyCitys("A"), (Names{"B"}));
    // A road without points still joins its cities: the route is the two cities.
    EXPECT_EQ(roads.GetRoute("A", "B"), (Route{{0, 0}, {100, 0}}));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(RoadsTest, ABuildReplacesTheGraphOfTheScenarioBefore)
{
    MyPathfinding& roads = BuildSmall();
    // Only the sheet is exchanged; the graph changes when Initialize reads it again. The single
    // road A-E then leaves two cities with neighbours, and the former A-B road is gone.
    LuaDataManager::Path = std::make_shared<XMLReadPath>(
        Sheet(R"(<RECORD Start="A" End="E" Length="1" Point="100,50"/>)", "Config/kq02/Times2_Path"));
    roads.Initialize();
    ASSERT_EQ(roads.Roads().size(), 1u);
    EXPECT_EQ(roads.NearbyCities().size(), 2u);
    EXPECT_EQ(roads.FindPathSequeue("A", "B"), std::nullopt);
}

TEST_F(RoadsTest, WithoutARoadSheetTheGraphIsEmpty)
{
    // Initialize runs here without any rows having been built, and must cope with that by leaving
    // both collections empty.
    MyPathfinding::Instance().Initialize();
    EXPECT_TRUE(MyPathfinding::Instance().Roads().empty());
    EXPECT_TRUE(MyPathfinding::Instance().NearbyCities().empty());
}

// The second call passes a connected chain from 1 over 2 to 7 and still gets nullptr, so a caller
// cannot take nullptr to mean that the points are unconnected.
TEST(PathFindingTest, TheGridSearchFindsNoListWhateverItIsGiven)
{
    EXPECT_EQ(PathFinding::GetPath(0, 0, {}), nullptr);
    EXPECT_EQ(PathFinding::GetPath(1, 7, {{"1", "2"}, {"2", "7"}}), nullptr);
    EXPECT_EQ(PathFinding::GetPath(-3, 99, {}), nullptr);
}

} // namespace
