/*
 * Checks that the parties of a settlement are still in the world's store and logs a warning naming
 * the one found missing. City and Armies both rely on IsListed, and none of the checks changes
 * game data.
 */
#include "campaign/SettlementParties.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

void LogGone(const std::string& what)
{
    engine::Log::Warning("WarResult: " + what + " is no longer in the game; nothing is settled");
}

} // namespace

// Compares addresses, not names: a copy of a listed army, or another army with the same Major,
// does not count.
bool SettlementParties::IsListed(const ArmyInfo& army)
{
    const DataManager::ArmyList& armys = RecordsWorld::Data().Armys();
    return army.State != ArmyControlEnums::State::Destroy &&
           std::any_of(armys.begin(), armys.end(), [&army](const auto& listed) { return listed.get() == &army; });
}

std::shared_ptr<CityInfo> SettlementParties::City(const ArmyInfo& army, const std::string& cityName)
{
    if (!IsListed(army)) {
        LogGone("army " + army.Major);
        return nullptr;
    }
    std::shared_ptr<CityInfo> city = RecordsWorld::Data().Citys().Find(cityName);
    if (!city) {
        LogGone("city " + cityName);
    }
    return city;
}

// The winner is checked first and the loop stops at the first army gone, so one warning is logged
// even when both are.
bool SettlementParties::Armies(const ArmyInfo& winner, const ArmyInfo& loser)
{
    for (const ArmyInfo* army : {&winner, &loser}) {
        if (!IsListed(*army)) {
            LogGone("army " + army->Major);
            return false;
        }
    }
    return true;
}
