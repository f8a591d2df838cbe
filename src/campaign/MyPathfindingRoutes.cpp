/*
 * Searches the road graph for the chain with the fewest open roads and turns it into map points.
 * GetRouteCitys spreads out from the start and records depths, WalkBack follows these from the
 * goal to the start, and GetRoute between cities joins the roads' points along the chain. The
 * requests from a position use a city within 1 if there is one; otherwise they pick a road and
 * RouteAlongRoad leaves it by one of its two ends. A failed search is logged and returns no route.
 */
#include "campaign/MyPathfinding.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <deque>

namespace {

// The search expands at most this many cities, and the walk back takes at most this many steps.
constexpr int kMaxSteps = 1000;
// A road point nearer than this to a city stands for the city.
constexpr float kCityJoin = 5.0f;
// The starting road of the best route has a point nearer than this to the position.
constexpr float kBestRoadReach = 8.0f;

using Route = MyPathfinding::Route;

std::string NumberText(float value)
{
    // to_chars writes the shortest text that reads back as the same float, so 1.5 is logged as
    // "1.5".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string PositionText(engine::Vector3 position)
{
    return "(" + NumberText(position.x) + ", " + NumberText(position.y) + ", " + NumberText(position.z) + ")";
}

void LogNoChain(const std::string& fromCity, const std::string& toCity)
{
    engine::Log::Error("fromCity:" + fromCity + ",toCity:" + toCity);
}

// The index of the first point that is the same point as the position (Vector3's equality); the size when none.
size_t FirstSamePoint(const Route& points, engine::Vector3 position)
{
    return static_cast<size_t>(std::find(points.begin(), points.end(), position) - points.begin());
}

} // namespace

std::optional<MyPathfinding::Names> MyPathfinding::GetRouteCitys(const std::string& fromCity,
                                                                 const std::string& toCity) const
{
    // The queue is first in, first out, so cities are reached in order of their road count from
    // the start. With roads A-B, B-C and A-D, the depths are A 1, B 2, D 2 and C 3.
    std::deque<std::string> queue{fromCity};
    std::unordered_map<std::string, int> depths{{fromCity, 1}};
    for (int step = 0; step < kMaxSteps; ++step) {
        const std::string head = queue.front();
        const int headDepth = depths.at(head);
        for (const std::string& neighbour : GetNearbyCitys(head).value_or(Names{})) {
            // The depth table is also the visited mark. The start is in it from the outset, so a
            // goal equal to the start is never met here; GetRoute answers that case before it asks
            // for a chain.
            if (depths.contains(neighbour)) {
                continue;
            }
            // Where several roads join a pair, the first in the sheet decides whether the way is
            // open, and GetRoute takes its points from that same road.
            const Road* road = FindRoad(head, neighbour);
            if (road == nullptr || !road->open) {
                continue;
            }
            queue.push_back(neighbour);
            depths.emplace(neighbour, headDepth + 1);
            // The search can stop at the first sight of the goal, because no later path could have
            // fewer roads.
            if (neighbour == toCity) {
                return WalkBack(fromCity, toCity, depths);
            }
        }
        queue.pop_front();
        // Leaves before the next round would read the front of an empty queue.
        if (queue.empty()) {
            break;
        }
    }
    LogNoChain(fromCity, toCity);
    return std::nullopt;
}

std::optional<MyPathfinding::Names> MyPathfinding::WalkBack(const std::string& fromCity, const std::string& toCity,
                                                            const std::unordered_map<std::string, int>& depths) const
{
    // The predecessor is found by its depth alone, whether or not the road to it is open.
    Names chain{toCity};
    std::string current = toCity;
    for (int step = 0; step < kMaxSteps && current != fromCity; ++step) {
        const int currentDepth = depths.at(current);
        Names neighbours = GetNearbyCitys(current).value_or(Names{});
        // A neighbour one level nearer the start is the step back; cities the search never reached
        // have no depth and do not match. With A 1, B 2 and C 3, goal C takes B and then A, and
        // the final reversal gives A, B, C.
        auto predecessor = std::find_if(neighbours.begin(), neighbours.end(), [&](const std::string& name) {
            auto depth = depths.find(name);
            return depth != depths.end() && depth->second + 1 == currentDepth;
        });
        if (predecessor == neighbours.end()) {
            // Only a start the neighbour lists leave out (a hidden city) has no predecessor: no chain reaches it.
            LogNoChain(fromCity, toCity);
            return std::nullopt;
        }
        current = *predecessor;
        chain.push_back(current);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::optional<Route> MyPathfinding::GetRoute(const std::string& fromCity, const std::string& toCity) const
{
    // Needed because the search finds no chain from a city to itself; the route is the city's one
    // point.
    if (fromCity == toCity) {
        return Route{GetCityPos(fromCity)};
    }
    std::optional<Names> chain = GetRouteCitys(fromCity, toCity);
    if (!chain) {
        return std::nullopt;
    }
    Route route{GetCityPos(chain->front())};
    for (size_t i = 0; i + 1 < chain->size(); ++i) {
        const std::string& a = (*chain)[i];
        const std::string& b = (*chain)[i + 1];
        const Road* road = FindRoad(a, b);
        if (road == nullptr) {
            LogNoChain(fromCity, toCity);
            return std::nullopt;
        }
        const engine::Vector3 cityPos = GetCityPos(a);
        Route segment = road->points;
        // Points are stored from the road's start to its end, so a road walked the other way is
        // turned round.
        if (road->start != a) {
            std::reverse(segment.begin(), segment.end());
        }
        // A first point this close would repeat the city, so it goes, and the test below decides
        // whether the city's own position takes its place.
        if (!segment.empty() && engine::Vector3::Distance(segment.front(), cityPos) < kCityJoin) {
            segment.erase(segment.begin());
        }
        // The first leg adds no city, as the route already opens with it. Later, for a city at
        // (100, 0) far from the route's start and a road (102, 0), (140, 0), the first point was
        // dropped above and the city is put in front: (100, 0), (140, 0).
        if (engine::Vector3::Distance(cityPos, route.front()) >= kCityJoin &&
            (segment.empty() || engine::Vector3::Distance(cityPos, segment.front()) >= kCityJoin)) {
            segment.insert(segment.begin(), cityPos);
        }
        route.insert(route.end(), segment.begin(), segment.end());
    }
    const engine::Vector3 goal = GetCityPos(toCity);
    // The goal is added unless the last road already ends within 5 of it, so an army always
    // finishes at or near the city.
    if (engine::Vector3::Distance(route.back(), goal) >= kCityJoin) {
        route.push_back(goal);
    }
    return route;
}

std::optional<Route> MyPathfinding::GetRoute(engine::Vector3 fromPosition, const std::string& toCity) const
{
    std::string nearCity = GetCityName(fromPosition, 1);
    if (!nearCity.empty()) {
        return GetRoute(nearCity, toCity);
    }
    for (const Road& road : m_path) {
        // The position must equal a stored point, since FirstSamePoint returns the size when there
        // is no match.
        if (FirstSamePoint(road.points, fromPosition) < road.points.size()) {
            return RouteAlongRoad(road, fromPosition, toCity);
        }
    }
    LogNoStart(fromPosition, toCity);
    return std::nullopt;
}

std::optional<Route> MyPathfinding::GetBestRoute(engine::Vector3 fromPosition, const std::string& toCity) const
{
    std::string nearCity = GetCityName(fromPosition, 1);
    if (!nearCity.empty()) {
        return GetRoute(nearCity, toCity);
    }
    // The first road in sheet order with a point in reach is taken, even if a later road passes
    // closer.
    for (const Road& road : m_path) {
        if (std::any_of(road.points.begin(), road.points.end(), [fromPosition](engine::Vector3 point) {
                return engine::Vector3::Distance(point, fromPosition) < kBestRoadReach;
            })) {
            return RouteAlongRoad(road, fromPosition, toCity);
        }
    }
    LogNoStart(fromPosition, toCity);
    return std::nullopt;
}

std::optional<Route> MyPathfinding::RouteAlongRoad(const Road& road, engine::Vector3 position,
                                                   const std::string& toCity) const
{
    // Both ends need a route, because the choice below compares the two.
    std::optional<Route> fromStart = GetRoute(road.start, toCity);
    std::optional<Route> fromEnd = GetRoute(road.end, toCity);
    if (!fromStart || !fromEnd) {
        return std::nullopt;
    }
    const size_t cut = FirstSamePoint(road.points, position);
    Route route;
    const std::string* endCity = nullptr;
    const Route* cityRoute = nullptr;
    // The comparison is by number of points, not by distance, and a tie goes to the road's end.
    if (fromStart->size() < fromEnd->size()) {
        // Back along the road to its start: the points up to and including the position, reversed.
        const size_t kept = std::min(cut + 1, road.points.size());
        // With five points and the position at index 2, three are kept: the reverse iterator skips
        // two and gives points 2, 1, 0. The cap on kept stops the offset from going below zero.
        route.assign(road.points.rbegin() + static_cast<std::ptrdiff_t>(road.points.size() - kept),
                     road.points.rend());
        route.push_back(GetCityPos(road.start));
        endCity = &road.start;
        cityRoute = &*fromStart;
    } else {
        // On to the road's end: the points after the position.
        const size_t dropped = std::min(cut + 1, road.points.size());
        // In the same example three points are dropped and 3 and 4 remain, so the position itself
        // is not repeated on the way forward.
        route.assign(road.points.begin() + static_cast<std::ptrdiff_t>(dropped), road.points.end());
        route.push_back(GetCityPos(road.end));
        endCity = &road.end;
        cityRoute = &*fromEnd;
    }
    // If the chosen end is the goal, its route is just the position pushed above, so there is
    // nothing to add.
    if (*endCity != toCity) {
        route.insert(route.end(), cityRoute->begin(), cityRoute->end());
    }
    return route;
}

void MyPathfinding::LogNoStart(engine::Vector3 position, const std::string& toCity)
{
    engine::Log::Error("Function:GetRoute, startPos:" + PositionText(position) + ",endCity:" + toCity);
}
