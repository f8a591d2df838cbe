#pragma once

#include "engine/core/Vector.h"

#include <span>

// The point tests and positions of Utility.
struct UtilityGeometry
{
    // Whether p lies in the box spanned by p1 and p2, edges included, the corners in any order.
    static bool PointInRect(engine::Vector2 p, engine::Vector2 p1, engine::Vector2 p2);
    // Even-odd rule with half-open edges in y: a bottom edge counts as inside, a top edge as outside.
    static bool PointInPolygon(engine::Vector2 p, std::span<const engine::Vector2> ptPolygon);
    // The point at `angle` degrees on a circle of `radius` around the centre, in the x-z plane.
    static engine::Vector3 GetCirclePoint(engine::Vector3 centerPoint, float radius, float angle);
    // A map-picture position (origin top-left, y down) in the map root's space, for a map of the given size.
    static engine::Vector3 GetMapPosition(engine::Vector3 pos, int mapSizeX, int mapSizeY);
    // The same for the map of the global config (GlobalConfig Data MapSizeX and MapSizeY); an error before the
    // config is loaded.
    static engine::Vector3 GetMapPosition(engine::Vector3 pos);
};
