/*
 * Decides by head count alone whether a player's city holds. The checks on difficulty and kings
 * come first, then the healthy generals of both sides are counted, and the army's origin is looked
 * up last.
 */
#include "campaign/CityDefenceRule.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"

#include <memory>

int CityDefenceRule::HealthyCount(const std::vector<std::string>& generals)
{
    int count = 0;
    for (const std::string& name : generals) {
        std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().Generals().Find(name);
        // At base health 100 a general with 51 counts and one with 50 does not.
        if (general && general->CurHP() > general->BaseHP / 2) {
            ++count;
        }
    }
    return count;
}

bool CityDefenceRule::Holds(const ArmyInfo& army, const CityInfo& city, int difficulty, const std::string& playerKing)
{
    if (difficulty <= 0 || playerKing.empty() || city.King() != playerKing || army.CityFrom.empty()) {
        return false;
    }
    const int attackers = HealthyCount(army.Generals);
    // Four healthy attackers need six healthy defenders; six need eight, and seven always get
    // their battle.
    if (attackers > kMaxAttackers || HealthyCount(city.Generals) < attackers + kDefenderMargin) {
        return false;
    }
    // Ownership is read at this moment, so an army whose city of origin has since changed hands
    // does not qualify.
    std::shared_ptr<CityInfo> from = RecordsWorld::Data().Citys().Find(army.CityFrom);
    return from && from->King() == army.King;
}
