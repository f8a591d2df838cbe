/*
 * Gives the records their shared static state: the store is created on demand, lookups read the
 * current values, and Reset drops everything.
 */
#include "data/RecordsWorld.h"

#include "data/DataManager.h"
#include "framework/GlobalConfig.h"

#include <algorithm>

DataManager& RecordsWorld::Data()
{
    if (!Store) {
        Store = std::make_shared<DataManager>();
    }
    // The reference lasts only while something still owns this store; Reset or a newly assigned
    // Store can end it.
    return *Store;
}

std::string RecordsWorld::Thief()
{
    return GlobalConfig::Data ? GlobalConfig::Data->Thief : std::string();
}

bool RecordsWorld::IsGodKing(std::string_view kingName)
{
    return std::find(ListGod.Get().begin(), ListGod.Get().end(), kingName) != ListGod.Get().end();
}

void RecordsWorld::Reset()
{
    Store.reset();
    // Detaching, unlike clearing the list, leaves the former owner's member untouched.
    ListGod.PointAt(nullptr);
    CurrentYear.PointAt(nullptr);
    CurrentKing.PointAt(nullptr);
    TimesYear.PointAt(nullptr);
    ListHideCitys.PointAt(nullptr);
    FuBenCompleteGenerals.PointAt(nullptr);
    SetCityFlag = nullptr;
    SetArmyFlag = nullptr;
    DestroyArmyCtrl = nullptr;
}
