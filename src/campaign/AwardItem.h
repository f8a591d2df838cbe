#pragma once

#include "engine/core/Random.h"

#include <string>
#include <vector>

class CityInfo;

// The loot of a fight, drawn from the item table. Called by ArmyControl GetAwardItem and by the city and army
// settlements of ArmyControl WarResult. Every pick from an empty pool gives the empty text, so the caller's
// fallback runs.
struct AwardItem
{
    // Ordinary items without a skill, split into the unique ("ONLYONE") and the other ones, in table order.
    static std::vector<std::string> Pool(bool onlyOne);
    // With isDropFlag % chance an item, from the ordinary pool with normalFlag % chance, else a unique one.
    static std::string GetAwardItem(int isDropFlag, int normalFlag, engine::RandomGenerator& random);
    // The items of the award lists of the city's generals that the item table knows, in their order.
    static std::vector<std::string> GodAwardPool(const CityInfo& city);
    // The names of a comma-separated list that the item table knows, in their order.
    static std::vector<std::string> KnownItems(const std::string& names);
    // A uniform pick; the empty text for an empty list.
    static std::string Pick(const std::vector<std::string>& names, engine::RandomGenerator& random);
};
