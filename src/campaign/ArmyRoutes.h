#pragma once

#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <vector>

// What the armies ask of the road graph.
struct ArmyRoutes
{
    // The first city, in the store's order, whose centre lies within `radius` of the point; empty when none.
    static std::string GetCityName(engine::Vector3 point, float radius);
    // The road route from a map position to a city; none when the roads do not join them.
    static std::optional<std::vector<engine::Vector3>> GetRoute(engine::Vector3 from, const std::string& cityName);
};
