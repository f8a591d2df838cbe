/*
 * Checks the road graph on the first era's shipped data: roads join known cities, open roads can
 * be routed from end to end, a route can begin in the middle of a road, and loading an era fills
 * the graph. The fixture loads the tables, then builds the record store, then initializes the
 * pathfinder. The tests share that pathfinder instance, so it is reset around them.
 */
#include "campaign/MyPathfinding.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/LoadConfigsFixture.h"
#include "data/RecordsWorld.h"
#include "framework/startup/GamePublic.h"

#include <gtest/gtest.h>

namespace {

// The first era's roads as the game ships them, built the way a new game builds them.
class DemoRoadsTest : public LoadedConfigsTest
{
protected:
    DemoRoadsTest()
    {
        MyPathfinding::Reset();
        LuaDataManager::LoadTimesTables(1);
        RecordsWorld::Data().InitDataManager();
        // Cleared between loading and building, so the test that expects no errors judges the
        // build alone.
        log.Clear();
        MyPathfinding::Instance().Initialize();
    }
    ~DemoRoadsTest() override { MyPathfinding::Reset(); }
    static MyPathfinding& Roads() { return MyPathfinding::Instance(); }
};

TEST_F(DemoRoadsTest, EveryRoadJoinsTwoCitiesWithPointsAndTheBuildLogsNothing)
{
    ASSERT_FALSE(Roads().Roads().empty());
    for (const MyPathfinding::Road& road : Roads().Roads()) {
        EXPECT_NE(RecordsWorld::Data().Citys().Find(road.start), nullptr) << road.key;
        EXPECT_NE(RecordsWorld::Data().Citys().Find(road.end), nullptr) << road.key;
        EXPECT_FALSE(road.points.empty()) << road.key;
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty())
        << ::testing::PrintToString(log.Texts(engine::LogType::Error));
}

TEST_F(DemoRoadsTest, EveryOpenRoadGivesARouteFromItsStartToItsEnd)
{
    for (const MyPathfinding::Road& road : Roads().Roads()) {
        // The end city is dereferenced without a null check, relying on what the first test
        // verifies. Closed roads and hidden end cities need not give a route.
        if (!road.open || RecordsWorld::Data().Citys().Find(road.end)->IsHide) {
            continue;
        }
        std::optional<MyPathfinding::Route> route = Roads().GetRoute(road.start, road.end);
        ASSERT_TRUE(route.has_value()) << road.start << "-" << road.end;
        EXPECT_EQ(route->front(), Roads().GetCityPos(road.start)) << road.key;
        // The start must match exactly, but the last point may lie up to 5 units short of the
        // city.
        EXPECT_LT(engine::Vector3::Distance(route->back(), Roads().GetCityPos(road.end)), 5.0f) << road.key;
    }
}

TEST_F(DemoRoadsTest, AnArmyOnARoadPointFindsItsWayToEveryCityTheRoadsEndReaches)
{
    const MyPathfinding::Road& road = Roads().Roads().front();
    // Integer division picks the point, index 2 of 5 for example, so the road must have points.
    const engine::Vector3 middle = road.points[road.points.size() / 2];
    for (const auto& [name, city] : RecordsWorld::Data().Citys()) {
        // A city counts only when both ends reach it, since the army may leave the road either
        // way.
        if (!Roads().GetRoute(road.start, name) || !Roads().GetRoute(road.end, name)) {
            continue;
        }
        std::optional<MyPathfinding::Route> route = Roads().GetRoute(middle, name);
        ASSERT_TRUE(route.has_value()) << name;
        EXPECT_LT(engine::Vector3::Distance(route->back(), city->Pos), 5.0f) << name;
    }
}

} // namespace

namespace {

TEST_F(LoadedConfigsTest, LoadingAnEraBuildsTheRoadGraphOfItsRoadSheet)
{
    GamePublic::Reset();
    GamePublic::Instance().Initialize();
    MyPathfinding::Reset();
    ASSERT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
    ASSERT_NE(LuaDataManager::Path, nullptr);
    // One road per row: a dropped or merged row would show here.
    EXPECT_EQ(MyPathfinding::Instance().Roads().size(), LuaDataManager::Path->Data()->Count());
    EXPECT_FALSE(MyPathfinding::Instance().NearbyCities().empty());
    MyPathfinding::Reset();
    GamePublic::Reset();
}

} // namespace
