#pragma once

#include "campaign/MyPathfinding.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>

// Where a fleeing garrison or a beaten army goes, and the road it takes. Called by WorldMapControl
// GetCityEscapeTo, SetEscapeFromCity and SetEscapeFromCity1, and by the retreats of ArmyControl WarResult.
struct EscapeTarget
{
    // Among the city's road neighbours not held by a god king: the only one; else a random one of the king's own,
    // else of the kingless ones, else of all. A city without such a neighbour (no roads, or only god kings around)
    // falls back to the nearest other city of the king, then the nearest other city at all, logged; the empty
    // text (logged) when the store has no other city.
    static std::string GetCityEscapeTo(const std::string& cityName, const std::string& king,
                                       engine::RandomGenerator& random);
    // The nearest city to the point in store order (the first on a tie), passing over `except` and, when `king`
    // is not empty, cities of other kings; the empty text for none. It stands in for a missing origin city.
    static std::string NearestCity(engine::Vector3 position, const std::string& king, const std::string& except);
    // The road route from city to city with the position put first. Without a road chain, a straight walk from the
    // position to the target city (logged), so a fleeing army never stands on an empty route.
    static MyPathfinding::Route EscapeRoute(const std::string& fromCity, const std::string& toCity,
                                            engine::Vector3 position);
};
