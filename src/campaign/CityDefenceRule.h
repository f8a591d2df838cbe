#pragma once

#include <string>
#include <vector>

class ArmyInfo;
class CityInfo;

// A player's city that clearly outnumbers a small attack from the attacker's own city holds without a battle.
// Called by ArmyControl Attack on a city, before the meeting goes to the battle set-up.
struct CityDefenceRule
{
    // Generals whose current health is above half their base health; names without a record do not count.
    static int HealthyCount(const std::vector<std::string>& generals);
    // Difficulty above 0, the city the player's, at most 6 healthy attackers facing at least that number + 2
    // healthy defenders, and the army setting out from a city of its own king.
    static bool Holds(const ArmyInfo& army, const CityInfo& city, int difficulty, const std::string& playerKing);

    static constexpr int kMaxAttackers = 6;
    static constexpr int kDefenderMargin = 2;
};
