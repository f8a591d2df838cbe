#pragma once

#include "engine/core/Random.h"

#include <memory>
#include <string>

class ArmyInfo;
class CityInfo;
class GeneralInfo;

// An extra defender for a computer city the player attacks: a copy of one attacking general named "禁卫军". Called
// by WorldMapControl AddGeneralsToComputer and AddOneGeneralToComputer.
struct GuardClone
{
    static constexpr const char* kName = "禁卫军";

    // Difficulty 1: a random one of the army's generals, only when the city has fewer generals than the army;
    // difficulty 2: the strongest. Returns the clone, or null when none is made.
    static std::shared_ptr<GeneralInfo> AddGeneralsToComputer(const std::string& cityName, const ArmyInfo& army,
                                                              int difficulty, engine::RandomGenerator& random);
    // The clone of `source` serving the city's king in the city, stored under its name in place of an older one.
    // It has its own copies of the source's lists, so what the battle does to one leaves the other alone.
    static std::shared_ptr<GeneralInfo> AddOneGeneralToComputer(CityInfo& city, const GeneralInfo& source);
    // After the battle: "禁卫军1" to "禁卫军5", then "禁卫军", each found in the city's garrison, leave the garrison,
    // the store and the city king's generals. Called by the city settlement of ArmyControl WarResult.
    static void RemoveClones(CityInfo& city);
};
