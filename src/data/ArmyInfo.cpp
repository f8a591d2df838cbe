/*
 * Counts an army's soldiers and refills its commander and strategist posts, leaving the tallying
 * and picking to the MajorWisePick helpers.
 */
#include "data/ArmyInfo.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/MajorWisePick.h"
#include "data/RecordsWorld.h"

#include <algorithm>

int ArmyInfo::SoldierNum() const
{
    return MajorWisePick::TotalSoldier(Generals);
}

void ArmyInfo::FindMajorWise()
{
    if (Generals.empty()) {
        return;
    }
    if (std::find(Generals.begin(), Generals.end(), Major) == Generals.end()) {
        Major = MajorWisePick::PickMajor(Generals, King);
    }
    // Erasing before inserting moves the commander without listing him twice: B, A with Major A
    // becomes A, B.
    if (!Major.empty()) {
        auto at = std::find(Generals.begin(), Generals.end(), Major);
        if (at != Generals.end()) {
            Generals.erase(at);
        }
        Generals.insert(Generals.begin(), Major);
    }
    if (std::find(Generals.begin(), Generals.end(), Wise) == Generals.end()) {
        Wise = MajorWisePick::PickWise(Generals);
    }
}
