/*
 * Draws loot names from two sources: the item table, split by its ONLYONE mark, and the award
 * lists of a city's generals. GetAwardItem rolls for a drop, then for the kind of item, builds
 * that pool and hands it to Pick. GodAwardPool only collects names and leaves the choice to its
 * caller. A table that is not loaded gives an empty pool.
 */
#include "campaign/AwardItem.h"

#include "data/CityInfo.h"
#include "data/DataItem.h"
#include "data/LuaDataManager.h"
#include "engine/ui/TextTools.h"

std::vector<std::string> AwardItem::Pool(bool onlyOne)
{
    std::vector<std::string> pool;
    if (!LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        return pool;
    }
    for (const std::string& name : LuaDataManager::Item->GetItemList()) {
        std::shared_ptr<DataItem> item = LuaDataManager::Item->Data()->Find(name);
        if (item && (item->Attrib == "ONLYONE") == onlyOne) {
            pool.push_back(name);
        }
    }
    return pool;
}

std::string AwardItem::GetAwardItem(int isDropFlag, int normalFlag, engine::RandomGenerator& random)
{
    // The roll runs from 0 to 99, so a flag of 30 drops on 0 to 29, a flag of 0 never drops and
    // 100 always passes this step.
    if (random.Range(0, 100) >= isDropFlag) {
        return {};
    }
    const bool ordinary = random.Range(0, 100) < normalFlag;
    return Pick(Pool(!ordinary), random);
}

std::vector<std::string> AwardItem::GodAwardPool(const CityInfo& city)
{
    std::vector<std::string> pool;
    if (!LuaDataManager::AwardConfig) {
        return pool;
    }
    for (const std::string& general : city.Generals) {
        auto row = LuaDataManager::AwardConfig->find(general);
        if (row == LuaDataManager::AwardConfig->end() || !row->second) {
            continue;
        }
        const std::vector<std::string> items = KnownItems(row->second->Award);
        // Duplicates are kept: an item on the lists of two generals appears twice and is twice as
        // likely in a uniform pick.
        pool.insert(pool.end(), items.begin(), items.end());
    }
    return pool;
}

std::vector<std::string> AwardItem::KnownItems(const std::string& names)
{
    std::vector<std::string> items;
    if (!LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        return items;
    }
    for (const std::string& name : engine::TextTools::SplitToStrings(names, ',')) {
        if (LuaDataManager::Item->Data()->ContainsKey(name)) {
            items.push_back(name);
        }
    }
    return items;
}

std::string AwardItem::Pick(const std::vector<std::string>& names, engine::RandomGenerator& random)
{
    if (names.empty()) {
        return {};
    }
    return names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
}
