#include "campaign/RoadsFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(RoadsTest, ChainsTakeTheFewestOpenRoads)
{
    struct Case
    {
        std::string from;
        std::string to;
        std::optional<Names> chain;
    };
    const Case cases[] = {
        {"A", "B", Names{"A", "B"}},
        {"A", "E", Names{"A", "B", "E"}},
        {"E", "A", Names{"E", "B", "A"}},
        // C-D is closed: D is reached through B.
        {"D", "A", Names{"D", "B", "A"}},
        // The walk back takes the first neighbour one step shallower; D lists C before B, and C-D is closed.
        {"A", "D", Names{"A", "C", "D"}},
        // The first of the two D-G roads is closed, and it decides for the pair.
        {"A", "G", std::nullopt},
        // H's only road is closed.
        {"A", "H", std::nullopt},
        // The one way to J passes the hidden F.
        {"A", "J", std::nullopt},
        // K has no road at all.
        {"A", "K", std::nullopt},
        // From the hidden F the search reaches A, but no neighbour list leads back to F.
        {"F", "A", std::nullopt},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(roads.GetRouteCitys(c.from, c.to), c.chain) << c.from << "-" << c.to;
        if (!c.chain) {
            EXPECT_TRUE(log.Contains("fromCity:" + c.from + ",toCity:" + c.to)) << c.from << "-" << c.to;
        }
    }
}

TEST_F(RoadsTest, AChainThatCannotBeCompletedGivesNoChainAtOnce)
{
    MyPathfinding& roads = BuildSmall();
    EXPECT_EQ(roads.GetRouteCitys("F", "E"), std::nullopt);
    // One log, not a chain of a thousand repeated cities.
    EXPECT_EQ(log.Count("fromCity:F,toCity:E"), 1u);
    EXPECT_EQ(roads.GetRoute("F", "E"), std::nullopt);
}

TEST_F(RoadsTest, CityRoutesJoinTheRoadsPointsBetweenTheCities)
{
    struct Case
    {
        std::string from;
        std::string to;
        std::optional<Route> route;
    };
    const Case cases[] = {
        {"A", "A", Route{{0, 0}}},
        {"A", "B", Xs({0, 20, 50, 80, 100})},
        {"B", "A", Xs({100, 80, 50, 20, 0})},
        // E-B is stored from E: walked from B its points are reversed; B itself stands between the two roads.
        {"A", "E", Xs({0, 20, 50, 80, 100, 120, 150, 180, 200})},
        {"A", "D", Route{{0, 0}, {0, 20}, {0, 50}, {0, 80}, {0, 100}, {20, 100}, {50, 100}, {80, 100}, {100, 100}}},
        {"A", "H", std::nullopt},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        EXPECT_EQ(roads.GetRoute(c.from, c.to), c.route) << c.from << "-" << c.to;
    }
}

TEST_F(RoadsTest, ARoadPointNearerThanFiveToACityGivesWayToTheCity)
{
    struct Case
    {
        std::string secondRoad;
        Route route;
    };
    const Case cases[] = {
        {"4.9,0 50,0", Xs({-100, -50, 0, 50, 100})},
        {"5,0 50,0", Xs({-100, -50, 0, 5, 50, 100})},
        // The goal is left out when the last point lies within 5 of it.
        {"50,0 96,0", Xs({-100, -50, 0, 50, 96})},
        {"50,0 95,0", Xs({-100, -50, 0, 50, 95, 100})},
    };
    for (const Case& c : cases) {
        MyPathfinding::Reset();
        RecordsWorld::Reset();
        MyPathfinding& roads = BuildRows({{"R", {-100, 0}}, {"S", {0, 0}}, {"T", {100, 0}}},
                                         R"(<RECORD Start="R" End="S" Length="1" Point="-50,0"/>)"
                                         R"(<RECORD Start="S" End="T" Length="1" Point=")" +
                                             c.secondRoad + R"("/>)");
        EXPECT_EQ(roads.GetRoute("R", "T"), c.route) << c.secondRoad;
    }
}

TEST_F(RoadsTest, TheStartCityIsNotRepeatedWhenItsRoadBeginsBesideIt)
{
    MyPathfinding& roads = BuildRows({{"S", {0, 0}}, {"T", {100, 0}}},
                                     R"(<RECORD Start="S" End="T" Length="1" Point="4.9,0 50,0"/>)");
    EXPECT_EQ(roads.GetRoute("S", "T"), Xs({0, 50, 100}));
}

TEST_F(RoadsTest, RoutesFromAPositionStartOnTheRoadOrAtTheCityBesideIt)
{
    struct Case
    {
        const char* what;
        engine::Vector3 from;
        std::string to;
        std::optional<Route> route;
    };
    const Case cases[] = {
        {"within 1 of a city: the city's route", {0.5f, 0}, "E", Xs({0, 20, 50, 80, 100, 120, 150, 180, 200})},
        // From B: 5 points; from A: 9. The rest of the road to B, then B's whole route.
        {"on a road, toward the end", {50, 0}, "E", Xs({80, 100, 100, 120, 150, 180, 200})},
        // From A: 5 points; from B: 9. Back over the road to A, then A's whole route.
        {"on a road, toward the start",
         {50, 0},
         "C",
         Route{{50, 0}, {20, 0}, {0, 0}, {0, 0}, {0, 20}, {0, 50}, {0, 80}, {0, 100}}},
        {"on a road whose end is the goal", {50, 0}, "B", Xs({80, 100})},
        {"on a road whose start is the goal", {20, 0}, "A", Xs({20, 0})},
        // H has no route to A: one of the two city routes is missing.
        {"on a road to a city with no way on", {100, 150}, "A", std::nullopt},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        EXPECT_EQ(roads.GetRoute(c.from, c.to), c.route) << c.what;
    }
}

TEST_F(RoadsTest, EqualRoutesFromBothEndsHeadForTheRoadsEnd)
{
    MyPathfinding& roads = BuildRows({{"L", {0, 0}}, {"M", {100, 0}}, {"N", {50, 100}}},
                                     R"(<RECORD Start="L" End="M" Length="1" Point="50,0"/>)"
                                     R"(<RECORD Start="L" End="N" Length="1" Point="25,50"/>)"
                                     R"(<RECORD Start="M" End="N" Length="1" Point="75,50"/>)");
    EXPECT_EQ(roads.GetRoute(engine::Vector3(50, 0), "N"), (Route{{100, 0}, {100, 0}, {75, 50}, {50, 100}}));
}

TEST_F(RoadsTest, TheBestRouteTakesTheFirstRoadNearThePositionEvenWhenALaterOneHasThePoint)
{
    MyPathfinding& roads = BuildRows({{"L", {0, 0}}, {"M", {100, 0}}, {"N", {0, 100}}, {"P", {100, 100}}},
                                     R"(<RECORD Start="L" End="M" Length="1" Point="50,5"/>)"
                                     R"(<RECORD Start="N" End="P" Length="1" Point="50,0"/>)"
                                     R"(<RECORD Start="M" End="P" Length="1" Point="100,50"/>)");
    // The plain route needs the very point and finds it on the second road.
    EXPECT_EQ(roads.GetRoute(engine::Vector3(50, 0), "P"), (Route{{100, 100}}));
    // The best route stops at the first road with a point closer than 8; M's route to P is the shorter.
    EXPECT_EQ(roads.GetBestRoute(engine::Vector3(50, 0), "P"), (Route{{100, 0}, {100, 0}, {100, 50}, {100, 100}}));
}

TEST_F(RoadsTest, APositionOnNoRoadGivesNoRouteAfterItsLog)
{
    MyPathfinding& roads = BuildSmall();
    EXPECT_EQ(roads.GetRoute(engine::Vector3(50, 1), "E"), std::nullopt);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Function:GetRoute, startPos:(50, 1, 0),endCity:E"}));
    log.Clear();
    EXPECT_EQ(roads.GetBestRoute(engine::Vector3(50, 8), "E"), std::nullopt);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Function:GetRoute, startPos:(50, 8, 0),endCity:E"}));
}

TEST_F(RoadsTest, TheBestRouteStartsOnTheFirstRoadWithAPointCloserThanEight)
{
    struct Case
    {
        const char* what;
        engine::Vector3 from;
        std::string to;
        Route route;
    };
    const Case cases[] = {
        // Near (50,0) but on no point: toward the end every point is cut off.
        {"toward the end", {51, 3}, "E", Xs({100, 100, 120, 150, 180, 200})},
        // Toward the start every point is kept.
        {"toward the start", {51, 3}, "C", Route{{80, 0}, {50, 0}, {20, 0}, {0, 0}, {0, 0}, {0, 20}, {0, 50}, {0, 80},
                                                 {0, 100}}},
        // On a point it cuts there, as the plain route does.
        {"on a point", {50, 0}, "E", Xs({80, 100, 100, 120, 150, 180, 200})},
        // Near E-B's (150,0): its end is B, whose route to A is shorter than E's.
        {"on a road stored from its far city", {150, 6}, "A", Xs({100, 100, 80, 50, 20, 0})},
    };
    MyPathfinding& roads = BuildSmall();
    for (const Case& c : cases) {
        EXPECT_EQ(roads.GetBestRoute(c.from, c.to), c.route) << c.what;
    }
}

} // namespace
