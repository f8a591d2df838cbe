#pragma once

#include "engine/core/Random.h"

#include <functional>
#include <string>
#include <vector>

// The computer kings gathering their generals at a city on their border. Called by WorldMapControl
// ConcentrateTroops, which sends each order below with ArmyControl SetArmyMove(from, to, count, 5).
struct TroopGathering
{
    struct Order
    {
        std::string fromCity;
        std::string toCity;
        int count = 0;

        bool operator==(const Order&) const = default;
    };

    // Without enemy entries a king gathers against the player only when the player holds this many cities.
    static constexpr size_t kPlayerCities = 10;
    static constexpr size_t kPlayerCitiesHard = 5;
    static constexpr int kGroupSize = 5;

    // The enemies a king gathers against: his enemy list, else the player's king when the player holds at least
    // 10 cities (5 at difficulty 2), else none.
    static std::vector<std::string> Enemies(const std::string& kingName, const std::string& playerKing,
                                            int difficulty);
    // The king's gathering city: next to the first of his enemy cities on his border, else a random border city;
    // at difficulty 2 a king of more than 4 cities without one takes his first city with a foreign neighbour. The
    // empty text when he does not gather.
    static std::string GatheringCity(const std::string& kingName, const std::vector<std::string>& enemies,
                                     int difficulty, engine::RandomGenerator& random);
    // Every king but the player's, the bandit and the god kings, in store order: from each other city of his
    // with more than one general, all but one of them toward his gathering city. Nothing at difficulty 0. Each
    // order goes to `send` as soon as it is made, so the armies' own draws come between the kings' as they would.
    using Send = std::function<void(const Order&)>;
    static std::vector<Order> Plan(const std::string& playerKing, int difficulty, engine::RandomGenerator& random,
                                   const Send& send = {});
};
