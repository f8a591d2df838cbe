#pragma once

#include "engine/core/Random.h"

#include <string>
#include <vector>

class CityInfo;

// Which generals, captives and money a computer king sends out of a city. Called by ArmyControl SetArmyMove (the
// grouping) and SetArmyMoveToCity (the selection), which then build the army and send it on its way.
struct ArmyMoveSelection
{
    // The sizes SetArmyMove asks for: maxNum at a time, the rest last (12 by 5 gives 5, 5, 2). maxNum below 1
    // asks for nothing.
    static std::vector<int> GroupSizes(int num, int maxNum);
    // The garrison in place: a selection sort by strength, weakest first, equal strengths never swapped; then the
    // city's king, when he is in it, swapped to the front.
    static void SortGarrison(CityInfo& city);

    struct Selection
    {
        std::vector<std::string> generals;
        std::string major;
        std::string wise;
        std::vector<std::string> prisons;
        int money = 0;
    };
    // Up to num generals from the back of the sorted garrison, passing over the worn (current health 50 or less)
    // and kings; they leave the city. The city's governor leads, its strategist advises. With some generals taken
    // the city's captives go along when a draw in 0..1 is above 0.6, and the city re-picks its governor and
    // strategist. The money is drawn from 0 up to the city's money and not taken from it. No generals for a city
    // the store lacks (logged).
    static Selection Select(const std::string& fromCity, int num, engine::RandomGenerator& random);

    static constexpr int kWornHealth = 50;
    static constexpr float kPrisonChance = 0.6f;
};
