#pragma once

#include "data/DataItem.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "data/LuaDataManager.h"

#include <memory>
#include <string>

namespace battle_items {

// The item row of a name; null without a log for an empty name or a store without items.
std::shared_ptr<DataItem> ItemOf(const std::string& itemName);

// A weapon or horse item a battle can show: `item` when it exists and the sprite table has its object, else a
// random ordinary jewel of the kind. A missing item is told once, by `who`, before the jewel stands in.
template <class Table>
std::shared_ptr<DataItem> ShownItem(const std::string& who, const std::string& generalName,
                                    const std::string& itemName, const std::shared_ptr<DataItem>& item,
                                    const std::shared_ptr<Table>& sprites, const char* jewelType)
{
    if (LuaDataManager::Item == nullptr) {
        return nullptr;
    }
    if (item == nullptr) {
        engine::Log::Error(who + ": " + generalName + " has no item \"" + itemName + "\"; a random " + jewelType +
                           " is shown instead");
    }
    if (item == nullptr || sprites == nullptr || sprites->Data() == nullptr ||
        sprites->Data()->Find(item->WeaponObject) == nullptr) {
        return LuaDataManager::Item->GetInfoByName(DataManager::GetItemWithType(jewelType, false));
    }
    return item;
}

} // namespace battle_items
