/*
 * Computes point tests and positions from the arguments alone, except for the one-argument
 * GetMapPosition, which takes the map size from GlobalConfig::Data and passes it to the other
 * overload.
 */
#include "framework/UtilityGeometry.h"

#include "framework/GlobalConfig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

bool UtilityGeometry::PointInRect(engine::Vector2 p, engine::Vector2 p1, engine::Vector2 p2)
{
    return p.x >= std::min(p1.x, p2.x) && p.x <= std::max(p1.x, p2.x) && p.y >= std::min(p1.y, p2.y) &&
           p.y <= std::max(p1.y, p2.y);
}

bool UtilityGeometry::PointInPolygon(engine::Vector2 p, std::span<const engine::Vector2> ptPolygon)
{
    int crossings = 0;
    const size_t count = ptPolygon.size();
    for (size_t k = 0; k < count; ++k) {
        engine::Vector2 a = ptPolygon[k];
        engine::Vector2 b = ptPolygon[(k + 1) % count];
        // A horizontal edge would divide by zero below.
        if (a.y == b.y) {
            continue;
        }
        // The half-open range counts a corner shared by a rising pair of edges once, not twice.
        if (p.y >= std::min(a.y, b.y) && p.y < std::max(a.y, b.y)) {
            double x =
                (static_cast<double>(p.y) - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y) +
                a.x;
            // Only edges to the right of p count: in the square (0,0) to (4,4), p = (1,2) crosses
            // x = 4 but not x = 0, so one crossing means inside.
            if (p.x < x) {
                ++crossings;
            }
        }
    }
    return crossings % 2 == 1;
}

engine::Vector3 UtilityGeometry::GetCirclePoint(engine::Vector3 centerPoint, float radius, float angle)
{
    float a = angle * 3.1415927f / 180.0f;
    return {centerPoint.x + static_cast<float>(std::cos(static_cast<double>(a))) * radius, centerPoint.y,
            centerPoint.z + static_cast<float>(std::sin(static_cast<double>(a))) * radius};
}

engine::Vector3 UtilityGeometry::GetMapPosition(engine::Vector3 pos, int mapSizeX, int mapSizeY)
{
    // The halves are integer divisions, so a size of 101 gives 50; on a 200 x 100 map, (0,0)
    // becomes (-100,50).
    return {pos.x - static_cast<float>(mapSizeX / 2), static_cast<float>(mapSizeY / 2) - pos.y, pos.z};
}

engine::Vector3 UtilityGeometry::GetMapPosition(engine::Vector3 pos)
{
    const std::shared_ptr<DataGlobalConfig_CS>& config = GlobalConfig::Data;
    if (config == nullptr) {
        throw std::logic_error("GetMapPosition: the global config is not loaded");
    }
    return GetMapPosition(pos, config->MapSizeX, config->MapSizeY);
}
