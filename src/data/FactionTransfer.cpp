/*
 * Hands all that names a fallen king over to a successor, then empties and removes the fallen
 * record. The successor should already be in the store, since SetKing leaves a general without a
 * king when it cannot find the new one.
 */
#include "data/FactionTransfer.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"

#include <memory>

void FactionTransfer::PassOn(KingInfo& fallen, const std::string& successor)
{
    DataManager& store = RecordsWorld::Data();
    const std::string oldName = fallen.Name;
    for (const auto& [name, general] : store.Generals()) {
        if (general->King() == oldName) {
            general->SetKing(successor);
        }
        if (general->Prisoner() == oldName) {
            general->SetPrisoner(successor);
        }
    }
    for (const auto& [name, city] : store.Citys()) {
        if (city->King() == oldName) {
            city->SetKing(successor);
            if (RecordsWorld::SetCityFlag) {
                RecordsWorld::SetCityFlag(name);
            }
        }
    }
    for (const std::shared_ptr<ArmyInfo>& army : store.Armys()) {
        // Destroyed armies are passed over and keep the old name.
        if (army->State != ArmyControlEnums::State::Destroy && army->King == oldName) {
            army->King = successor;
            if (RecordsWorld::SetArmyFlag) {
                RecordsWorld::SetArmyFlag(*army);
            }
        }
    }
    // Cleared after the loops, because SetKing takes generals off this list one at a time while
    // they move.
    fallen.Generals.clear();
    fallen.Citys.clear();
    fallen.Active = false;
    store.Kings().Remove(oldName);
}
