/*
 * Settles a fight as a chain of single duels. Both entry points deal with empty sides first and
 * then call Run, which sends the generals out in list order: the loser gives way to the next in
 * his list while the winner stays on. Each duel draws a value for both and passes the loser's
 * value to GeneralDuel::Settle, winner first. The side whose list runs out loses.
 */
#include "campaign/DuelChain.h"

#include "campaign/GeneralDuel.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"

#include <memory>

bool DuelChain::AgainstCity(const ArmyInfo& army, const CityInfo& city, engine::RandomGenerator& random)
{
    if (army.Generals.empty()) {
        LogEmptyArmy(army);
        return false;
    }
    // Tested after the army, so when both sides are empty the attack fails. CheckArmyResult keeps
    // the same order and returns 2 in that case.
    if (city.Generals.empty()) {
        engine::Log::Error("cityInfo.Generals.Count == 0 Name:" + city.Name);
        return true;
    }
    return Run(army.Generals, army.Major, city.Generals, city.Major, random) == Side::Attacker;
}

int DuelChain::CheckArmyResult(const ArmyInfo& army, const ArmyInfo& enemy, engine::RandomGenerator& random)
{
    // Either side without generals has nobody to send: it loses the meeting.
    if (army.Generals.empty()) {
        LogEmptyArmy(army);
        return 2;
    }
    if (enemy.Generals.empty()) {
        LogEmptyArmy(enemy);
        return 1;
    }
    return Run(army.Generals, army.Major, enemy.Generals, enemy.Major, random) == Side::Attacker ? 1 : 2;
}

DuelChain::Side DuelChain::Run(const std::vector<std::string>& attackers, const std::string& attackerMajor,
                               const std::vector<std::string>& defenders, const std::string& defenderMajor,
                               engine::RandomGenerator& random)
{
    // The lists are copied: a capture moves generals between the kings' lists while the chain goes on.
    const std::vector<std::string> a = attackers;
    const std::vector<std::string> d = defenders;
    size_t i = 0;
    size_t j = 0;
    DataManager& store = RecordsWorld::Data();
    // Each pass returns or moves one index forward, so the loop ends: three attackers against two
    // defenders fight at most four duels.
    while (i < a.size() && j < d.size()) {
        std::shared_ptr<GeneralInfo> attacker = store.GetGeneralInfo(a[i]);
        // A name without a record loses the whole chain for its side, even if more generals stand
        // behind it.
        if (!attacker) {
            engine::Log::Error("selfGeneral == null,Major:" + attackerMajor + ",generalName:" + a[i]);
            return Side::Defender;
        }
        std::shared_ptr<GeneralInfo> defender = store.GetGeneralInfo(d[j]);
        if (!defender) {
            engine::Log::Error("selfGeneral == null,Major:" + defenderMajor + ",generalName:" + d[j]);
            return Side::Attacker;
        }
        // Both values are drawn anew for every duel, so a winner's earlier value does not carry
        // over. The attacker's comes first, and swapping the lines would change the order of draws
        // from the generator.
        const int attackValue = GeneralDuel::DuelValue(*attacker, random);
        const int defendValue = GeneralDuel::DuelValue(*defender, random);
        // A tie goes to the defender: 80 against 80 takes the else branch and the attacker is
        // replaced.
        if (attackValue > defendValue) {
            GeneralDuel::Settle(*attacker, *defender, defendValue, random);
            ++j;
        } else {
            GeneralDuel::Settle(*defender, *attacker, attackValue, random);
            ++i;
        }
    }
    // Only one index can be at its end here. With attackers A, B and defender C, C beating A gives
    // i = 1, then B beating C gives j = 1; i is still below 2, so the attacker wins.
    return i >= a.size() ? Side::Defender : Side::Attacker;
}

void DuelChain::LogEmptyArmy(const ArmyInfo& army)
{
    engine::Log::Error("ArmyInfo.Generals.Count == 0 Name:" + army.Major + ",FromCity:" + army.CityFrom +
                       ",ToCity:" + army.CityTo);
}
