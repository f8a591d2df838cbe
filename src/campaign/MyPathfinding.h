#pragma once

#include "engine/core/Vector.h"
#include "framework/Singleton.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The roads of the scenario as a graph of cities, and the routes armies walk over it: the chain of cities with
// the fewest roads between two cities, joined into one list of map points. Rebuilt from the road sheet for each
// scenario and each loaded save; every request builds new lists and nothing is cached.
class MyPathfinding : public Singleton<MyPathfinding>
{
public:
    using Route = std::vector<engine::Vector3>;
    using Names = std::vector<std::string>;

    // A road of the graph, with its points from its start city towards its end city.
    struct Road
    {
        std::string key;
        std::string start;
        std::string end;
        bool open = true;
        Route points;
    };

    // Builds the roads, then the neighbour lists, from the road sheet of the config holder. A road naming a city
    // the store lacks, or holding no point, is logged and kept.
    void Initialize() override;
    void UnInitialize() override {}

    // The city's neighbours through roads, without hidden cities and names the store lacks; empty for an empty
    // name, none (logged) for a name without roads.
    std::optional<Names> GetNearbyCitys(const std::string& cityName) const;
    // The first city in store order at most `distance` from the position; empty when none is.
    std::string GetCityName(engine::Vector3 position, int distance) const;
    // The zero position, logged, for a name that is not a city.
    engine::Vector3 GetCityPos(const std::string& cityName) const;
    // The key of the first road joining the two cities either way.
    std::optional<std::string> FindPathSequeue(const std::string& fromCity, const std::string& toCity) const;
    // The chain of cities with the fewest open roads, start first; none (logged) when the goal is not reached.
    std::optional<Names> GetRouteCitys(const std::string& fromCity, const std::string& toCity) const;
    std::optional<Route> GetRoute(const std::string& fromCity, const std::string& toCity) const;
    // From a point of a road, or from within 1 of a city.
    std::optional<Route> GetRoute(engine::Vector3 fromPosition, const std::string& toCity) const;
    // As the previous, the starting road needing only a point closer than 8 to the position.
    std::optional<Route> GetBestRoute(engine::Vector3 fromPosition, const std::string& toCity) const;

    // The roads in sheet order and the neighbour lists, as built.
    const std::vector<Road>& Roads() const { return m_path; }
    const std::unordered_map<std::string, Names>& NearbyCities() const { return m_nearbyCities; }

private:
    const Road* FindRoad(const std::string& fromCity, const std::string& toCity) const;
    std::optional<Names> WalkBack(const std::string& fromCity, const std::string& toCity,
                                  const std::unordered_map<std::string, int>& depths) const;
    // The route from a position on `road` to the goal, the road cut at the position's first point.
    std::optional<Route> RouteAlongRoad(const Road& road, engine::Vector3 position, const std::string& toCity) const;
    static void LogNoStart(engine::Vector3 position, const std::string& toCity);

    std::vector<Road> m_path;
    std::unordered_map<std::string, Names> m_nearbyCities;
    // The first road of each pair of cities, under both orders of the pair: city, then city, to the road's index.
    std::unordered_map<std::string, std::unordered_map<std::string, size_t>> m_firstRoad;
};
