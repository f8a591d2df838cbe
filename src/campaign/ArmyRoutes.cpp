/*
 * Tells which city a map point belongs to by measuring the flat distance to each centre, with z
 * ignored. A point exactly on the radius counts as inside, and the search stops at the first
 * match.
 */
#include "campaign/ArmyRoutes.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "framework/startup/GamePublic.h"

#include <cmath>

std::string ArmyRoutes::GetCityName(engine::Vector3 point, float radius)
{
    for (const auto& [name, city] : GamePublic::Instance().DataManager()->Citys()) {
        const float dx = city->Pos.x - point.x, dy = city->Pos.y - point.y;
        if (std::sqrt(dx * dx + dy * dy) <= radius) {
            return name;
        }
    }
    return {};
}

std::optional<std::vector<engine::Vector3>> ArmyRoutes::GetRoute(engine::Vector3, const std::string& cityName)
{
    engine::Log::Info("ArmyRoutes GetRoute: no road graph yet for the way to " + cityName);
    return std::nullopt;
}
