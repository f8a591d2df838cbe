/*
 * Carries what generals gained in a dungeon over to the campaign's records of the same names, and
 * finds a dungeon's row and awards. Keep and Apply are two halves of one transfer: Keep reads the
 * store while it still holds the dungeon's records, and Apply looks the names up again once the
 * campaign's are back. The shared pointers handed from one to the other keep the dungeon's records
 * alive in between.
 */
#include "campaign/DungeonGains.h"

#include "campaign/AwardItem.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLDataFuben.h"

std::vector<DungeonGains::Kept> DungeonGains::Keep(const std::vector<std::string>& sentGenerals)
{
    std::vector<Kept> kept;
    const DataManager::GeneralDictionary& generals = RecordsWorld::Data().Generals();
    for (const std::string& name : sentGenerals) {
        // The suffixed name goes first: when both exist, the plain one belongs to the dungeon's
        // own namesake and would bring home the wrong man's values.
        std::shared_ptr<GeneralInfo> record = generals.Find(name + kRenamedSuffix);
        if (!record) {
            record = generals.Find(name);
        }
        // A null record is kept too, since Apply still owes that general the strength bonus.
        kept.push_back({name, record});
    }
    return kept;
}

void DungeonGains::Apply(const std::vector<Kept>& kept, int strengthBonus)
{
    for (const Kept& entry : kept) {
        std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().Generals().Find(entry.name);
        if (!general) {
            continue;
        }
        // When the store still holds the very record that was kept, there is nothing to copy.
        if (GeneralInfo* from = entry.record.get(); from && from != general.get()) {
            general->Level = from->Level;
            general->Experience = from->Experience;
            general->Strength = from->Strength;
            general->Intellect = from->Intellect;
            general->BaseHP = from->BaseHP;
            general->SetCurHP(from->CurHP());
            general->BaseMP = from->BaseMP;
            general->SetCurMP(from->CurMP());
            general->Weapon = from->Weapon;
            general->Horse = from->Horse;
            general->Thing = from->Thing;
            general->SoldierMax = from->SoldierMax;
            general->SetSoldierCur(from->SoldierCur());
            general->KnightMax = from->KnightMax;
            general->SetKnightCur(from->KnightCur());
            general->DPWin = from->DPWin;
            general->DPLose = from->DPLose;
        }
        // Added after the copy, which would overwrite it: a kept strength of 80 with a bonus of 2
        // ends at 82.
        general->Strength += strengthBonus;
    }
}

std::shared_ptr<XMLDataFuben> DungeonGains::FindRow(int fuBenID)
{
    if (!LuaDataManager::Fuben) {
        return nullptr;
    }
    for (const auto& [city, row] : *LuaDataManager::Fuben) {
        if (row && row->Index == fuBenID) {
            return row;
        }
    }
    return nullptr;
}

std::vector<std::string> DungeonGains::AwardItems(const XMLDataFuben& row)
{
    return AwardItem::KnownItems(row.Award);
}
