#include "data/RecordsWorld.h"

#include "data/DataManager.h"
#include "framework/GlobalConfig.h"

#include <algorithm>

DataManager& RecordsWorld::Data()
{
    if (!Store) {
        Store = std::make_shared<DataManager>();
    }
    return *Store;
}

std::string RecordsWorld::Thief()
{
    return GlobalConfig::Data ? GlobalConfig::Data->Thief : std::string();
}

bool RecordsWorld::IsGodKing(std::string_view kingName)
{
    return std::find(ListGod.begin(), ListGod.end(), kingName) != ListGod.end();
}

void RecordsWorld::Reset()
{
    Store.reset();
    ListGod.clear();
    CurrentYear = 0;
    CurrentKing.clear();
    TimesYear.reset();
    ListHideCitys.clear();
    FuBenCompleteGenerals.clear();
    SetCityFlag = nullptr;
    SetArmyFlag = nullptr;
    DestroyArmyCtrl = nullptr;
}
