/*
 * Chooses the city a beaten side runs to and builds the path there. The choice narrows the road
 * neighbours by owner first and turns to straight-line distance over the whole store only when no
 * neighbour is left. Both the choice and the route log a warning when they have to fall back, and
 * the choice can still end in an empty name.
 */
#include "campaign/EscapeTarget.h"

#include "campaign/AwardItem.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"

#include <limits>
#include <memory>
#include <vector>

std::string EscapeTarget::GetCityEscapeTo(const std::string& cityName, const std::string& king,
                                          engine::RandomGenerator& random)
{
    DataManager& store = RecordsWorld::Data();
    // A city without roads gives an empty list here, which passes through all the pools below and
    // ends at the distance search.
    std::vector<std::string> neighbours = MyPathfinding::Instance().GetNearbyCitys(cityName).value_or(
        MyPathfinding::Names());
    // Names without a city record go as well, which lets heldBy use the result of Find without a
    // null test.
    std::erase_if(neighbours, [&store](const std::string& name) {
        std::shared_ptr<CityInfo> city = store.Citys().Find(name);
        return !city || RecordsWorld::IsGodKing(city->King());
    });
    // A lone neighbour is taken whoever holds it, even a rival king, and no random number is
    // drawn.
    if (neighbours.size() == 1) {
        return neighbours.front();
    }
    auto heldBy = [&](const std::string& owner) {
        std::vector<std::string> held;
        for (const std::string& name : neighbours) {
            if (store.Citys().Find(name)->King() == owner) {
                held.push_back(name);
            }
        }
        return held;
    };
    // The first pool with a city in it decides alone: with one city of the king's own and three
    // kingless ones, his own is certain.
    for (const std::vector<std::string>& pool : {heldBy(king), heldBy(std::string()), neighbours}) {
        if (!pool.empty()) {
            return AwardItem::Pick(pool, random);
        }
    }
    const engine::Vector3 from = store.Citys().ContainsKey(cityName) ? store.Citys().Find(cityName)->Pos
                                                                     : engine::Vector3{};
    // For NearestCity an empty king means any owner, unlike in heldBy, where it means the kingless
    // cities.
    std::string fallback = NearestCity(from, king, cityName);
    if (fallback.empty()) {
        fallback = NearestCity(from, std::string(), cityName);
    }
    engine::Log::Warning("GetCityEscapeTo: no neighbour to flee to from " + cityName + ", nearest city " +
                         (fallback.empty() ? std::string("none") : fallback));
    return fallback;
}

std::string EscapeTarget::NearestCity(engine::Vector3 position, const std::string& king, const std::string& except)
{
    std::string nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& [name, city] : RecordsWorld::Data().Citys()) {
        if (!city || name == except || (!king.empty() && city->King() != king) ||
            RecordsWorld::IsGodKing(city->King())) {
            continue;
        }
        const float distance = engine::Vector3::Distance(position, city->Pos);
        // The strict comparison keeps the earlier city on a tie.
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

MyPathfinding::Route EscapeTarget::EscapeRoute(const std::string& fromCity, const std::string& toCity,
                                               engine::Vector3 position)
{
    MyPathfinding::Route route;
    if (std::optional<MyPathfinding::Route> road = MyPathfinding::Instance().GetRoute(fromCity, toCity)) {
        route = std::move(*road);
    } else {
        engine::Log::Warning("EscapeRoute: no road from " + fromCity + " to " + toCity + ", walking straight");
        if (std::shared_ptr<CityInfo> target = RecordsWorld::Data().Citys().Find(toCity)) {
            route.push_back(target->Pos);
        }
    }
    // The position goes in front on both paths. If the target has no record either, the route is
    // this single point.
    route.insert(route.begin(), position);
    return route;
}
