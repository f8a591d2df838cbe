/*
 * Builds the road graph from the road sheet and answers lookups on it by city name or map
 * position. Initialize fills three linked structures: the roads themselves, an index from each
 * pair of cities to a road, and the neighbour lists. The queries only read these, and they consult
 * the store afresh for city positions and hidden flags. Initialize must therefore run before a
 * query, and again when the scenario's data changes.
 */
#include "campaign/MyPathfinding.h"

#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/ScenarioLog.h"
#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"
#include "framework/NumberText.h"

#include <utility>

namespace {

// The text that marks a closed road; compared as text, so "30000.0" is open.
constexpr const char* kClosedLength = "30000";

// "x,y" pieces between single spaces; empty pieces, pieces without two parts and parts that are no number are
// passed over.
MyPathfinding::Route ParsePoints(std::string_view pointText)
{
    // A bad piece costs only itself: "1,2 3,x 4,5" gives the points (1, 2) and (4, 5).
    MyPathfinding::Route points;
    for (std::string_view piece : engine::TextTools::Split(pointText, ' ')) {
        if (piece.empty()) {
            continue;
        }
        std::vector<std::string_view> parts = engine::TextTools::Split(piece, ',');
        if (parts.size() < 2) {
            continue;
        }
        std::optional<float> x = NumberText::ParseFloat(parts[0]);
        std::optional<float> y = NumberText::ParseFloat(parts[1]);
        if (x && y) {
            points.emplace_back(*x, *y, 0.0f);
        }
    }
    return points;
}

} // namespace

void MyPathfinding::Initialize()
{
    // Cleared before the sheet is checked, so a missing sheet leaves an empty graph instead of the
    // previous scenario's roads.
    m_path.clear();
    m_nearbyCities.clear();
    m_firstRoad.clear();
    const auto& sheet = LuaDataManager::Path;
    if (sheet == nullptr || sheet->Data() == nullptr) {
        return;
    }
    const DataManager::CityDictionary& cities = RecordsWorld::Data().Citys();
    for (const auto& [key, row] : *sheet->Data()) {
        Road road{key, row->Start, row->End, row->Length != kClosedLength, ParsePoints(row->Point)};
        for (const auto& [field, name] : {std::pair{"Start", &road.start}, std::pair{"End", &road.end}}) {
            if (!cities.ContainsKey(*name)) {
                ScenarioLog::Missing("Path", key, field, *name);
            }
        }
        if (road.points.empty()) {
            ScenarioLog::Unusable("Path", key, "Point", row->Point);
        }
        // The size is this road's index only until the push below, so both entries come first.
        // try_emplace keeps an existing entry, which makes the earliest road in the sheet stand
        // for its pair. An index, unlike a pointer, stays valid when the vector grows.
        m_firstRoad[road.start].try_emplace(road.end, m_path.size());
        m_firstRoad[road.end].try_emplace(road.start, m_path.size());
        m_path.push_back(std::move(road));
    }
    for (const Road& road : m_path) {
        // Two roads between the same cities list each other's end twice; the route search passes
        // over the repeat by its depth table.
        m_nearbyCities[road.start].push_back(road.end);
        m_nearbyCities[road.end].push_back(road.start);
    }
}

std::optional<MyPathfinding::Names> MyPathfinding::GetNearbyCitys(const std::string& cityName) const
{
    if (cityName.empty()) {
        return Names{};
    }
    auto entry = m_nearbyCities.find(cityName);
    if (entry == m_nearbyCities.end()) {
        engine::Log::Error("GetNearbyCitys, cityName: " + cityName);
        return std::nullopt;
    }
    const DataManager::CityDictionary& cities = RecordsWorld::Data().Citys();
    // Filters a copy, so the stored list keeps its hidden cities and a later change of their flag
    // shows at the next call.
    Names neighbours = entry->second;
    std::erase_if(neighbours, [&cities](const std::string& name) {
        std::shared_ptr<CityInfo> city = cities.Find(name);
        return city == nullptr || city->IsHide;
    });
    if (neighbours.empty()) {
        engine::Log::Error("GetNearbyCitys, Count = 0, cityName: " + cityName);
    }
    return neighbours;
}

std::string MyPathfinding::GetCityName(engine::Vector3 position, int distance) const
{
    for (const auto& [name, city] : RecordsWorld::Data().Citys()) {
        // The limit is inclusive: a city exactly at the distance counts.
        if (engine::Vector3::Distance(position, city->Pos) <= static_cast<float>(distance)) {
            return name;
        }
    }
    return {};
}

engine::Vector3 MyPathfinding::GetCityPos(const std::string& cityName) const
{
    std::shared_ptr<CityInfo> city = RecordsWorld::Data().GetCityInfo(cityName);
    if (city == nullptr) {
        engine::Log::Error("GetCityPos, cityName: " + cityName);
        return {};
    }
    return city->Pos;
}

// The pointer leads into m_path and holds until the next Initialize. Null means that no road joins
// the pair; a closed road is still returned, so callers who care test its open flag.
const MyPathfinding::Road* MyPathfinding::FindRoad(const std::string& fromCity, const std::string& toCity) const
{
    auto roads = m_firstRoad.find(fromCity);
    if (roads == m_firstRoad.end()) {
        return nullptr;
    }
    auto found = roads->second.find(toCity);
    return found == roads->second.end() ? nullptr : &m_path[found->second];
}

std::optional<std::string> MyPathfinding::FindPathSequeue(const std::string& fromCity, const std::string& toCity) const
{
    const Road* road = FindRoad(fromCity, toCity);
    return road == nullptr ? std::nullopt : std::optional<std::string>(road->key);
}
