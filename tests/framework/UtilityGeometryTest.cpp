/*
 * Checks the geometry helpers with points worked out by hand: rectangles, polygons, circles and
 * map positions. Most depend on their arguments alone; the one-argument GetMapPosition also reads
 * the map size from GlobalConfig::Data, a static that its test sets and clears. Edge points are
 * included on purpose, since the rectangle counts its whole border as inside and the polygon only
 * part of it.
 */
#include "framework/UtilityGeometry.h"
#include "framework/GlobalConfig.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(UtilityGeometryTest, PointInRectIncludesTheEdgesWithCornersInAnyOrder)
{
    Vector2 low{0, 0};
    Vector2 high{10, 5};
    for (Vector2 p : {Vector2{10, 2}, Vector2{0, 0}, Vector2{5, 5}, Vector2{3, 3}}) {
        EXPECT_TRUE(UtilityGeometry::PointInRect(p, low, high));
        EXPECT_TRUE(UtilityGeometry::PointInRect(p, high, low));
    }
    // These corners are bottom right and top left, so the lower and upper bounds have to be found
    // for x and y separately.
    EXPECT_TRUE(UtilityGeometry::PointInRect({5, 2}, {10, 0}, {0, 5}));
    EXPECT_FALSE(UtilityGeometry::PointInRect({10.5f, 2}, low, high));
    EXPECT_FALSE(UtilityGeometry::PointInRect({5, -0.1f}, high, low));
}

TEST(UtilityGeometryTest, PointInPolygonCountsBottomEdgesInAndTopEdgesOut)
{
    const std::vector<Vector2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case
    {
        Vector2 p;
        bool inside;
    };
    // The left edge counts as inside and the right one as outside, just as bottom and top do. Two
    // squares side by side therefore never both claim a point on their shared edge.
    const Case cases[] = {
        {{5, 5}, true}, {{5, 10}, false}, {{5, 0}, true},   {{10, 5}, false},
        {{0, 5}, true}, {{-1, 5}, false}, {{5, 11}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityGeometry::PointInPolygon(c.p, square), c.inside) << c.p.x << "," << c.p.y;
    }
    EXPECT_FALSE(UtilityGeometry::PointInPolygon({0, 0}, {}));
}

TEST(UtilityGeometryTest, PointInPolygonUsesTheEvenOddRule)
{
    // A U shape: the notch between its arms is outside.
    const std::vector<Vector2> u = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
    EXPECT_TRUE(UtilityGeometry::PointInPolygon({1, 6}, u));
    // Going right from x = 4.5 at height 6, a line crosses the edges at 6 and 9: two, so the point
    // is outside. From x = 1 it crosses 3, 6 and 9: three, so inside.
    EXPECT_FALSE(UtilityGeometry::PointInPolygon({4.5f, 6}, u));
    EXPECT_TRUE(UtilityGeometry::PointInPolygon({7.5f, 6}, u));
    EXPECT_TRUE(UtilityGeometry::PointInPolygon({4.5f, 1}, u));
}

TEST(UtilityGeometryTest, CirclePointsLieInTheXzPlane)
{
    // The angle is in degrees from the x axis towards z: x = 1 + 2 * cos 90 = 1 and z = 1 + 2 *
    // sin 90 = 3, while y stays 5. The sine and cosine are not exact in floating point, hence the
    // tolerance.
    Vector3 p = UtilityGeometry::GetCirclePoint({1, 5, 1}, 2, 90);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_EQ(p.y, 5);
    EXPECT_NEAR(p.z, 3, 1e-6);
    Vector3 q = UtilityGeometry::GetCirclePoint({0, 0, 0}, 3, 180);
    EXPECT_NEAR(q.x, -3, 1e-6);
    EXPECT_NEAR(q.z, 0, 1e-6);
}

TEST(UtilityGeometryTest, MapPositionsAreCentredWithYTurnedOver)
{
    // Half of size minus one is the centre: (1001 - 1) / 2 = 500 and (801 - 1) / 2 = 400. So x is
    // 0 - 500 and y is 400 - 0; below, 100 and 50 become -400 and 350. z passes through.
    Vector3 origin = UtilityGeometry::GetMapPosition({0, 0, 0}, 1001, 801);
    EXPECT_EQ(origin.x, -500);
    EXPECT_EQ(origin.y, 400);
    EXPECT_EQ(origin.z, 0);
    Vector3 p = UtilityGeometry::GetMapPosition({100, 50, 7}, 1001, 801);
    EXPECT_EQ(p.x, -400);
    EXPECT_EQ(p.y, 350);
    EXPECT_EQ(p.z, 7);
}

TEST(UtilityGeometryTest, TheOneArgumentMapPositionReadsTheGlobalConfigsMapSize)
{
    // Clears what another test may have left, because the exception is expected only without a
    // config.
    GlobalConfig::Data.reset();
    EXPECT_THROW(UtilityGeometry::GetMapPosition(Vector3{0, 0, 0}), std::logic_error);
    GlobalConfig::Data = std::make_shared<DataGlobalConfig_CS>();
    GlobalConfig::Data->MapSizeX = 1001;
    GlobalConfig::Data->MapSizeY = 801;
    Vector3 origin = UtilityGeometry::GetMapPosition(Vector3{0, 0, 0});
    // Cleared before the comparison, so the config does not stay behind for later tests.
    GlobalConfig::Data.reset();
    EXPECT_EQ(origin, Vector3(-500, 400, 0));
}

} // namespace
