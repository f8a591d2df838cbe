#pragma once

#include "engine/core/Random.h"

#include <string>
#include <vector>

class ArmyInfo;
class CityInfo;

// A chain of automatic duels between two sides: each side's first general fights until he loses once, the next
// one takes his place, and the side that runs out of generals loses. Called by ArmyControl Attack (against a city)
// and ArmyControl CheckArmyResult (against an army).
struct DuelChain
{
    // The attacking army's outcome against the city: true when the city falls.
    static bool AgainstCity(const ArmyInfo& army, const CityInfo& city, engine::RandomGenerator& random);
    // 1 when the army beats the enemy, 2 when it loses.
    static int CheckArmyResult(const ArmyInfo& army, const ArmyInfo& enemy, engine::RandomGenerator& random);

private:
    enum class Side
    {
        Attacker,
        Defender,
    };
    // Duels down the two name lists; a general without a record loses his side the chain at once. The
    // attacker's value is drawn first and must be strictly greater: ties go to the defender.
    static Side Run(const std::vector<std::string>& attackers, const std::string& attackerMajor,
                    const std::vector<std::string>& defenders, const std::string& defenderMajor,
                    engine::RandomGenerator& random);
    static void LogEmptyArmy(const ArmyInfo& army);
};
