#pragma once

#include <functional>
#include <memory>
#include <string>

class ArmyInfo;

// Where a finished battle hands its outcome to the campaign: the settlement of an army against a city (isWin from
// the army's side) and of two armies (the winner first). Replaceable functions; the defaults settle on the
// campaign's records, tests install their own.
struct BattleHandBack
{
    static inline std::function<void(const std::shared_ptr<ArmyInfo>& army, const std::string& cityName, bool isWin)>
        ArmyAgainstCity;
    static inline std::function<void(const std::shared_ptr<ArmyInfo>& winner, const std::shared_ptr<ArmyInfo>& loser)>
        ArmyAgainstArmy;

    // Back to the defaults.
    static void Reset();
};
